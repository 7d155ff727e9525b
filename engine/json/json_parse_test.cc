// engine/json/json_parse_test.cc
#include "engine/json/json_parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/json/json_stringify.h"

namespace wrenfield::json {
namespace {

// The parse as compact JSON text, or the error message.
std::string show(std::string_view text) {
  // Folds both outcomes into one string so a single table column can hold either. The two can't be
  // confused, because no error message is itself valid JSON text. Going through stringify hides
  // some details: -0 prints as 0, for one, so tests that care about those read the parsed value
  // directly.
  Result<Json> parsed = parseJson(text);
  return parsed.ok() ? stringify(parsed.value()) : parsed.message();
}

// Both fields are std::string, not const char*, so a case can hold a NUL byte when it is built
// with an explicit length.
struct Case {
  std::string text;
  std::string want;  // compact JSON text, or the error message
};

// The wanted text is what stringify writes, not the input trimmed: 2.50 comes back as 2.5 and 1E2
// as 100. A number too small for a double, 1e-400, is accepted as 0, while one too large is an
// error and sits in kRejected.
const Case kAccepted[] = {
    {" \t\r\n{ \"a\" : [ 1 , 2.50, -0, 1E2, 1e-7, true, false, null, \"x\" ] } \n", R"({"a":[1,2.5,0,100,1e-7,true,false,null,"x"]})"},
    {"1", "1"},
    {R"("s")", R"("s")"},
    {"null", "null"},
    {"[]", "[]"},
    {"{}", "{}"},
    {"[[],{},[[]]]", "[[],{},[[]]]"},
    {"-0.0e+0", "0"},
    {"123456789012345678901234567890", "1.2345678901234568e+29"},
    {"1e-400", "0"},
    {R"({"__proto__":{"x":1}})", R"({"__proto__":{"x":1}})"},
};

TEST(ParseJson, ReadsTheWholeGrammar) {
  for (const Case& c : kAccepted) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(c.text), c.want);
  }
}

const Case kRejected[] = {
    {"", "unexpected end of text at offset 0"},
    {"   ", "unexpected end of text at offset 3"},
    {"[1,]", "expected a value at offset 3"},
    {R"({"a":1,})", "expected a string key at offset 7"},
    {"{1:2}", "expected a string key at offset 1"},
    {R"({"a" 1})", "expected ':' at offset 5"},
    {"[1 2]", "expected ',' or ']' at offset 3"},
    {R"({"a":1 "b":2})", "expected ',' or '}' at offset 7"},
    {"01", "unexpected text after the value at offset 1"},
    {"[01]", "expected ',' or ']' at offset 2"},
    {"1 2", "unexpected text after the value at offset 2"},
    {"1.", "unexpected end of text at offset 2"},
    {"1.e5", "invalid number at offset 2"},
    {"1e+", "unexpected end of text at offset 3"},
    {"1ex", "invalid number at offset 2"},
    {"-", "unexpected end of text at offset 1"},
    {"-a", "invalid number at offset 1"},
    {"+1", "expected a value at offset 0"},
    {".5", "expected a value at offset 0"},
    {"NaN", "expected a value at offset 0"},
    {"Infinity", "expected a value at offset 0"},
    {"-Infinity", "invalid number at offset 1"},
    {"tru", "unexpected end of text at offset 3"},
    {"trUe", "unexpected character at offset 2"},
    {"nul", "unexpected end of text at offset 3"},
    {"[", "unexpected end of text at offset 1"},
    {R"({"a")", "unexpected end of text at offset 4"},
    {R"({"a":)", "unexpected end of text at offset 5"},
    {R"("abc)", "unexpected end of text at offset 4"},
    {"\"a\nb\"", "control character in string at offset 2"},
    {std::string("\"\0\"", 3), "control character in string at offset 1"},
    {std::string("1\0", 2), "unexpected text after the value at offset 1"},
    {R"("\x")", "invalid escape at offset 1"},
    {R"("ab\u12G4")", "invalid escape at offset 3"},
    {R"("\u12")", "invalid escape at offset 1"},
    {R"("\)", "unexpected end of text at offset 2"},
    {"// note\n1", "expected a value at offset 0"},
    {"\xEF\xBB\xBF" "1", "expected a value at offset 0"},  // a byte order mark is not white space
    {"\xC2\xA0" "1", "expected a value at offset 0"},      // nor is U+00A0
    {"\v1", "expected a value at offset 0"},
    {"1e400", "number out of range at offset 0"},
    {"[0, -1e999]", "number out of range at offset 4"},
    {"1.7976931348623159e308", "number out of range at offset 0"},
};

TEST(ParseJson, MalformedTextNamesTheOffset) {
  for (const Case& c : kRejected) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(c.text), c.want);
  }
}

TEST(ParseJson, NestingStopsAtMaxDepth) {
  // Wraps a 0 in the given number of open and close pieces, so the depth is exactly the count
  // passed in.
  const auto nested = [](int depth, std::string_view open, std::string_view close) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    text += "0";
    for (int i = 0; i < depth; ++i) text += close;
    return text;
  };
  // The limit is inclusive: 512 levels parse and the 513th is the error. The messages below spell
  // out 512, so they change along with kMaxDepth.
  EXPECT_TRUE(parseJson(nested(kMaxDepth, "[", "]")).ok());
  EXPECT_TRUE(parseJson(nested(kMaxDepth, R"({"k":)", "}")).ok());
  EXPECT_EQ(show(nested(kMaxDepth + 1, "[", "]")), "nesting deeper than 512 at offset 512");
  // Each opening piece {"k": is 5 bytes, so the 513th brace sits at 512 * 5 = 2560.
  EXPECT_EQ(show(nested(kMaxDepth + 1, R"({"k":)", "}")), "nesting deeper than 512 at offset 2560");
  // The depth error must win over the missing close brackets, which shows that parsing stops at
  // the limit and does not recurse through the whole text.
  EXPECT_EQ(show(std::string(1000000, '[')), "nesting deeper than 512 at offset 512");
}

