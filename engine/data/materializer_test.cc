/*
 * Folds small hand-written logs and seeded random ones, and compares the resulting records as JSON
 * text. Changes are built as raw text by change() and batch(), go in through add(), addRows() or
 * addParsed(), and come back through state(), which recordText() calls for one record. Since
 * state() does the rebuilding and also renews what lastChanged() reports, the order of those two
 * calls matters in the tests that look at both. No materializer is shared between tests. The last
 * test needs no expected texts: it measures the text reader against parseJson and a reference
 * fold.
 */
#include "engine/data/materializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/data/fold_test_support.h"
#include "engine/data/hlc.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::data {
namespace {

using json::Json;

// An HLC `ms` milliseconds after a fixed start.
std::string at(int64_t ms, int counter = 0, std::string_view node = "n") {
  // The start has thirteen digits and small offsets keep it so, which a valid HLC needs: at(2, 3,
  // "c") gives 1700000000002-0003-c.
  return formatHlc(1700000000000 + ms, counter, node);
}

// The first four arguments are escaped as JSON strings, but `valueJson` goes in as it stands. The
// caller must therefore pass JSON text, "\"b\"" for the string b, and can also pass odd spellings
// such as " 2.0e0 " or broken text, which a JSON writer would never produce.
std::string change(std::string_view hlc, std::string_view entity, std::string_view id, std::string_view field,
                   std::string_view valueJson) {
  std::string text = "{\"hlc\":";
  json::appendJsonString(text, hlc);
  text += ",\"entity\":";
  json::appendJsonString(text, entity);
  text += ",\"id\":";
  json::appendJsonString(text, id);
  text += ",\"field\":";
  json::appendJsonString(text, field);
  return text + ",\"value\":" + std::string(valueJson) + "}";
}

std::string batch(const std::vector<std::string>& changes) {
  std::string text = "[";
  // The opening bracket alone has size 1, so no comma precedes the first change, and an empty list
  // gives "[]".
  for (const std::string& c : changes) text += (text.size() > 1 ? "," : "") + c;
  return text + "]";
}

// Calls state(), so it rebuilds whatever is dirty and replaces the answer of lastChanged().
// "absent" cannot be mistaken for a record, whose text starts with a brace.
std::string recordText(Materializer& m, EntityKind kind, std::string_view id) {
  const Json* record = m.state().of(kind).find(id);
  return record ? json::stringify(*record) : "absent";
}

struct FoldCase {
  const char* behaviour;
  std::vector<std::vector<std::string>> batches;  // folded one after another
  EntityKind kind;
  const char* id;
  const char* want;  // the record's JSON text, or "absent"
};

// Task "a" with every field at its default; % stands for the title.
const char kTaskA[] =
    R"({"id":"a","title":"%","projectId":null,"sectionId":null,"priority":4,"due":null,"completedAt":null,)"
    R"("createdAt":"","deleted":false,"description":""})";

// Puts the title in first, then swaps the first occurrence of `replace` for `with`, so one call
// can change one field. `replace` must occur in the text: a failed find() gives npos, on which
// std::string::replace throws. The title must not contain it either, since it stands before the
// other fields and would be hit instead.
std::string taskA(std::string_view title, std::string_view replace = {}, std::string_view with = {}) {
  std::string text = kTaskA;
  text.replace(text.find('%'), 1, title);
  if (!replace.empty()) text.replace(text.find(replace), replace.size(), with);
  return text;
}

TEST(Materializer, FoldsByLastWriterWins) {
  const std::string bTitle = change(at(5), "task", "a", "title", "\"b\"");
  const std::string aTitle = change(at(5), "task", "a", "title", "\"a\"");
  const std::string cases[][3] = {
      // equal HLCs: the greater JSON text wins whatever the arrival order
      {bTitle, aTitle, taskA("b")},
      {aTitle, bTitle, taskA("b")},
      // the greater HLC wins, even arriving first
      {change(at(9), "task", "a", "title", "\"late\""), change(at(2), "task", "a", "title", "\"early\""),
       taskA("late")},
      // counters order within one millisecond, and before later milliseconds
      {change(at(3, 9999), "task", "a", "title", "\"x\""), change(at(4, 0), "task", "a", "title", "\"y\""),
       taskA("y")},
      // node ids order by UTF-16 code units: U+FF61 after U+1F600 (bytes would say the opposite)
      {change(at(1, 0, "\xEF\xBD\xA1"), "task", "a", "title", "\"ff61\""),
       change(at(1, 0, "\xF0\x9F\x98\x80"), "task", "a", "title", "\"emoji\""), taskA("ff61")},
      // equal HLCs compare the values' texts by UTF-16 code units too
      {change(at(1), "task", "a", "title", "\"\xF0\x9F\x98\x80\""),
       change(at(1), "task", "a", "title", "\"\xEF\xBD\xA1\""), taskA("\xEF\xBD\xA1")},
      // ... and compare canonical texts: "\u0062" is "b", 2.0e0 is 2
      {change(at(1), "task", "a", "title", "\"\\u0062\""), change(at(1), "task", "a", "title", "\"a\""),
       taskA("b")},
      {change(at(1), "task", "a", "title", "\"t\"") + "," + change(at(2), "task", "a", "priority", "3"),
       change(at(2), "task", "a", "priority", " 2.0e0 "), taskA("t", "\"priority\":4", "\"priority\":3")},
      // a refused value never wins, even with the greatest HLC
      {change(at(1), "task", "a", "title", "\"t\"") + "," + change(at(2), "task", "a", "priority", "2"),
       change(at(99), "task", "a", "priority", "7"), taskA("t", "\"priority\":4", "\"priority\":2")},
      // deletion is sticky: a later deleted=false does not revive the task
      {change(at(1), "task", "a", "title", "\"t\"") + "," + change(at(2), "task", "a", "deleted", "true"),
       change(at(3), "task", "a", "deleted", "false"), taskA("t", "\"deleted\":false", "\"deleted\":true")},
      // equal HLCs compare texts in JavaScript's member order, where
      // array-index keys lead: {"1":2,"b":1} sorts before {"a":1}
      {change(at(1), "task", "a", "title", "\"t\"") + "," +
           change(at(2), "task", "a", "due", R"({"date":"2025-01-01","time":null,"recurrence":{"b":1,"1":2}})"),
       change(at(2), "task", "a", "due", R"({"date":"2025-01-01","time":null,"recurrence":{"a":1}})"),
       taskA("t", "\"due\":null", R"("due":{"date":"2025-01-01","time":null,"recurrence":{"a":1}})")},
      // ... nor does an older deletion arriving after a newer deleted=false
      {change(at(1), "task", "a", "title", "\"t\"") + "," + change(at(3), "task", "a", "deleted", "false"),
       change(at(2), "task", "a", "deleted", "true"), taskA("t", "\"deleted\":false", "\"deleted\":true")},
  };
  for (const auto& [first, second, want] : cases) {
    SCOPED_TRACE(first + " then " + second);
    // Two separate add() calls make the second batch meet registers already held, and state() is
    // not read until both are in.
    Materializer m;
    ASSERT_TRUE(m.add("[" + first + "]").ok());
    ASSERT_TRUE(m.add("[" + second + "]").ok());
    EXPECT_EQ(recordText(m, EntityKind::kTask, "a"), want);
  }
}

TEST(Materializer, PageLinksCanBeDeletedAndLinkedAgain) {
  const std::string link = change(at(1), "pagelink", "p|q", "pageId", "\"p\"") + "," +
                           change(at(1), "pagelink", "p|q", "projectId", "\"q\"");
  Materializer m;
  ASSERT_TRUE(m.add("[" + link + "," + change(at(2), "pagelink", "p|q", "deleted", "true") + "]").ok());
  EXPECT_EQ(recordText(m, EntityKind::kPageLink, "p|q"), R"({"id":"p|q","pageId":"p","projectId":"q","deleted":true})");
  // Here `deleted` is an ordinary register: 3 is later than 2, so false wins. The same pair of
  // changes on a task leaves it deleted.
  ASSERT_TRUE(m.add("[" + change(at(3), "pagelink", "p|q", "deleted", "false") + "]").ok());
  EXPECT_EQ(recordText(m, EntityKind::kPageLink, "p|q"), R"({"id":"p|q","pageId":"p","projectId":"q","deleted":false})");
}

TEST(Materializer, EntityAppearsOnceItsIdentifyingFieldsArrive) {
  Materializer m;
  ASSERT_TRUE(m.add(batch({change(at(1), "task", "a", "priority", "1"),
                           change(at(2), "task", "a", "due",
                                  R"({"date":"2025-03-12","time":null,"recurrence":null})")}))
                  .ok());
  // The id has registers for priority and due but none for title, so state() has no record to
  // build. lastChanged() must stay silent about it as well, and is asked only after this call has
  // run state().
  EXPECT_EQ(recordText(m, EntityKind::kTask, "a"), "absent");
  EXPECT_TRUE(m.lastChanged().empty());
  ASSERT_TRUE(m.add(batch({change(at(3), "task", "a", "title", "\"Pay rent\"")})).ok());
  // The last batch brought nothing but the title. Priority 1 and the due date come from the first
  // one, so registers must be kept while their entity is still outside the state.
  EXPECT_EQ(recordText(m, EntityKind::kTask, "a"),
            R"({"id":"a","title":"Pay rent","projectId":null,"sectionId":null,"priority":1,)"
            R"("due":{"date":"2025-03-12","time":null,"recurrence":null},"completedAt":null,)"
            R"("createdAt":"","deleted":false,"description":""})");

  // A page link needs both its page and its project.
  ASSERT_TRUE(m.add(batch({change(at(4), "pagelink", "p|q", "pageId", "\"p\"")})).ok());
  EXPECT_EQ(recordText(m, EntityKind::kPageLink, "p|q"), "absent");
}

TEST(Materializer, FillsDefaultsOfEveryKind) {
  struct KindCase {
    EntityKind kind;
    std::vector<std::string> changes;
    const char* want;
  };
  // Comparing whole texts fixes the order of the members as well as the defaults. The page has an
  // empty title, which a page accepts while a task refuses it. The page link gets its two
  // identifying fields in the opposite order to the record's. All cases use the id "p", which the
  // loop looks up.
  const KindCase cases[] = {
      {EntityKind::kProject, {change(at(1), "project", "p", "name", "\"Home\"")},
       R"({"id":"p","name":"Home","deleted":false,"parentId":null,"favorite":false,"archived":false,)"
       R"("order":null,"color":null,"description":""})"},
      {EntityKind::kSection, {change(at(1), "section", "p", "name", "\"Later\"")},
       R"({"id":"p","name":"Later","projectId":"","createdAt":"","deleted":false})"},
      {EntityKind::kPage, {change(at(1), "page", "p", "title", "\"\"")},
       R"({"id":"p","projectId":null,"parentId":null,"title":"","icon":null,"content":"","order":null,)"
       R"("createdAt":"","deleted":false})"},
      {EntityKind::kPageLink,
       {change(at(1), "pagelink", "p", "projectId", "\"q\""), change(at(1), "pagelink", "p", "pageId", "\"p\"")},
       R"({"id":"p","pageId":"p","projectId":"q","deleted":false})"},
  };
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.want);
    Materializer m;
    ASSERT_TRUE(m.add(batch(c.changes)).ok());
    EXPECT_EQ(recordText(m, c.kind, "p"), c.want);
  }
}

