#include "host/credentials/utf16_length.h"

#include <gtest/gtest.h>

namespace wrenfield::host {
namespace {

TEST(Utf16Length, CountsCodeUnitsOfValidText) {
  struct Case {
    std::string_view text;
    std::size_t units;
  };
  const Case cases[] = {
      {"", 0},
      {"token", 5},
      {std::string_view("a\0b", 3), 3},
      {"\xC3\xA9", 1},          // é, two bytes
      {"\xE2\x82\xAC", 1},      // €, three bytes
      {"\xEF\xBF\xBF", 1},      // U+FFFF, the last single unit
      {"\xF0\x9F\x94\x91", 2},  // U+1F511, a surrogate pair
      {"\xF4\x8F\xBF\xBF", 2},  // U+10FFFF
      {"a\xC3\xA9\xF0\x9F\x94\x91z", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(utf16Length(c.text), c.units);
  }
}

TEST(Utf16Length, HasNoLengthForMalformedText) {
  const std::string_view cases[] = {
      "\x80",              // stray continuation byte
      "\xC3",              // cut after the lead byte
      "\xE2\x82",          // cut inside a sequence
      "\xC3\x41",          // lead byte without its continuation
      "\xC0\x80",          // overlong U+0000
      "\xE0\x80\xAF",      // overlong '/'
      "\xF0\x82\x82\xAC",  // overlong €
      "\xED\xA0\x80",      // U+D800, a surrogate
      "\xED\xBF\xBF",      // U+DFFF
      "\xF4\x90\x80\x80",  // U+110000, beyond Unicode
      "\xF8\x88\x80\x80\x80",
      "\xFF",
      "ok\xFE",
  };
  for (std::string_view c : cases) {
    SCOPED_TRACE(testing::PrintToString(c));
    EXPECT_EQ(utf16Length(c), std::nullopt);
  }
}

}  // namespace
}  // namespace wrenfield::host
