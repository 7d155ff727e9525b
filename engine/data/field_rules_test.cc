/*
 * Pins down the field tables, the checks on values and the palette through the public functions of
 * field_rules.h. Most tests walk a table of inputs with the expected answer and put the current
 * row in a trace, so a failure names its case. The same value is sent through the lookup by name,
 * by index and by string text, which must agree. Page content is also compared with what the JSON
 * writer really produces, which ties the counting in field_rules.cc to that writer.
 */
#include "engine/data/field_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/json/utf.h"

namespace wrenfield::data {
namespace {

using json::Json;

// Text that does not parse is reported as a failure, but the test goes on with a default Json,
// since value() may be taken only from a result that is ok.
Json parsed(std::string_view text) {
  Result<Json> value = json::parseJson(text);
  EXPECT_TRUE(value.ok()) << text;
  return value.ok() ? value.value() : Json();
}

// Takes a piece rather than a character so that multi-byte sequences can be repeated; `times`
// therefore counts pieces, not bytes.
std::string repeated(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// U+1F600: one character, two UTF-16 code units.
constexpr std::string_view kAstral = "\xF0\x9F\x98\x80";
// A lone high surrogate as the engine holds it (three bytes); its JSON text
// is the six characters \ud800.
constexpr std::string_view kLoneHigh = "\xED\xA0\x80";
// U+DC00 in the same three-byte form. Placed straight after kLoneHigh it completes a pair,
// U+10000, which counts as one character of two units.
constexpr std::string_view kLoneLow = "\xED\xB0\x80";

// The order is part of the contract, because callers address fields by index. In the expected
// text, nothing after "=" means the field has no default, while two quotes mean its default is the
// empty string.
TEST(FieldRulesTest, ListsFieldsInRecordOrderWithTheirDefaults) {
  const std::pair<EntityKind, std::string_view> kinds[] = {
      {EntityKind::kTask,
       "title= projectId=null sectionId=null priority=4 due=null completedAt=null createdAt=\"\" "
       "deleted=false description=\"\""},
      {EntityKind::kProject,
       "name= deleted=false parentId=null favorite=false archived=false order=null color=null description=\"\""},
      {EntityKind::kSection, "name= projectId=\"\" createdAt=\"\" deleted=false"},
      {EntityKind::kPage,
       "projectId=null parentId=null title= icon=null content=\"\" order=null createdAt=\"\" deleted=false"},
      {EntityKind::kPageLink, "pageId= projectId= deleted=false"},
  };
  for (const auto& [kind, want] : kinds) {
    SCOPED_TRACE(entityName(kind));
    std::string listed;
    for (const FieldRule& rule : fieldsOf(kind)) {
      if (!listed.empty()) listed += ' ';
      listed += std::string(rule.name) + "=" + std::string(rule.defaultJson);
    }
    EXPECT_EQ(listed, want);
  }
}

// Guards two things the compiler cannot: a default that its own field would refuse, and a list of
// identifying fields that drifts from the rows without a default.
TEST(FieldRulesTest, DefaultsPassTheirOwnRulesAndOnlyIdentifyingFieldsLackOne) {
  for (EntityKind kind : kEntityKinds) {
    SCOPED_TRACE(entityName(kind));
    std::set<std::string_view> withoutDefault;
    for (const FieldRule& rule : fieldsOf(kind)) {
      // Compares addresses, not contents: findField must return the element of the fieldsOf array
      // itself, since an index is later worked out from that pointer.
      EXPECT_EQ(findField(kind, rule.name), &rule);
      if (rule.defaultJson.empty()) {
        withoutDefault.insert(rule.name);
      } else {
        EXPECT_TRUE(isValidFieldValue(kind, rule.name, parsed(rule.defaultJson))) << rule.name;
      }
    }
    auto identifying = identifyingFields(kind);
    // Both sides are sets, so the order in which identifying fields are listed does not matter
    // here.
    EXPECT_EQ(withoutDefault, std::set<std::string_view>(identifying.begin(), identifying.end()));
  }
  EXPECT_EQ(findField(EntityKind::kTask, "id"), nullptr);
  // "archived" is a real field, but of projects; names are looked up within one kind only.
  EXPECT_EQ(findField(EntityKind::kTask, "archived"), nullptr);
}

// The entity is given by name, as in a change, so that unknown and wrongly cased kinds can be
// tested as well.
struct ValueCase {
  std::string_view entity, field;
  Json value;
  bool accepted;
};

// Limits are tested in pairs, the longest accepted text and one unit more. With characters of two
// units, 2500 reach the 5000 of a task description and 8 reach the 16 of a page icon, so counting
// bytes or characters instead would fail.
TEST(FieldRulesTest, AcceptsExactlyTheValuesEachFieldAllows) {
  const ValueCase cases[] = {
      // Priority: integers 1..4 only, as numbers.
      {"task", "priority", 1, true},
      {"task", "priority", 4, true},
      {"task", "priority", 0, false},
      {"task", "priority", 5, false},
      {"task", "priority", 2.5, false},
      {"task", "priority", "2", false},
      {"task", "priority", nullptr, false},
      // Titles and names.
      {"task", "title", "", false},
      {"task", "title", "Buy milk", true},
      {"page", "title", "", true},
      {"page", "title", repeated("a", 200), true},
      {"page", "title", repeated("a", 201), false},
      {"page", "title", nullptr, false},
      {"project", "name", "", false},
      {"section", "name", "Later", true},
      {"pagelink", "pageId", "", false},
      {"pagelink", "projectId", "p1", true},
      // Null or string, string only.
      {"task", "projectId", nullptr, true},
      {"task", "projectId", 7, false},
      {"task", "completedAt", "2025-03-12T09:00:00.000Z", true},
      {"task", "createdAt", "not a timestamp", true},
      {"task", "createdAt", nullptr, false},
      {"section", "projectId", nullptr, false},
      {"section", "projectId", "", true},
      {"page", "projectId", nullptr, true},
      // Booleans.
      {"task", "deleted", true, true},
      {"project", "archived", 0, false},
      {"project", "favorite", nullptr, false},
      {"pagelink", "deleted", "false", false},
      // Orders: finite numbers or null.
      {"project", "order", -1.5, true},
      {"page", "order", nullptr, true},
      {"page", "order", "1", false},
      {"project", "order", INFINITY, false},
      {"project", "order", NAN, false},
      // Bounded texts, counted in UTF-16 code units.
      {"project", "color", repeated("c", 64), true},
      {"project", "color", repeated("c", 65), false},
      {"project", "color", nullptr, true},
      {"project", "description", repeated("d", 500), true},
      {"project", "description", repeated("d", 501), false},
      {"task", "description", repeated(kAstral, 2500), true},
      {"task", "description", repeated(kAstral, 2500) + "x", false},
      {"task", "description", nullptr, false},
      {"page", "icon", repeated(kAstral, 8), true},
      {"page", "icon", repeated(kAstral, 8) + "x", false},
      {"page", "icon", nullptr, true},
      // Due: null or a valid Due.
      {"task", "due", nullptr, true},
      {"task", "due", parsed(R"({"date":"2025-03-12","time":null,"recurrence":null})"), true},
      {"task", "due", parsed(R"({"date":"2025-03-12","recurrence":null})"), false},
      {"task", "due", "2025-03-12", false},
      // Unknown kinds and fields.
      {"tasks", "title", "x", false},
      {"Task", "title", "x", false},
      {"", "title", "x", false},
      {"task", "id", "x", false},
      {"task", "Title", "x", false},
      {"task", "archived", false, false},
      {"pagelink", "title", "x", false},
  };
  for (const ValueCase& c : cases) {
    // Only the first 40 bytes of a string are shown, as some cases are thousands of bytes long.
    // Other values leave the trace with just the entity and field.
    SCOPED_TRACE(std::string(c.entity) + "." + std::string(c.field) + " " +
                 (c.value.isString() ? c.value.asString().substr(0, 40) : std::string()));
    EXPECT_EQ(isValidFieldValue(c.entity, c.field, c.value), c.accepted);
    // A field resolved once, and a string given as its text, are judged alike.
    const std::optional<EntityKind> kind = parseEntityKind(c.entity);
    const FieldRule* rule = kind ? findField(*kind, c.field) : nullptr;
    // Rows with an unknown kind or field have no index to try, so the check by name above is all
    // they get.
    if (rule == nullptr) continue;
    // The distance from the first rule is the index; for a task's priority, the fourth row, it is
    // 3.
    const auto index = static_cast<std::size_t>(rule - fieldsOf(*kind).data());
    EXPECT_EQ(isValidFieldValue(*kind, index, c.value), c.accepted);
    // isValidFieldString takes text only, so values of other types have no counterpart to compare.
    if (c.value.isString()) {
      EXPECT_EQ(isValidFieldString(*kind, index, c.value.asString()), c.accepted);
    }
  }
}

// Each limit is hit exactly and then passed by one, with the other limit kept out of the way, so a
// failing row shows which count is off.
TEST(FieldRulesTest, BoundsPageContentByLengthAndByItsJsonText) {
  struct Case {
    std::string_view label;
    std::string content;
    bool accepted;
  };
  // A control character is written as \u0001 and a lone surrogate as \ud800:
  // six characters each. Both prefixes leave room for exactly ten more.
  const std::string controls = repeated("\x01", 499'998);  // 2,999,988 + 2 quotes
  const std::string high(kLoneHigh), low(kLoneLow);
  // In the last row the joined halves cost two units, and with eight letters the total is exactly
  // 3,000,000. Counted as two lone surrogates they would cost twelve and the text would be
  // refused. The row of backslashes and new lines has 999,999 units and encodes to 1,999,999.
  const Case cases[] = {
      {"empty", "", true},
      {"1,000,000 units", repeated("a", 1'000'000), true},
      {"1,000,001 units", repeated("a", 1'000'001), false},
      {"999,999 units and an astral character", repeated("a", 999'999) + std::string(kAstral), false},
      {"1,000,000 ill-formed bytes", repeated("\xFF", 1'000'000), true},
      {"1,000,001 ill-formed bytes", repeated("\xFF", 1'000'001), false},
      {"1,000,000 quotes (2,000,002 encoded)", repeated("\"", 1'000'000), true},
      {"backslashes and new lines count two each", repeated("\\\n", 499'999) + "a", true},
      {"encoded exactly 3,000,000", controls + "\x02" + "aaaa", true},
      {"encoded 3,000,001", controls + "\x02" + "aaaaa", false},
      {"encoded 3,000,000 with a lone surrogate", controls + high + "aaaa", true},
      {"encoded 3,000,001 with a lone surrogate", controls + low + "aaaaa", false},
      {"surrogate halves held apart are one character", controls + high + low + "aaaaaaaa", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Json content(c.content);
    EXPECT_EQ(isValidFieldValue(EntityKind::kPage, "content", content), c.accepted);
    // The JSON writer itself agrees on every case.
    const bool fitsWrittenText = json::utf16Length(c.content) <= 1'000'000 &&
                                 json::utf16Length(json::stringify(content)) <= 3'000'000;
    // Measures the text that stringify really writes against the same two limits. If the writer
    // began to escape a character differently, this line would fail even though the expectation
    // above still held.
    EXPECT_EQ(fitsWrittenText, c.accepted);
  }
}

TEST(FieldRulesTest, ChecksTheFormOfADue) {
  // Only the form counts for dates, so month 13 and 31 February are valid here. Times are checked
  // by range as well, which is why 24:00 and 12:60 fail. Most of the rejected rows break a single
  // rule, so that no other check can hide a missing one.
  const std::pair<std::string_view, bool> cases[] = {
      {R"({"date":"2025-03-12","time":null,"recurrence":null})", true},
      {R"({"date":"2025-13-45","time":null,"recurrence":null})", true},
      {R"({"date":"2025-02-31","time":"23:59","recurrence":{"every":"week"},"note":1})", true},
      {R"({"date":"2025-03-12","time":"00:00","recurrence":{}})", true},
      // Date form.
      {R"({"time":null,"recurrence":null})", false},
      {R"({"date":null,"time":null,"recurrence":null})", false},
      {R"({"date":"2025-3-12","time":null,"recurrence":null})", false},
      {R"({"date":"2025/03/12","time":null,"recurrence":null})", false},
      {R"({"date":"2025-03-1x","time":null,"recurrence":null})", false},
      {R"({"date":"2025-03-12 ","time":null,"recurrence":null})", false},
      // Time: present, null or HH:MM within the day.
      {R"({"date":"2025-03-12","recurrence":null})", false},
      {R"({"date":"2025-03-12","time":"24:00","recurrence":null})", false},
      {R"({"date":"2025-03-12","time":"12:60","recurrence":null})", false},
      {R"({"date":"2025-03-12","time":"9:00","recurrence":null})", false},
      {R"({"date":"2025-03-12","time":"09:00:00","recurrence":null})", false},
      {R"({"date":"2025-03-12","time":900,"recurrence":null})", false},
      // Recurrence: present, null or a plain object.
      {R"({"date":"2025-03-12","time":null})", false},
      {R"({"date":"2025-03-12","time":null,"recurrence":[]})", false},
      {R"({"date":"2025-03-12","time":null,"recurrence":"daily"})", false},
      // End time: absent or null, or after a string time.
      {R"({"date":"2025-03-12","time":"09:00","recurrence":null,"endTime":null})", true},
      {R"({"date":"2025-03-12","time":"09:00","recurrence":null,"endTime":"10:00"})", true},
      {R"({"date":"2025-03-12","time":"10:00","recurrence":null,"endTime":"09:00"})", false},
      {R"({"date":"2025-03-12","time":"10:00","recurrence":null,"endTime":"10:00"})", false},
      {R"({"date":"2025-03-12","time":null,"recurrence":null,"endTime":"10:00"})", false},
      {R"({"date":"2025-03-12","time":"09:00","recurrence":null,"endTime":"24:00"})", false},
      {R"({"date":"2025-03-12","time":"09:00","recurrence":null,"endTime":1000})", false},
      // Not an object.
      {"null", false},
      {R"([{"date":"2025-03-12","time":null,"recurrence":null}])", false},
      {R"("2025-03-12")", false},
  };
  for (const auto& [text, valid] : cases) {
    SCOPED_TRACE(text);
    // Calls isValidDue directly, where null is invalid; it is the due field that allows null, as
    // the cases for field values show.
    EXPECT_EQ(isValidDue(parsed(text)), valid);
  }
}

TEST(FieldRulesTest, PaletteHasTwentyDistinctKeysWithSwatchesForBothThemes) {
  auto rows = palette();
  // Stops the test on a wrong count, because front() and back() below must not be called on an
  // empty span.
  ASSERT_EQ(rows.size(), 20u);
  std::set<std::string_view> keys;
  for (const PaletteColour& row : rows) {
    SCOPED_TRACE(row.key);
    keys.insert(row.key);
    // Expecting the very same row also catches a repeated key, since the lookup would return the
    // earlier row.
    EXPECT_EQ(paletteColour(row.key), &row);
    for (std::string_view swatch : {row.light, row.dark}) {
      // Seven characters are the # and six digits. The search below starts after the # and lists
      // lower-case letters only, so a swatch such as "#B8255F" would fail.
      EXPECT_EQ(swatch.size(), 7u);
      EXPECT_EQ(swatch.find_first_not_of("#0123456789abcdef", 1), std::string_view::npos);
    }
  }
  // The set drops duplicates, so equal sizes mean that every key is distinct.
  EXPECT_EQ(keys.size(), rows.size());
  EXPECT_EQ(rows.front().key, "berry_red");
  EXPECT_EQ(rows.back().key, "taupe");

  const PaletteColour* charcoal = paletteColour("charcoal");
  // Has to stop the test on null, because the next lines read through the pointer.
  ASSERT_NE(charcoal, nullptr);
  EXPECT_EQ(charcoal->name, "Charcoal");
  EXPECT_EQ(charcoal->light, "#4a4a4a");
  EXPECT_EQ(charcoal->dark, "#b4b4b4");
  // The match is exact: neither another case, a trailing space, a different spelling nor an empty
  // key finds a row.
  for (std::string_view unknown : {"", "Charcoal", "charcoal ", "gray"}) EXPECT_EQ(paletteColour(unknown), nullptr);
}

}  // namespace
}  // namespace wrenfield::data