TEST(Materializer, SkipsInvalidChangesWithoutTrace) {
  const std::string title = change(at(1), "task", "a", "title", "\"t\"");
  // Where the HLC itself is good it is at(5), later than the title's at(1), so a change wrongly
  // accepted for "a" would win its register and show in the record.
  const std::string invalid[] = {
      "42", "null", "[]", "\"change\"",
      R"({"hlc":")" + at(5) + R"(","entity":"task","id":7,"field":"title","value":"x"})",
      R"({"hlc":")" + at(5) + R"(","entity":"task","id":"a","field":null,"value":"x"})",
      R"({"entity":"task","id":"a","field":"title","value":"x"})",
      change(at(5), "tasks", "a", "title", "\"x\""),
      change("170000000000-0000-n", "task", "a", "title", "\"x\""),
      change("1700000000000-0000-line\nbreak", "task", "a", "title", "\"x\""),
      // a node id seen before does not make the digits before it valid
      change("17000000000x0-0000-n", "task", "a", "title", "\"x\""),
      change("1700000000000-0000+n", "task", "a", "title", "\"x\""),
      R"({"hlc":1700000000000,"entity":"task","id":"a","field":"title","value":"x"})",
      change(at(5), "task", "a", "content", "\"x\""),
      change(at(5), "task", "a", "id", "\"x\""),
      change(at(5), "task", "a", "title", "\"\""),
      change(at(5), "task", "a", "priority", "\"2\""),
      change(at(5), "task", "a", "priority", "2.5"),
      change(at(5), "task", "a", "deleted", "1"),
      change(at(5), "task", "a", "due", R"({"date":"2025-03-12","recurrence":null})"),
      R"({"hlc":")" + at(5) + R"(","entity":"task","id":"a","field":"title"})",  // no value: null
      // the last of a repeated member counts
      R"({"hlc":")" + at(5) + R"(","entity":"task","id":"a","field":"title","value":"x","value":""})",
  };
  Materializer m;
  ASSERT_TRUE(m.add(batch({title})).ok());
  const std::string want = recordText(m, EntityKind::kTask, "a");
  // Read after recordText() has rebuilt the record, so any later growth comes from a change that
  // should have been skipped.
  const uint64_t version = m.state().version();
  for (const std::string& c : invalid) {
    SCOPED_TRACE(c);
    // add() still succeeds, because the text is a well-formed array; an invalid element is no
    // error. All the elements go into the same materializer, so a trace left by one would also
    // fail the cases after it.
    ASSERT_TRUE(m.add("[" + c + "]").ok());
    EXPECT_EQ(recordText(m, EntityKind::kTask, "a"), want);
    EXPECT_EQ(m.state().version(), version);
    EXPECT_EQ(m.state().tasks().size(), 1u);
  }
}

