// host/fetch/url_scope_test.cc
#include "host/fetch/url_scope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wrenfield::host {
namespace {

enum class Verdict { kAllowed, kOutside, kInvalid };

struct ScopeCase {
  std::string_view url;
  Verdict verdict;
};

constexpr ScopeCase kCases[] = {
    // The four allowed kinds.
    {"https://box.tail1234.ts.net/sync", Verdict::kAllowed},
    {"https://box.ts.net", Verdict::kAllowed},
    {"https://my-box.tail-9.ts.net:443/a/b?c=d", Verdict::kAllowed},
    {"https://Box.Tail1234.TS.NET/sync", Verdict::kAllowed},
    {"https://xn--bcher-kva.ts.net/", Verdict::kAllowed},
    {"https://sync.example.com/sync", Verdict::kAllowed},
    {"HTTPS://SYNC.EXAMPLE.COM/sync", Verdict::kAllowed},
    {"http://localhost:8787/sync", Verdict::kAllowed},
    {"http://localhost", Verdict::kAllowed},
    {"HTTP://LOCALHOST:3000", Verdict::kAllowed},
    {"http://127.0.0.1/", Verdict::kAllowed},
    {"http://127.0.0.1:65535/x#frag", Verdict::kAllowed},

    // Right host, wrong scheme or port.
    {"https://box.ts.net:8443/", Verdict::kOutside},
    {"https://sync.example.com:8443/", Verdict::kOutside},
    {"https://sync.example.com:80/", Verdict::kOutside},
    {"http://box.tail1234.ts.net/", Verdict::kOutside},
    {"http://sync.example.com/", Verdict::kOutside},
    {"https://localhost/", Verdict::kOutside},
    {"https://127.0.0.1:8443/", Verdict::kOutside},
    {"ftp://localhost/", Verdict::kOutside},
    {"file:///etc/passwd", Verdict::kOutside},

    // Other hosts, including ones that look like allowed ones.
    {"http://192.168.1.10:8080/", Verdict::kOutside},
    {"http://[::1]:8080/", Verdict::kOutside},
    {"http://[::ffff:127.0.0.1]/", Verdict::kOutside},
    {"https://ts.net/", Verdict::kOutside},
    {"https://evilts.net/", Verdict::kOutside},
    {"https://box.ts.net.evil.com/", Verdict::kOutside},
    {"https://box_1.ts.net/", Verdict::kOutside},
    {"https://box..ts.net/", Verdict::kOutside},
    {"https://box.ts.net./", Verdict::kOutside},
    {"https://b\xc3\xbc" "cher.ts.net/", Verdict::kOutside},
    {"https://xsync.example.com/", Verdict::kOutside},
    {"https://a.sync.example.com/", Verdict::kOutside},
    {"https://sync.example.com.evil.com/", Verdict::kOutside},
    {"http://localhost./", Verdict::kOutside},
    {"http://localhost.evil.com/", Verdict::kOutside},
    {"http://evil.com/localhost", Verdict::kOutside},
    {"http://127.0.0.1.nip.io/", Verdict::kOutside},

    // User information, and spellings curl would rewrite.
    {"http://user@localhost/", Verdict::kOutside},
    {"http://user:secret@127.0.0.1/", Verdict::kOutside},
    {"http://:@localhost/", Verdict::kOutside},
    {"http://127.0.0.1:8080@evil.com/", Verdict::kOutside},
    {"http://localhost\\@evil.com/", Verdict::kOutside},
    {"http://%6cocalhost/", Verdict::kOutside},
    {"http://localhost%2eevil.com/", Verdict::kOutside},
    {"http://127.1/", Verdict::kOutside},
    {"http://0x7f000001/", Verdict::kOutside},
    {"http://2130706433/", Verdict::kOutside},
    {"http:/localhost/", Verdict::kOutside},

    // Not URLs at all.
    {"", Verdict::kInvalid},
    {"localhost:8080", Verdict::kInvalid},
    {"not a url", Verdict::kInvalid},
    {" http://localhost/", Verdict::kInvalid},
    {"http://local host/", Verdict::kInvalid},
    {"http://localhost/a b", Verdict::kInvalid},
    {"http://localhost:99999/", Verdict::kInvalid},
    {"http:localhost", Verdict::kInvalid},
};

Verdict verdictOf(const Result<AdmittedUrl>& admitted) {
  if (admitted.ok()) return Verdict::kAllowed;
  if (admitted.message().starts_with("URL is outside the allowed scope: ")) return Verdict::kOutside;
  if (admitted.message().starts_with("Not a valid URL: ")) return Verdict::kInvalid;
  ADD_FAILURE() << "unexpected error: " << admitted.message();
  return Verdict::kInvalid;
}

TEST(UrlScope, AdmitsOnlyTheFourKinds) {
  UrlScope scope("sync.example.com", "ts.net");
  for (const ScopeCase& c : kCases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(verdictOf(scope.admit(c.url)), c.verdict);
  }
}

TEST(UrlScope, ErrorsNameTheUrl) {
  UrlScope scope("sync.example.com", "ts.net");
  EXPECT_EQ(scope.admit("http://evil.com/x").message(), "URL is outside the allowed scope: http://evil.com/x");
  EXPECT_EQ(scope.admit("nope").message(), "Not a valid URL: nope");
  EXPECT_EQ(scope.admit(std::string_view("http://localhost/\0@evil.com", 27)).message().substr(0, 17),
            "Not a valid URL: ");
}

TEST(UrlScope, UsesTheConfiguredTailnetDomain) {
  UrlScope scope("sync.example.com", "tailnet.example");
  EXPECT_TRUE(scope.admit("https://box.tailnet.example/sync").ok());
  EXPECT_FALSE(scope.admit("https://box.ts.net/sync").ok());
  EXPECT_FALSE(scope.admit("https://tailnet.example/sync").ok());
}

TEST(UrlScope, HandsBackTheParsedUrlWithTheHostInLowerCase) {
  UrlScope scope("sync.example.com", "ts.net");
  Result<AdmittedUrl> admitted = scope.admit("HTTP://LocalHost:3000/Sync?A=1");
  ASSERT_TRUE(admitted.ok());
  EXPECT_TRUE(admitted->onThisMachine);
  char* text = nullptr;
  ASSERT_EQ(curl_url_get(admitted->url.get(), CURLUPART_URL, &text, 0), CURLUE_OK);
  EXPECT_STREQ(text, "http://localhost:3000/Sync?A=1");
  curl_free(text);
  EXPECT_FALSE(scope.admit("https://box.ts.net/")->onThisMachine);
}

}  // namespace
}  // namespace wrenfield::host
