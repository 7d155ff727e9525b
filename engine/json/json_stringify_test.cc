// engine/json/json_stringify_test.cc
#include "engine/json/json_stringify.h"

#include <gtest/gtest.h>

#include <limits>

namespace wrenfield::json {
namespace {

// The input is given as raw bytes, so a case can hold surrogate halves and broken sequences that
// no well-formed text contains.
struct EscapeCase {
  std::string utf8;
  std::string javascript;  // JSON.stringify of the same string
};

// U+007F, U+2028 and "/" pass through unescaped. The truncated E2 82 at the end of the last case
// counts as one ill-formed sequence and gives a single U+FFFD.
const EscapeCase kEscapes[] = {
    {"plain", R"("plain")"},
    {"\"\\", R"("\"\\")"},
    {"a/b", R"("a/b")"},
    {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
    {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
    {"\x7f", "\"\x7f\""},
    {"\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80", "\"\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80\""},
    {"\xED\xA0\x80", R"("\ud800")"},
    {"x\xED\xBF\xBFy", R"("x\udfffy")"},
    {"\xED\xB8\x80\xED\xA0\xBD", R"("\ude00\ud83d")"},
    // Halves of one character held apart are written as that character.
    {"\xED\xA0\xBD\xED\xB8\x80", "\"\xF0\x9F\x98\x80\""},
    {"\xFF" "a\xE2\x82", "\"\xEF\xBF\xBD" "a\xEF\xBF\xBD\""},
};

TEST(Stringify, EscapesStringsAsJavaScriptDoes) {
  for (const EscapeCase& c : kEscapes) {
    SCOPED_TRACE(c.javascript);
    EXPECT_EQ(stringify(Json(c.utf8)), c.javascript);
  }
}

TEST(Stringify, WritesValuesCompactlyInOrder) {
  Json record = Json::object();
  record.set("z", 1);
  // -0.0 loses its sign in the text, and 1e21 is the first power of ten written with an exponent.
  record.set("a", Array{true, nullptr, -0.0, 1e21, "s", Json::object(), Json::array()});
  // Keys go through the same escaping as string values.
  record.set("\n", Object{{"k", 0.5}});
  EXPECT_EQ(stringify(record), R"({"z":1,"a":[true,null,0,1e+21,"s",{},[]],"\n":{"k":0.5}})");
}

TEST(Stringify, NonFiniteNumbersAreNull) {
  // These values have to be built in code, since parsing never yields a non-finite number.
  const Json values = Array{std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity()};
  EXPECT_EQ(stringify(values), "[null,null,null]");
}

// The append functions add to the end and leave earlier content alone, so a larger text can be
// assembled piece by piece.
TEST(Stringify, AppendsToWhatIsThere) {
  std::string out = "{\"ok\":";
  appendJsonText(out, Json(Array{1, "two"}));
  out += ",\"note\":";
  appendJsonString(out, "a\"b");
  out += '}';
  EXPECT_EQ(out, R"({"ok":[1,"two"],"note":"a\"b"})");
}

}  // namespace
}  // namespace wrenfield::json
