// What a task row shows: the due chip, the completion date, the project tag.
#include "engine/schedule/task_row_text.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json_parse.h"
#include "engine/schedule/folded_state_fixture.h"
#include "engine/schedule/instant_text.h"

namespace wrenfield::schedule {
namespace {

// Checks the row texts against fixed dates, hand-written JSON and small project trees, and also
// the instant reader that the completion date depends on. Most tests walk a table of input and
// expected output and print the input on failure. Time zones come from TestPlatform's offset in
// minutes, so results do not depend on the machine's own zone.
TEST(DueUrgency, StylesByDistanceFromToday) {
  // With today at 2025-03-12, the 18th is six days ahead and still "week", while the 19th is seven
  // and "later". 2025-02-31 names no real day but sorts before today as text, so it is overdue.
  const std::string_view cases[][2] = {
      {"2025-03-11", "overdue"},  {"2024-12-31", "overdue"}, {"2025-03-12", "today"},
      {"2025-03-13", "tomorrow"}, {"2025-03-14", "week"},    {"2025-03-18", "week"},
      {"2025-03-19", "later"},    {"2026-03-12", "later"},   {"2025-02-31", "overdue"},
  };
  for (const auto& c : cases) EXPECT_EQ(dueUrgency(c[0], "2025-03-12"), c[1]) << c[0];
  EXPECT_EQ(dueUrgency("2025-02-29", "2025-02-28"), "tomorrow");  // names 1 March
}

TEST(ListDueText, AddsTheTimeRangeAndTheRepeatMark) {
  const std::string_view cases[][2] = {
      {R"({"date":"2025-03-14","time":null,"recurrence":null})", ""},
      {R"({"date":"2025-03-14","time":"09:00","recurrence":null})", " 09:00"},
      {R"({"date":"2025-03-14","time":"09:00","endTime":"10:30","recurrence":null})", " 09:00-10:30"},
      {R"({"date":"2025-03-14","time":"09:00","recurrence":{"unit":"day","interval":1,"fromCompletion":false}})",
       " 09:00 ↻"},
      {R"({"date":"2025-03-14","time":null,"recurrence":{"unit":"week"}})", " ↻"},
  };
  for (const auto& c : cases) {
    json::Json task = json::Json::object();
    task.set("due", *json::parseJson(c[0]));
    const std::optional<ListDueText> text = listDueText(task);
    // Stops the test here when there is no text, since the next lines dereference it.
    ASSERT_TRUE(text) << c[0];
    EXPECT_EQ(text->date, "2025-03-14");
    EXPECT_EQ(text->suffix, c[1]);
  }
  json::Json undated = json::Json::object();
  undated.set("due", json::Json());
  EXPECT_FALSE(listDueText(undated));
}

TEST(CompletedDateText, BritishDayMonthWithTheYearOutsideTodaysYear) {
  testing::TestPlatform utc;
  testing::TestPlatform berlin(60);
  EXPECT_EQ(completedDateText("2024-12-31T10:00:00.000Z", "2025-03-12", utc), "31 Dec 2024");
  EXPECT_EQ(completedDateText("2025-03-03T10:00:00.000Z", "2025-03-12", utc), "3 Mar");
  // The local date: 23:30 UTC is already the next day an hour east.
  EXPECT_EQ(completedDateText("2025-03-02T23:30:00.000Z", "2025-03-12", berlin), "3 Mar");
  // At 60 minutes east this is 00:30 on 1 January 2025, so the local year equals today's and is
  // left out although the UTC year differs.
  EXPECT_EQ(completedDateText("2024-12-31T23:30:00.000Z", "2025-03-12", berlin), "1 Jan");
  EXPECT_EQ(completedDateText("yesterday", "2025-03-12", utc), "");
}

// Texts with a zone ignore the platform's offset of -300 minutes, and only a date-time without one
// uses it: 12:45 local is 17:45 UTC. The fraction is read as a decimal, so .25 and .250 both give
// 250 ms. Hour 24 is accepted only as 24:00, meaning the start of the next day.
TEST(InstantText, ReadsTheDateTimeFormOnly) {
  testing::TestPlatform platform(-300);
  struct Case {
    std::string_view text;
    std::optional<int64_t> ms;
  };
  const Case cases[] = {
      {"1970-01-01T00:00:00.000Z", 0},
      {"2025-03-12T17:45:10.250Z", 1741801510250},
      {"2025-03-12T17:45:10.25Z", 1741801510250},
      {"2025-03-12T17:45Z", 1741801500000},
      {"2025-03-12T18:45+01:00", 1741801500000},
      {"2025-03-12T12:45", 1741801500000},  // local time, five hours behind UTC
      {"2025-03-12", 1741737600000},        // a date alone is UTC
      {"2025-03", 1740787200000},
      {"+002025-03-12T00:00:00.000Z", 1741737600000},
      {"1969-12-31T24:00:00.000Z", 0},
      {"2025-02-29T00:00:00.000Z", std::nullopt},
      {"2025-03-12T24:01Z", std::nullopt},
      {"2025-03-12T10:60Z", std::nullopt},
      {"-000000-01-01T00:00:00Z", std::nullopt},
      {"2025-03-12T10:00:00.000Zjunk", std::nullopt},
      {"2025-03-12 10:00", std::nullopt},
      {"+275761-01-01T00:00:00Z", std::nullopt},  // past a JavaScript Date's range
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(instantOfText(c.text, platform), c.ms) << c.text;
}

TEST(ProjectPathLabel, LastTwoNamesOfThePath) {
  // Acme lies three levels deep, so its label shows that only the nearest parent is named.
  // Projects a and b are each other's parent.
  testing::FoldedState s;
  s.project("work", R"({"name":"Work"})")
      .project("clients", R"({"name":"Clients","parentId":"work"})")
      .project("acme", R"({"name":"Acme","parentId":"clients"})")
      .project("a", R"({"name":"A","parentId":"b"})")
      .project("b", R"({"name":"B","parentId":"a"})");
  EXPECT_EQ(projectPathLabel(s.state(), "acme"), "Clients / Acme");
  EXPECT_EQ(projectPathLabel(s.state(), "clients"), "Work / Clients");
  EXPECT_EQ(projectPathLabel(s.state(), "work"), "Work");
  EXPECT_EQ(projectPathLabel(s.state(), "a"), "A");  // a loop of parents counts as top level
  EXPECT_EQ(projectPathLabel(s.state(), "missing"), std::nullopt);
}

}  // namespace
}  // namespace wrenfield::schedule