TEST(Materializer, MalformedTextFoldsNothing) {
  const std::string good = change(at(1), "task", "a", "title", "\"t\"");
  // Most of these start with a complete, valid change, so a reader that folded as it went would
  // leave task "a" behind when it met the fault. "{}" is good JSON but no array, which counts as
  // malformed here. 1e400 is beyond the range of a double, and the 600 nested arrays go deeper
  // than parseJson accepts.
  const std::string malformed[] = {
      "", "{}", "[", "[" + good, "[" + good + ",]", "[" + good + "]x", "[" + good.substr(0, 40),
      "[" + good + "," + change(at(2), "task", "b", "title", "\"bad\x01\"") + "]",
      "[" + good + "," + change(at(2), "task", "b", "title", "\"\\x\"") + "]",
      "[" + good + "," + change(at(2), "task", "b", "priority", "1e400") + "]",
      "[" + good + "," + change(at(2), "task", "b", "priority", "01") + "]",
      "[" + good + ",{\"junk\":" + std::string(600, '[') + std::string(600, ']') + "}]",
      "[" + good + ",{\"id\" \"a\"}]",
  };
  for (const std::string& text : malformed) {
    SCOPED_TRACE(text.substr(0, 120));
    Materializer m;
    const Result<void> folded = m.add(text);
    ASSERT_FALSE(folded.ok());
    EXPECT_NE(folded.message().find("at offset"), std::string::npos) << folded.message();
    // Checks the table itself: parseJson too must find no array in the text.
    EXPECT_FALSE(json::parseJson(text).ok() && json::parseJson(text)->isArray());
    EXPECT_EQ(m.state().tasks().size(), 0u);
    EXPECT_EQ(m.state().version(), 0u);
    // The good change at at(1) was read before the fault, yet its HLC must not be noted either.
    EXPECT_EQ(m.greatestHlc(), std::nullopt);
    // Ids read before the fault fold as usual afterwards.
    ASSERT_TRUE(m.add("[" + good + "]").ok());
    EXPECT_EQ(m.state().tasks().size(), 1u);

    // Nor does a materializer that already holds changes take any of it.
    Materializer holding;
    // Gives the second materializer something to lose in each respect: one record, a greatest HLC
    // of at(0), and one skipped row. The HLC "x" of the broken row is not valid and so does not
    // count.
    ASSERT_TRUE(holding.addRows(R"([{"hlc":")" + at(0) + R"(","entity":"task","id":"a","field":"title",)"
                                R"("value_json":"\"Before\""},{"hlc":"x","value_json":"{"}])")
                    .ok());
    const std::string before = testing::stateText(holding.state());
    const uint64_t version = holding.state().version();
    ASSERT_FALSE(holding.add(text).ok());
    // Puts a broken row with a later HLC in front of the malformed text, whose own opening bracket
    // is cut off. If a failed fold left its notes behind, greatestHlc() would become at(9) and
    // skippedRows() 2. The empty text is cut at 0, since substr(1) on it would throw.
    ASSERT_FALSE(holding.addRows(R"([{"hlc":")" + at(9) + R"(","value_json":"{"},)" + text.substr(text.empty() ? 0 : 1)).ok());
    EXPECT_EQ(holding.state().version(), version);
    EXPECT_EQ(testing::stateText(holding.state()), before);
    EXPECT_EQ(holding.greatestHlc(), at(0));
    EXPECT_EQ(holding.skippedRows(), 1u);
  }
}

