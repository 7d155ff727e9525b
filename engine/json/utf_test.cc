// engine/json/utf_test.cc
#include "engine/json/utf.h"

#include <gtest/gtest.h>

namespace wrenfield::json {
namespace {

// Three-byte forms of lone surrogates, as engine strings hold them.
constexpr const char* kLoneHigh = "\xED\xA0\xBD";  // U+D83D
constexpr const char* kLoneLow = "\xED\xB8\x80";   // U+DE00
constexpr const char* kGrinning = "\xF0\x9F\x98\x80";  // U+1F600 = D83D DE00
constexpr const char* kPrivateUse = "\xEE\x80\x80";    // U+E000

struct TextCase {
  std::string utf8;
  std::u16string utf16;  // as TextDecoder reads the bytes
};

const TextCase kTextCases[] = {
    {"", u""},
    {"abc", u"abc"},
    {"\xC3\xA9\xE2\x82\xAC", u"\u00E9\u20AC"},
    {kGrinning, u"\xD83D\xDE00"},
    {kLoneHigh, u"\xD83D"},
    {std::string(kLoneHigh) + kLoneLow, u"\xD83D\xDE00"},
    {"\xFF", u"\xFFFD"},
    {"\xC0\xAF", u"\xFFFD\xFFFD"},          // overlong: lead and tail apart
    {"\xE0\x80\x80", u"\xFFFD\xFFFD\xFFFD"},  // overlong three-byte form
    {"\xE2\x82" "A", u"\xFFFD" "A"},         // cut short: one U+FFFD
    {"\xF0\x9F\x98", u"\xFFFD"},              // cut short at the end
    {"\xF4\x90\x80\x80", u"\xFFFD\xFFFD\xFFFD\xFFFD"},  // above U+10FFFF
    {"a\x80" "b", u"a\xFFFD" "b"},
};

TEST(Utf, ConvertsAndMeasuresInUtf16CodeUnits) {
  for (const TextCase& c : kTextCases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(toUtf16(c.utf8), c.utf16);
    EXPECT_EQ(utf16Length(c.utf8), c.utf16.size());
  }
}

TEST(Utf, FromUtf16PairsSurrogatesAndKeepsLoneOnes) {
  EXPECT_EQ(fromUtf16(u"a\xD83D\xDE00"), std::string("a") + kGrinning);
  EXPECT_EQ(fromUtf16(u"\xD83D"), kLoneHigh);
  EXPECT_EQ(fromUtf16(u"\xDE00\xD83D"), std::string(kLoneLow) + kLoneHigh);
  EXPECT_EQ(fromUtf16(u"\xD83D" "x"), std::string(kLoneHigh) + "x");
  const std::string mixed = std::string("\xC3\xA9") + kLoneLow + kGrinning + "z";
  EXPECT_EQ(fromUtf16(toUtf16(mixed)), mixed);
}

struct OrderCase {
  std::string a;
  std::string b;
  int sign;  // of compareUtf16(a, b)
};

const OrderCase kOrderCases[] = {
    {"", "", 0},
    {"a", "b", -1},
    {"a", "ab", -1},
    {"abc", "abc", 0},
    // Byte order puts U+1F600 after U+E000; UTF-16 puts D83D before E000.
    {kGrinning, kPrivateUse, -1},
    {std::string("x") + kGrinning + "1", std::string("x") + kPrivateUse, -1},
    {"\xEF\xBF\xBF", "\xF0\x90\x80\x80", 1},  // U+FFFF after U+10000
    {"\xC3\xA9", "\xC3\xA8", 1},              // difference in a continuation byte
    // A lone high surrogate is a prefix of the pair that starts with it.
    {kLoneHigh, kGrinning, -1},
    {std::string(kLoneHigh) + "x", kGrinning, -1},
    {std::string(kLoneHigh) + kLoneLow, kGrinning, 0},
    {"\xFF", "\xEF\xBF\xBD", 0},  // a bad byte reads as U+FFFD
};

int sign(int n) { return (n > 0) - (n < 0); }

TEST(Utf, ComparesByUtf16CodeUnits) {
  for (const OrderCase& c : kOrderCases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(sign(compareUtf16(c.a, c.b)), c.sign);
    EXPECT_EQ(sign(compareUtf16(c.b, c.a)), -c.sign);
    EXPECT_EQ(sign(toUtf16(c.a).compare(toUtf16(c.b))), c.sign);
  }
}

}  // namespace
}  // namespace wrenfield::json
