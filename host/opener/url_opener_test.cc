/*
 * Runs a table of URLs through isOpenableUrl and compares each answer with the expected flag. The
 * table starts with the accepted URLs, followed by refused schemes, relative or malformed URLs,
 * and stray whitespace or control characters. One test walks it all, so a new case needs only a
 * new row.
 */
#include "host/opener/url_opener.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenfield::host {
namespace {

using namespace std::string_view_literals;

struct Case {
  std::string_view url;
  bool openable;
};

// A plain literal becomes a string_view that ends at its first NUL. The last row needs the sv
// suffix, or the \0 and the text after it would be lost.
constexpr Case kCases[] = {
    {"https://example.com", true},
    {"HTTP://Example.com/path?q=1#top", true},
    {"hTtPs://example.com", true},
    {"http://localhost:5173/", true},
    {"https://[::1]:8080/", true},
    {"https://ex\u00e9.com/caf\u00e9", true},
    {"mailto:ann@example.com?subject=Hi%20there", true},
    {"MAILTO:ann@example.com", true},
    {"tel:+1-555-0100", true},

    // Other schemes, however they are spelled.
    {"file:///etc/passwd", false},
    {"javascript:alert(1)", false},
    {"JavaScript:alert(1)", false},
    {"wrenfield://page/0f8fad5b", false},
    {"ftp://example.com/", false},
    {"data:text/html,hi", false},
    {"httpx://example.com", false},
    {"mailto", false},

    // Not an absolute URL, or not a well-formed one.
    {"", false},
    {"example.com", false},
    {"//example.com", false},
    {"https ://example.com", false},
    {"https:example.com", false},
    {"https://", false},
    {"http:///etc/passwd", false},
    {"https://example.com/%zz", false},
    {"https://example.com/\xff", false},

    // Whitespace and control characters anywhere.
    {" https://example.com", false},
    {"\thttps://example.com", false},
    {"https://example.com/\n", false},
    {"https://exa\rmple.com", false},
    {"https://example.com/a b", false},
    {"https://example.com/\x7f", false},
    {"https://example.com/\0.evil"sv, false},
};

TEST(UrlOpener, OpensOnlyWellFormedHttpHttpsMailtoAndTelUrls) {
  for (const Case& c : kCases) {
    // Names the row in a failure; EXPECT_EQ then lets the remaining rows run.
    SCOPED_TRACE(std::string(c.url));
    EXPECT_EQ(isOpenableUrl(c.url), c.openable);
  }
}

}  // namespace
}  // namespace wrenfield::host
