/*
 * Checks the HLC functions through tables of literal texts and expected outcomes. The tests cover
 * validation, parsing, the scan of the clock part alone, error messages, formatting and ordering.
 * Several tables run one input through more than one entry point, or a pair in both directions, so
 * that the overloads and the two argument orders are held to the same answer. The rows aim at the
 * borders of the scanner: its eight-digit word, the digits after it, and node ids longer than
 * eight bytes.
 */
#include "engine/data/hlc.h"

#include <gtest/gtest.h>

#include "engine/json/json_parse.h"

namespace wrenfield::data {
namespace {

// Holds dashes of its own, so parsing it whole shows that the node id starts at a fixed position
// and is not split at a later dash. Its 36 bytes also span four full words and a remainder in the
// line-break scan.
constexpr std::string_view kUuid = "3f2b8c1e-9d4a-4e6b-8f21-0c7d5a9e1b34";

TEST(HlcTest, AcceptsOnlyTheFullForm) {
  struct Case {
    std::string_view text;
    bool valid;
  };
  // Bad digits sit on both sides of the valid range. A slash (0x2F) has the wrong high nibble at
  // once, while a colon (0x3A) passes that test and is caught only when adding 6 gives 0x40.
  // U+2027 shares its first two bytes with the line separators, so it triggers the quick scan and
  // must be cleared by the exact one.
  const Case cases[] = {
      {"0000000000000-0000-a", true},
      {"1700000000000-0042-3f2b8c1e-9d4a-4e6b-8f21-0c7d5a9e1b34", true},
      {"9999999999999-9999-node", true},
      {"0000000000000-0000--", true},                 // a node id may itself be "-"
      {"0000000000000-0000- ", true},
      {"0000000000000-0000-\xe2\x80\xa7\xe2\x80\xaa", true},  // U+2027, U+202A: neighbours of the line breaks
      {"0000000000000-0000-\xed\xa0\x80", true},     // a lone surrogate
      {"0000000000000-0000-\xff\xe2\x80", true},     // bytes that are not UTF-8 read as U+FFFD
      {"0000000000000-0000-\t\v\f", true},
      {"", false},
      {"000000000000-0000-a", false},                 // 12-digit ms
      {"00000000000000-0000-a", false},               // 14-digit ms
      {"0000000000000-000-a", false},                 // 3-digit counter
      {"0000000000000-00000-a", false},               // 5-digit counter
      {"0000000000000-0000-", false},                 // no node id
      {"0000000000000-0000", false},
      {"0000000000000_0000-a", false},
      {"0000000000000-0000_a", false},
      {" 0000000000000-0000-a", false},
      {"+000000000000-0000-a", false},
      {"000000000000a-0000-a", false},
      // Each byte of the first eight digits, which are read as one word.
      {"/000000000000-0000-a", false},
      {"0:00000000000-0000-a", false},
      {"00?0000000000-0000-a", false},
      {"000\xb0" "000000000-0000-a", false},
      {"0000 00000000-0000-a", false},
      {"000000;000000-0000-a", false},
      {"0000000@00000-0000-a", false},
      {"0000000000000-00/0-a", false},
      {"0000000000000-000:-a", false},
      {"\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa0\xd9\xa0-0000-a", false},  // Arabic-Indic digits
      {"0000000000000-0000-a\n", false},
      {"0000000000000-0000-\na", false},
      {"0000000000000-0000-a\rb", false},
      {"0000000000000-0000-a\xe2\x80\xa8", false},  // U+2028
      {"0000000000000-0000-\xe2\x80\xa9z", false},  // U+2029
      // Long node ids, with the character inside the first, second or a
      // partial group of eight bytes.
      {"0000000000000-0000-3f2b8c1e-9d4a-4e6b-8f21-0c7d5a9e1b34", true},
      {"0000000000000-0000-abcdefgh\xe2\x80\xa7ijkl", true},
      {"0000000000000-0000-abcdefgh-\xe2\x80\xa8ijkl", false},
      {"0000000000000-0000-\nbcdefghijklmnop", false},
      {"0000000000000-0000-abcdefg\r", false},
      {"0000000000000-0000-abcdefghijklmnopq\xe2\x80\xa9", false},
  };
  for (const Case& c : cases) {
    // Names the text in any failure below, since the assertions themselves are the same for each
    // row.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(isValidHlc(c.text), c.valid);
    EXPECT_EQ(isValidHlc(json::Json(c.text)), c.valid);
    Result<Hlc> parsed = parseHlc(c.text);
    // Stops the test on a mismatch, so that the message is read only from a result that failed.
    ASSERT_EQ(parsed.ok(), c.valid);
    if (!c.valid) {
      EXPECT_EQ(parsed.message(), "Invalid HLC: " + std::string(c.text));
    }
  }
}

// The digits before the node id are read in parts: 1234567890123 is 12345678 times 100000 plus
// 90123. Differing digits would expose parts that were swapped or scaled wrongly.
TEST(HlcTest, ParsesTheThreeFields) {
  // Kept in a named string because the parsed node id is a view into this text and is compared
  // after the parse.
  const std::string text = "1700000000123-0042-" + std::string(kUuid);
  Result<Hlc> hlc = parseHlc(text);
  ASSERT_TRUE(hlc.ok());
  EXPECT_EQ(hlc->ms, 1700000000123);
  EXPECT_EQ(hlc->counter, 42);
  EXPECT_EQ(hlc->nodeId, kUuid);

  hlc = parseHlc("1234567890123-9876-n");
  ASSERT_TRUE(hlc.ok());
  EXPECT_EQ(hlc->ms, 1234567890123);
  EXPECT_EQ(hlc->counter, 9876);

  // The largest clock that fits the layout must come out equal to the two public limits.
  hlc = parseHlc("9999999999999-9999-x");
  ASSERT_TRUE(hlc.ok());
  EXPECT_EQ(hlc->ms, kMaxHlcMs);
  EXPECT_EQ(hlc->counter, kMaxHlcCounter);
  EXPECT_EQ(hlc->nodeId, "x");
}

// The node id starts out as "kept" to show that the scan leaves that field alone. The first text
// ends right after the second dash, which is the shortest input accepted; one character less
// fails.
TEST(HlcTest, ScansTheClockWithoutLookingAtTheNodeId) {
  Hlc clock{0, 0, "kept"};
  ASSERT_TRUE(scanHlcClock("9876543210987-0042-", clock));
  EXPECT_EQ(clock.ms, 9876543210987);
  EXPECT_EQ(clock.counter, 42);
  EXPECT_EQ(clock.nodeId, "kept");
  // The line break would make the whole HLC invalid, but it lies in the node id, which this
  // function does not check.
  EXPECT_TRUE(scanHlcClock("0000000000000-0000-a\n", clock));
  EXPECT_FALSE(scanHlcClock("0000000000000-0000", clock));
  // The bad character is the ninth digit, the first one read outside the eight-digit word.
  EXPECT_FALSE(scanHlcClock("00000000x0000-0000-a", clock));
  EXPECT_FALSE(scanHlcClock("0000000000000-00x0-a", clock));
}

// Null is spelled out at the top level but left blank inside an array. In the nested row, [2,null]
// gives "2," and the array around it "1,2,", which explains the two commas before x.
TEST(HlcTest, NamesANonStringValueAsJavaScriptsStringWould) {
  struct Case {
    std::string_view json, message;
  };
  const Case cases[] = {
      {"42", "Invalid HLC: 42"},
      {"-0", "Invalid HLC: 0"},
      {"1.5e-7", "Invalid HLC: 1.5e-7"},
      {"1e21", "Invalid HLC: 1e+21"},
      {"1700000000000", "Invalid HLC: 1700000000000"},
      {"null", "Invalid HLC: null"},
      {"true", "Invalid HLC: true"},
      {"false", "Invalid HLC: false"},
      {"[]", "Invalid HLC: "},
      {"[1,2]", "Invalid HLC: 1,2"},
      {R"([null,[1,[2,null]],"x",{},true])", "Invalid HLC: ,1,2,,x,[object Object],true"},
      {R"({"ms":1})", "Invalid HLC: [object Object]"},
      {R"("not an hlc")", "Invalid HLC: not an hlc"},
      // A one-element array of a valid HLC is still not a string.
      {R"(["0000000000000-0000-a"])", "Invalid HLC: 0000000000000-0000-a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    Result<json::Json> value = json::parseJson(c.json);
    ASSERT_TRUE(value.ok());
    Result<Hlc> parsed = parseHlc(value.value());
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.message(), c.message);
    // The last row joins to the text of a valid HLC, yet the value is an array and must still be
    // refused.
    EXPECT_FALSE(isValidHlc(value.value()));
  }
}

// Covers both directions, so padding is checked against literal text and not merely against the
// parser: 7 and 3 become 0000000000007 and 0003. The last row fills both fields and needs no
// padding.
TEST(HlcTest, FormatsWithPaddingAndParsesBack) {
  struct Case {
    int64_t ms;
    int counter;
    std::string_view nodeId, text;
  };
  const Case cases[] = {
      {0, 0, "n", "0000000000000-0000-n"},
      {7, 3, "ab", "0000000000007-0003-ab"},
      {1700000000000, 42, kUuid, "1700000000000-0042-3f2b8c1e-9d4a-4e6b-8f21-0c7d5a9e1b34"},
      {kMaxHlcMs, kMaxHlcCounter, "z", "9999999999999-9999-z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(formatHlc(c.ms, c.counter, c.nodeId), c.text);
    Result<Hlc> back = parseHlc(c.text);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->ms, c.ms);
    EXPECT_EQ(back->counter, c.counter);
    EXPECT_EQ(back->nodeId, c.nodeId);
  }
}

// In the first two rows the less significant fields point the other way, so an order that weighed
// them too early would fail. A prefix sorts before the longer id, and "B" (0x42) before "a"
// (0x61), because code units are compared and not letters.
TEST(HlcTest, OrdersByMsThenCounterThenNodeId) {
  struct Case {
    std::string_view a, b;
    int order;
  };
  const Case cases[] = {
      {"0000000000001-9999-z", "0000000000002-0000-a", -1},
      {"0000000000002-0001-z", "0000000000002-0002-a", -1},
      {"0000000000002-0002-a", "0000000000002-0002-b", -1},
      {"0000000000002-0002-a", "0000000000002-0002-ab", -1},
      {"0000000000002-0002-B", "0000000000002-0002-a", -1},
      {"0000000000002-0002-node", "0000000000002-0002-node", 0},
      // U+FF61 against U+1F600: UTF-16 puts the surrogate pair (D83D) first,
      // although the UTF-8 bytes (EF against F0) say otherwise.
      {"0000000000002-0002-\xf0\x9f\x98\x80", "0000000000002-0002-\xef\xbd\xa1", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " vs " + std::string(c.b));
    Result<int> forward = compareHlc(c.a, c.b);
    Result<int> backward = compareHlc(c.b, c.a);
    // Both results must be present before they are dereferenced below.
    ASSERT_TRUE(forward.ok() && backward.ok());
    EXPECT_EQ(*forward, c.order);
    EXPECT_EQ(*backward, -c.order);
  }
}

// Compares each text with every one in the list, itself included, so equality and both directions
// are covered. The expected answer comes from the byte comparison, not from the position in the
// list.
TEST(HlcTest, OrdersAsciiHlcsAsTheirBytes) {
  const std::string_view sorted[] = {
      "0000000000000-0000-a", "0000000000000-0000-a-b", "0000000000000-0001-A",
      "0000000000000-0010-0", "0000000000009-0000-~",   "1700000000000-0000-3f2b",
      "1700000000000-0000-3f2c", "9999999999999-9999-0",
  };
  for (std::string_view a : sorted) {
    for (std::string_view b : sorted) {
      SCOPED_TRACE(std::string(a) + " vs " + std::string(b));
      const int bytes = a.compare(b);
      // The byte comparison promises only a sign, not a size, so it is reduced to -1, 0 or 1
      // before the check.
      EXPECT_EQ(compareHlc(a, b).value(), (bytes > 0) - (bytes < 0));
    }
  }
}

// The invalid text stands first, second and in both places. With two invalid arguments the message
// names the left one, because it is scanned before the other.
TEST(HlcTest, CompareFailsWithTheFirstInvalidArgument) {
  const std::string_view good = "0000000000000-0000-a";
  EXPECT_EQ(compareHlc("x", good).message(), "Invalid HLC: x");
  EXPECT_EQ(compareHlc(good, "0000000000000-0000-").message(), "Invalid HLC: 0000000000000-0000-");
  EXPECT_EQ(compareHlc("first", "second").message(), "Invalid HLC: first");
}

}  // namespace
}  // namespace wrenfield::data
