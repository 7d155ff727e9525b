// Web URLs read and written back as the web view's URL parser does; the
// expected forms are those a standard URL parser gives.
#include "engine/notes/web_url.h"

#include <gtest/gtest.h>

#include "engine/notes/ip_host.h"
#include "engine/notes/punycode.h"

namespace wrenfield::notes {
namespace {

TEST(WebUrl, NormalisesAsTheUrlStandardDoes) {
  const std::string_view cases[][2] = {
      {"HTTP://Example.COM:80/a/./b/../c?q'r#f`g", "http://example.com/a/c?q%27r#f%60g"},
      {"https://example.com", "https://example.com/"},
      {"https://example.com:443/", "https://example.com/"},
      {"http://ex.com:0080/", "http://ex.com/"},
      {"https://example.com:8443/x", "https://example.com:8443/x"},
      {"http://a/%2e%2E/b/.%2e/c/..", "http://a/"},
      {"http://a.b/.", "http://a.b/"},
      {"http:\\\\host\\a\\b", "http://host/a/b"},
      {"http:example.com/path", "http://example.com/path"},
      {"http://user:pa:ss@host/", "http://user:pa%3Ass@host/"},
      {"http://a@b@c/", "http://a%40b@c/"},
      {"http://@host/", "http://host/"},
      {"http://%41%42.com/", "http://ab.com/"},
      {"http://0x7f.1/", "http://127.0.0.1/"},
      {"http://0300.0250.0.1/", "http://192.168.0.1/"},
      {"http://4294967295/", "http://255.255.255.255/"},
      {"http://127.0.0.1./", "http://127.0.0.1/"},
      {"http://[::1]:8080/", "http://[::1]:8080/"},
      {"http://[2001:DB8:0:0:1:0:0:1]/", "http://[2001:db8::1:0:0:1]/"},
      {"http://[::ffff:192.168.1.1]/", "http://[::ffff:c0a8:101]/"},
      {"http://münchen.de/straße?ä=ö#ü", "http://xn--mnchen-3ya.de/stra%C3%9Fe?%C3%A4=%C3%B6#%C3%BC"},
      {"http://ÉCOLE.fr/", "http://xn--cole-9oa.fr/"},
      {"http://a/{}^|`\"<>", "http://a/%7B%7D^|%60%22%3C%3E"},
      {"http://a/b?c#d?e", "http://a/b?c#d?e"},
      {"MAILTO:x@y", "mailto:x@y"},
      {"mailto:a@b?x=é", "mailto:a@b?x=%C3%A9"},
      {"mailto:/x/../y", "mailto:/y"},
      {"mailto://host/p", "mailto://host/p"},
  };
  for (const auto& c : cases) {
    const std::optional<WebUrl> url = parseWebUrl(c[0]);
    ASSERT_TRUE(url) << c[0];
    EXPECT_EQ(url->href, c[1]) << c[0];
  }
}

TEST(WebUrl, RefusesWhatCannotBeAnOpenableUrl) {
  const std::string_view cases[] = {
      "http://192.168.0.257/",
      "http://1.2.3.4.5/",
      "http://foo.09/",
      "http://4294967296/",
      "http://[1:2]/",
      "http://a:99999/",
      "http://a:x/",
      "http://",
      "http:///",
      "http://a^b/",
      "http://a%/",
      "http://user@:80/",
      "ftp://a/",
      "javascript:alert(1)",
      "example.com",
      "http://a b/",
      "http://a\x01/",
      "",
      "1http://a/",
  };
  for (std::string_view text : cases) EXPECT_FALSE(parseWebUrl(text)) << text;
}

TEST(WebUrl, MailtoWithoutAPathIsMarked) {
  EXPECT_TRUE(parseWebUrl("mailto:")->emptyPath);
  EXPECT_TRUE(parseWebUrl("mailto:?subject=x")->emptyPath);
  EXPECT_TRUE(parseWebUrl("mailto://host")->emptyPath);
  EXPECT_FALSE(parseWebUrl("mailto:x@y")->emptyPath);
}

TEST(IpHost, Ipv6CompressesTheFirstLongestZeroRun) {
  EXPECT_EQ(ipv6Host("1:0:0:2:0:0:0:3"), "1:0:0:2::3");
  EXPECT_EQ(ipv6Host("0:0:1:0:0:0:0:0"), "0:0:1::");
  EXPECT_EQ(ipv6Host("::"), "::");
  EXPECT_EQ(ipv6Host("1:2:3:4:5:6:7:8"), "1:2:3:4:5:6:7:8");
  EXPECT_EQ(ipv6Host("1:0:2:3:4:5:6:7"), "1:0:2:3:4:5:6:7");  // a single zero piece stays
  EXPECT_FALSE(ipv6Host("1:2:3:4:5:6:7:8:9"));
  EXPECT_FALSE(ipv6Host("1::2::3"));
  EXPECT_FALSE(ipv6Host("::1.2.3"));
  EXPECT_FALSE(ipv6Host("::01.2.3.4"));
}

TEST(Punycode, EncodesTheSamplesOfItsStandard) {
  EXPECT_EQ(punycodeEncode(U"münchen"), "mnchen-3ya");
  EXPECT_EQ(punycodeEncode(U"bücher"), "bcher-kva");
  // RFC 3492, sample (A): Arabic (Egyptian).
  EXPECT_EQ(punycodeEncode(U"\u0644\u064A\u0647\u0645\u0627\u0628\u062A\u0643\u0644\u0645\u0648\u0634\u0639\u0631"
                           U"\u0628\u064A\u061F"),
            "egbpdaj6bu4bxfgehfvwxn");
}

}  // namespace
}  // namespace wrenfield::notes