TEST(Materializer, FoldsStoredRows) {
  // value_json is JSON text inside a JSON string, so the title is unescaped twice: once to "Pay
  // rent" with its quotes, then to the bare words. White space around the inner text is allowed,
  // so " 2 " reads as 2.
  const std::string rows = R"([{"hlc":")" + at(1) + R"(","entity":"task","id":"a","field":"title",)"
                           R"("value_json":"\"Pay rent\"","synced":1},)"
                           R"({"hlc":")" + at(2) + R"(","entity":"task","id":"a","field":"due","value_json":null,"synced":0},)"
                           R"({"hlc":")" + at(3) + R"(","entity":"task","id":"a","field":"priority","value_json":" 2 ","synced":0}])";
  Materializer m;
  ASSERT_TRUE(m.addRows(rows).ok());
  EXPECT_EQ(recordText(m, EntityKind::kTask, "a"), taskA("Pay rent", "\"priority\":4", "\"priority\":2"));

}

// A stored row whose value_json holds no JSON text, standing at `at` among
// three good rows; "%s" is where the broken row goes.
std::string rowsAround(std::string_view broken, std::size_t at) {
  // The parameter hides the function at() in here, so the HLCs are written out; they equal at(1),
  // at(2) and at(3).
  const std::string good[] = {
      R"({"hlc":"1700000000001-0000-n","entity":"task","id":"a","field":"title","value_json":"\"A\""})",
      R"({"hlc":"1700000000002-0000-n","entity":"task","id":"b","field":"title","value_json":"\"B\""})",
      R"({"hlc":"1700000000003-0000-n","entity":"task","id":"c","field":"title","value_json":"\"C\""})",
  };
  std::vector<std::string> rows(std::begin(good), std::end(good));
  // `at` may be 0 to 3, where 3 is end() and appends; anything greater would be outside the
  // vector.
  rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::string(broken));
  return batch(rows);
}

