#include "host/db/json_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace wrenfield::host {
namespace {

std::string jsonString(std::string_view bytes) {
  std::string out;
  appendJsonString(out, bytes);
  return out;
}

TEST(JsonText, EscapesWhatJsonRequires) {
  struct Case {
    std::string_view bytes;
    std::string_view want;
  };
  const Case cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {"say \"hi\" \\ back", R"("say \"hi\" \\ back")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {std::string_view("\x00\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
      {"\x7f/", "\"\x7f/\""},  // DEL and slash need no escape
      {"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", "\"\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80\""},  // ü € 😀 unchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.want));
    EXPECT_EQ(jsonString(c.bytes), c.want);
  }
}

// One U+FFFD per maximal invalid subpart, as browsers decode.
TEST(JsonText, ReplacesInvalidUtf8) {
  const std::string r = "\xEF\xBF\xBD";  // U+FFFD
  struct Case {
    std::string_view bytes;
    std::string want;
  };
  const Case cases[] = {
      {"a\xFF" "b", "a" + r + "b"},
      {"\x80", r},                             // lone continuation byte
      {"\xC0\xAF", r + r},                     // overlong lead byte never valid
      {"\xE0\x80\xAF", r + r + r},             // overlong three-byte form
      {"\xE2\x82", r},                         // truncated at the end
      {"\xE2\x82" "A", r + "A"},               // truncated before ASCII
      {"\xED\xA0\x80", r + r + r},             // UTF-16 surrogate
      {"\xF0\x9F\x98!", r + "!"},              // truncated four-byte form
      {"\xF4\x90\x80\x80", r + r + r + r},     // above U+10FFFF
      {"\xF5\x80", r + r},                     // never a lead byte
      {"\xC3\xBC\xFF\"", "\xC3\xBC" + r + "\\\""},  // valid, invalid, escape
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(jsonString(c.bytes), "\"" + c.want + "\"");
  }
}

TEST(JsonText, IntegersAreExact) {
  std::string out;
  appendJsonInteger(out, std::numeric_limits<std::int64_t>::min());
  out += ',';
  appendJsonInteger(out, 0);
  out += ',';
  appendJsonInteger(out, std::numeric_limits<std::int64_t>::max());
  EXPECT_EQ(out, "-9223372036854775808,0,9223372036854775807");
}

TEST(JsonText, RealsReadBackAsTheSameDouble) {
  const double values[] = {0.1, 1.0 / 3, -2.5, 1.5e-7, 1e21, 5e-324, 1.7976931348623157e308,
                           9007199254740993.0, 123456789012345680000.0};
  for (double value : values) {
    std::string out;
    appendJsonReal(out, value);
    SCOPED_TRACE(out);
    EXPECT_EQ(std::strtod(out.c_str(), nullptr), value);
    EXPECT_EQ(out.find_first_not_of("0123456789.e+-"), std::string::npos);
  }
  std::string out;
  appendJsonReal(out, 1.5e-7);
  EXPECT_EQ(out, "1.5e-07");  // C++ layout, valid JSON all the same
}

}  // namespace
}  // namespace wrenfield::host