TEST(ParseJson, RepeatedKeyKeepsFirstPlaceAndLastValue) {
  EXPECT_EQ(show(R"({"a":1,"b":2,"a":3})"), R"({"a":3,"b":2})");
  EXPECT_EQ(show(R"({"a":1,"a":{"x":1,"x":2},"a":[3]})"), R"({"a":[3]})");
  EXPECT_EQ(show(R"({"a\u0062":1,"ab":2})"), R"({"ab":2})");

  // Large objects fold the same way.
  std::string text = "{", want = "{";
  // The wanted text gives every tenth key its value plus 100, because the loops below repeat those
  // keys; the other keys keep their first value.
  for (int i = 0; i < 40; ++i) {
    text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    want += "\"k" + std::to_string(i) + "\":" + std::to_string(i % 10 == 0 ? i + 100 : i) + (i < 39 ? "," : "}");
  }
  // Each tenth key now appears three times. The 0 written here must lose to the value in the next
  // loop: k10 goes 10, 0, 110.
  for (int i = 0; i < 40; i += 10) text += "\"k" + std::to_string(i) + "\":0,";
  for (int i = 0; i < 40; i += 10) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i + 100) + ",";
  // The loops leave a trailing comma, which becomes the closing brace.
  text.back() = '}';
  EXPECT_EQ(show(text), want);
}

TEST(ParseJson, ArrayIndexKeysLeadInNumericOrderAsInJavaScript) {
  struct Case {
    const char* text;
    const char* want;
  };
  // Index keys sort by number, not as text, so 2 comes before 10. The remaining keys keep the
  // order in which they were written, and a repeated index key still folds to its last value.
  const Case cases[] = {
      {R"({"b":1,"10":2,"a":3,"2":4})", R"({"2":4,"10":2,"b":1,"a":3})"},
      {R"({"x":1,"0":2,"0":3})", R"({"0":3,"x":1})"},
      // Not indices: leading zero, sign, beyond 2^32 - 2, fraction.
      {R"({"b":1,"07":2,"-1":3,"4294967295":4,"1.5":5,"4294967294":6})",
       R"({"4294967294":6,"b":1,"07":2,"-1":3,"4294967295":4,"1.5":5})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(c.text), c.want);
  }
}

TEST(ParseJson, NumbersAreDoubles) {
  Result<Json> parsed = parseJson("[-0, 9007199254740993, 0.1]");
  ASSERT_TRUE(parsed.ok());
  const Array& items = parsed->asArray();
  // -0.0 == 0.0 is true, so only the sign bit can show that the minus was kept.
  EXPECT_TRUE(std::signbit(items[0].asNumber()));
  // 9007199254740993 is 2^53 + 1, halfway between two doubles; the tie goes to the even one, 2^53.
  EXPECT_EQ(items[1].asNumber(), 9007199254740992.0);
  EXPECT_EQ(items[2].asNumber(), 0.1);
}

// The held bytes are compared directly, since stringify joins surrogate halves and replaces
// ill-formed bytes, which would hide what the parser stored.
struct StringCase {
  std::string text;  // a JSON string literal
  std::string utf8;  // what the engine holds
};

const StringCase kStrings[] = {
    {R"("\"\\\/\b\f\n\r\t")", "\"\\/\b\f\n\r\t"},
    {R"("\u0041\u00e9\u00E9\u20ac")", "A\xC3\xA9\xC3\xA9\xE2\x82\xAC"},
    {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
    {R"("\uDBFF\uDFFF")", "\xF4\x8F\xBF\xBF"},
    {"\"\xF0\x9F\x98\x80\xC3\xA9\"", "\xF0\x9F\x98\x80\xC3\xA9"},
    // Lone surrogates keep their three-byte form.
    {R"("\ud800")", "\xED\xA0\x80"},
    {R"("\udc00x")", "\xED\xB0\x80x"},
    {R"("\ud800\u0041")", "\xED\xA0\x80" "A"},
    {R"("\ud800\ud800")", "\xED\xA0\x80\xED\xA0\x80"},
    {R"("\ude00\ud83d")", "\xED\xB8\x80\xED\xA0\xBD"},
    // Ill-formed bytes read as U+FFFD, one per maximal subpart.
    {"\"\xFF" "a\"", "\xEF\xBF\xBD" "a"},
    {"\"\xE2\x82\"", "\xEF\xBF\xBD"},
    {"\"\xED\xA0\x80\"", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogates never arrive as bytes
    {"\"\xC0\x80\"", "\xEF\xBF\xBD\xEF\xBF\xBD"},
};

TEST(ParseJson, DecodesStrings) {
  for (const StringCase& c : kStrings) {
    SCOPED_TRACE(c.text);
    Result<Json> parsed = parseJson(c.text);
    // ASSERT, not EXPECT, so that a failed parse never reaches asString below.
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    EXPECT_EQ(parsed->asString(), c.utf8);
  }
}

TEST(ParseJson, LoneSurrogatesSurviveARoundTrip) {
  const std::string_view text = R"(["\ud800","a\udfffb","\udc00\ud800",{"\udbff":1}])";
  EXPECT_EQ(show(text), text);
  EXPECT_EQ(show(show(text)), text);
  // Hex digits are read in either case but written in lower case.
  EXPECT_EQ(show(R"("\uDFFF")"), R"("\udfff")");
}

}  // namespace
}  // namespace wrenfield::json