TEST(Materializer, SkipsAndCountsStoredRowsWhoseValueIsNotJson) {
  // Those aimed at the title of "a" carry a later HLC than the good row, so a row taken by mistake
  // would replace "A". The second one begins with a complete string: the whole of value_json must
  // be one JSON text, not just its start.
  const std::string broken[] = {
      R"({"hlc":"1700000000009-0000-n","entity":"task","id":"a","field":"title","value_json":"{\"broken"})",
      R"({"hlc":"1700000000009-0000-n","entity":"task","id":"a","field":"title","value_json":"\"x\" 1"})",
      R"({"hlc":"1700000000009-0000-n","entity":"task","id":"a","field":"title","value_json":""})",
      R"({"hlc":"1700000000009-0000-n","entity":"task","id":"a","field":"title","value_json":7})",
      R"({"hlc":"1700000000009-0000-n","entity":"task","id":"a","field":"title"})",
      R"({"value_json":"[1,"})",
  };
  for (const std::string& row : broken) {
    for (std::size_t at : {0u, 2u, 3u}) {  // first, in the middle, last
      SCOPED_TRACE(row + " at " + std::to_string(at));
      Materializer m;
      ASSERT_TRUE(m.addRows(rowsAround(row, at)).ok());
      EXPECT_EQ(m.skippedRows(), 1u);
      EXPECT_EQ(*m.state().tasks().find("a")->getString("title"), "A");
      // Unless the broken row stands last, "c" comes after it, so finding "C" shows that reading
      // went on past the broken row.
      EXPECT_EQ(*m.state().tasks().find("c")->getString("title"), "C");
      EXPECT_EQ(m.state().tasks().size(), 3u);
    }
  }
  // Counts add up over folds; rows that are simply invalid changes, and
  // changes given as values, are not counted.
  Materializer m;
  // Counts two, broken[0] and broken[3]. The row with HLC "x" has readable JSON in value_json and
  // 42 is no row at all, so neither counts. The next fold adds one, and the add() after it none,
  // which makes three.
  ASSERT_TRUE(m.addRows(batch({broken[0], broken[3], R"({"hlc":"x","value_json":"1"})", "42"})).ok());
  ASSERT_TRUE(m.addRows(batch({broken[1]})).ok());
  ASSERT_TRUE(m.add(batch({change(at(1), "task", "a", "title", "\"{broken\""), "{}"})).ok());
  EXPECT_EQ(m.skippedRows(), 3u);
}

TEST(Materializer, NotesTheGreatestValidHlcItRead) {
  Materializer m;
  EXPECT_EQ(m.greatestHlc(), std::nullopt);
  // Only the first element has a valid HLC: the third has fourteen digits of milliseconds, and the
  // last gives its HLC as a number.
  ASSERT_TRUE(m.add(batch({change(at(1), "task", "a", "title", "\"t\""), "42",
                           change("99999999999999-0000-z", "task", "a", "title", "\"too long\""),
                           R"({"hlc":17000000000099})"}))
                  .ok());
  EXPECT_EQ(m.greatestHlc(), at(1));
  // By compareHlc: milliseconds, counter, then node id; a change that is not
  // folded (unknown kind, refused value, no field) still counts.
  const std::vector<std::string> changes = {
      change(at(2, 3, "b"), "task", "a", "title", "\"x\""),
      change(at(2, 3, "c"), "nothing we know", "t", "x", "1"),
      change(at(2, 3, "a"), "task", "a", "title", "\"y\""),
      change(at(2, 2, "z"), "task", "a", "priority", "7"),
      R"({"hlc":")" + at(1, 9, "zz") + R"("})",
  };
  ASSERT_TRUE(m.add(batch(changes)).ok());
  // The HLC with node z loses on its counter, 2 against 3, and the one with node zz on its
  // milliseconds, 1 against 2. Among the three left the node id decides, and c is the greatest.
  EXPECT_EQ(m.greatestHlc(), at(2, 3, "c"));
  // Earlier folds count too; so do stored rows whose value is not JSON.
  ASSERT_TRUE(m.add(batch({change(at(2, 3, "bb"), "task", "a", "title", "\"z\"")})).ok());
  EXPECT_EQ(m.greatestHlc(), at(2, 3, "c"));
  ASSERT_TRUE(m.addRows(R"([{"hlc":")" + at(3) + R"(","entity":"task","id":"a","field":"title","value_json":"{"}])")
                  .ok());
  EXPECT_EQ(m.greatestHlc(), at(3));
  // Escaped text reads as its value.
  Materializer rows;
  // The two escapes stand for zeros, which completes the thirteen digits. The row names no entity,
  // so nothing is folded, but its HLC is still noted.
  ASSERT_TRUE(rows.addRows(R"([{"hlc":"1700000000\u0030\u00300-0001-b","value_json":null}])").ok());
  EXPECT_EQ(rows.greatestHlc(), "1700000000000-0001-b");
}

TEST(Materializer, StateKeepsIdentityUntilSomethingChanges) {
  Materializer m;
  std::vector<std::string> changes;
  for (int i = 0; i < 100; ++i) {
    changes.push_back(change(at(10), "task", "t" + std::to_string(i), "title", "\"task\""));
  }
  changes.push_back(change(at(10), "project", "p", "name", "\"Home\""));
  ASSERT_TRUE(m.add(batch(changes)).ok());
  // The state is updated in place, so this reference will not preserve what it shows now. The
  // version and the record of t5 are copied for later comparison; for t6 the pointer is kept,
  // because its identity is what gets tested.
  const State& first = m.state();
  const uint64_t version = first.version();
  EXPECT_EQ(m.lastChanged().size(), 101u);
  const Json t5 = *first.tasks().find("t5");
  const Json* t6 = first.tasks().find("t6");

  // Calling again, or after changes that all lose, changes nothing.
  EXPECT_EQ(m.state().version(), version);
  EXPECT_TRUE(m.lastChanged().empty());
  // Three ways to lose to "task" at at(10): an older HLC, an exact duplicate, and the same HLC
  // with a smaller text, as l sorts before t. A register that took the duplicate would cause a
  // needless rebuild.
  ASSERT_TRUE(m.add(batch({change(at(9), "task", "t5", "title", "\"older\""),
                           change(at(10), "task", "t5", "title", "\"task\""),
                           change(at(10), "task", "t5", "title", "\"less\"")}))
                  .ok());
  EXPECT_EQ(m.state().version(), version);
  EXPECT_TRUE(m.lastChanged().empty());

  // A first deletion counts whatever its HLC; only the records touched are rebuilt.
  ASSERT_TRUE(m.add(batch({change(at(1), "task", "t5", "deleted", "true"),
                           change(at(11), "task", "new", "title", "\"new\"")}))
                  .ok());
  const State& next = m.state();
  EXPECT_GT(next.version(), version);
  // Compares pointers, for t6 must be the very same record. The next line compares values: t5 now
  // reads deleted, unlike the copy taken before.
  EXPECT_EQ(next.tasks().find("t6"), t6);
  EXPECT_NE(*next.tasks().find("t5"), t5);
  ASSERT_EQ(m.lastChanged().size(), 2u);
  // t5 was changed first in the batch, so it leads, although "new" is the one that joins the
  // state.
  EXPECT_EQ(m.lastChanged()[0].id, "t5");
  EXPECT_EQ(m.lastChanged()[1].id, "new");
  // New records join after the others.
  std::vector<std::string> order;
  next.tasks().forEach([&](std::string_view id, const Json&) { order.emplace_back(id); });
  EXPECT_EQ(order.front(), "t0");
  EXPECT_EQ(order.back(), "new");
}

TEST(Materializer, ReclaimedValueTextsStayCorrect) {
  Materializer m;
  ASSERT_TRUE(m.add(batch({change(at(0), "page", "p", "title", "\"Notes\""),
                           change(at(0), "task", "t", "title", "\"Keep me\"")}))
                  .ok());
  // Far more superseded text than live text, so that it is reclaimed.
  for (int i = 1; i <= 120; ++i) {
    // Each round has a later HLC and another letter than the round before, so about 12,000,000
    // characters are folded into a register that keeps 100,000. The last round is 120, and 120 %
    // 26 is 16, the letter q; a text left from round 119 would show p.
    const std::string content = "\"" + std::string(100000, static_cast<char>('a' + i % 26)) + "\"";
    ASSERT_TRUE(m.add(batch({change(at(i), "page", "p", "content", content)})).ok());
  }
  const Json* page = m.state().pages().find("p");
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(*page->getString("content"), std::string(100000, static_cast<char>('a' + 120 % 26)));
  EXPECT_EQ(*page->getString("title"), "Notes");
  // Registers read after reclaiming still decide ties by their texts.
  ASSERT_TRUE(m.add(batch({change(at(0), "task", "t", "title", "\"Keep mf\"")})).ok());
  EXPECT_EQ(*m.state().tasks().find("t")->getString("title"), "Keep mf");
}

TEST(Materializer, OrderAndDuplicatesDoNotMatter) {
  testing::ChangeGenerator generator(7);
  Json changes = Json::array();
  for (int i = 0; i < 400; ++i) changes.push(generator.next(i % 2 ? "n1" : "n2"));
  Json reversed = Json(json::Array(changes.asArray().rbegin(), changes.asArray().rend()));

  Materializer inOrder, backwards, twice;
  ASSERT_TRUE(inOrder.addParsed(changes).ok());
  ASSERT_TRUE(backwards.addParsed(reversed).ok());
  ASSERT_TRUE(twice.addParsed(changes).ok());
  // The second fold ties on every HLC with an equal text, and a tie is won only by a greater text,
  // so nothing may change.
  ASSERT_TRUE(twice.addParsed(changes).ok());
  const std::string want = testing::stateText(inOrder.state());
  EXPECT_EQ(testing::stateText(backwards.state()), want);
  EXPECT_EQ(testing::stateText(twice.state()), want);
}

// The reader over text must agree with parseJson followed by the plain
// fold, whatever way the text is written.
TEST(Materializer, AgreesWithReferenceFold) {
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testing::ChangeGenerator generator(seed);
    // A reference to the generator's own engine: changes, noise and damage draw from one sequence.
    // Adding, dropping or moving a draw changes the cases a seed stands for.
    std::mt19937& random = generator.random();
    Json changes = Json::array();
    // Every third seed uses a node id outside the basic plane, two UTF-16 units but four bytes, so
    // that HLCs with such ids are read too.
    for (int i = 0; i < 60; ++i) changes.push(generator.next(seed % 3 ? "n1" : "\xF0\x9F\x98\x80"));
    testing::ReferenceFold reference;
    reference.add(changes);

    Materializer fromText, fromRows;
    const std::string text = testing::noisyJson(changes, random);
    const Result<void> folded = fromText.add(text);
    ASSERT_TRUE(folded.ok()) << folded.message() << " in " << text;
    ASSERT_TRUE(fromRows.addRows(testing::noisyJson(testing::asRows(changes, random), random)).ok());
    EXPECT_EQ(testing::stateText(fromText.state()), reference.stateText());
    EXPECT_EQ(testing::stateText(fromRows.state()), reference.stateText());

    // A damaged text is refused exactly when parseJson refuses it, and then
    // folds nothing.
    std::string damaged = text;
    const std::size_t where = std::uniform_int_distribution<std::size_t>(0, damaged.size() - 1)(random);
    damaged[where] = "\"\\,:{}[]0e-a \x01\xC3"[random() % 17];
    Materializer fromDamaged;
    const Result<json::Json> parsed = json::parseJson(damaged);
    // The damage can leave the text readable, for instance when it hits a letter inside a string.
    // So the test asks for agreement with parseJson, not for refusal.
    ASSERT_EQ(fromDamaged.add(damaged).ok(), parsed.ok() && parsed->isArray()) << damaged;
    if (parsed.ok() && parsed->isArray()) {
      // The damaged text may hold other changes than the original, so it needs a reference fold of
      // its own, fed from the damaged parse.
      testing::ReferenceFold damagedReference;
      damagedReference.add(*parsed);
      EXPECT_EQ(testing::stateText(fromDamaged.state()), damagedReference.stateText());
    } else {
      EXPECT_EQ(fromDamaged.state().version(), 0u);
    }
  }
}

}  // namespace
}  // namespace wrenfield::data
