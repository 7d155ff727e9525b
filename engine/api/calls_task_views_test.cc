// The task views' calls over the session's state, fed through materializer.add.
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Builds the same small state before each test, then sends calls as JSON texts and compares the
// answer texts. The tasks differ in day, time and project, so a selector that takes the wrong ones
// shows up as a wrong list of ids. The expected lists and counts all rest on the data in SetUp: a
// task added there changes several of them at once.
class TaskViewCallsTest : public CallTest {
 protected:
  // No field is set twice, so no answer depends on which of two writes wins. Only `timed` gets a
  // projectId; the other three count as inbox tasks.
  void SetUp() override {
    // Today is Wednesday 2025-03-12: an overdue task, one all day today, one timed today in project p, one next week.
    const std::string added = run("materializer.add", R"({"changes":[
      {"hlc":"1700000000000-0000-n","entity":"project","id":"p","field":"name","value":"Work"},
      {"hlc":"1700000000001-0000-n","entity":"task","id":"late","field":"title","value":"Late"},
      {"hlc":"1700000000002-0000-n","entity":"task","id":"late","field":"due",
       "value":{"date":"2025-03-10","time":null,"recurrence":null}},
      {"hlc":"1700000000003-0000-n","entity":"task","id":"allDay","field":"title","value":"All day"},
      {"hlc":"1700000000004-0000-n","entity":"task","id":"allDay","field":"due",
       "value":{"date":"2025-03-12","time":null,"recurrence":null}},
      {"hlc":"1700000000005-0000-n","entity":"task","id":"timed","field":"title","value":"Timed"},
      {"hlc":"1700000000006-0000-n","entity":"task","id":"timed","field":"projectId","value":"p"},
      {"hlc":"1700000000007-0000-n","entity":"task","id":"timed","field":"due",
       "value":{"date":"2025-03-12","time":"09:00","recurrence":null}},
      {"hlc":"1700000000008-0000-n","entity":"task","id":"next","field":"title","value":"Next"},
      {"hlc":"1700000000009-0000-n","entity":"task","id":"next","field":"due",
       "value":{"date":"2025-03-18","time":null,"recurrence":null}}
    ]})");
    // A fatal check, so a refused change stops the test here. With EXPECT the body would run on a
    // half-filled state and fail with misleading lists.
    ASSERT_TRUE(added.starts_with(R"({"ok":)")) << added;
  }
};

TEST_F(TaskViewCallsTest, SelectorsAnswerTaskIds) {
  // Each row holds a call, its arguments and the whole answer. The counts overlap: `late` is among
  // both the 3 of inbox and the 3 of today, while `timed` is in today and in project p but not in
  // inbox.
  const std::string_view cases[][3] = {
      {"todayGroups", R"({"today":"2025-03-12","filter":null})",
       R"({"ok":{"overdue":["late"],"allDay":["allDay"],"timeBlocked":["timed"]}})"},
      {"todayGroups", R"({"today":"2025-03-12","filter":"p"})",
       R"({"ok":{"overdue":[],"allDay":[],"timeBlocked":["timed"]}})"},
      {"todayList", R"({"today":"2025-03-12","filter":null,"collapsedGroups":["allDay"]})",
       R"({"ok":{"overdue":["late"],"allDay":["allDay"],"timeBlocked":["timed"],"visible":["late","timed"]}})"},
      {"inboxTasks", "{}", R"({"ok":["late","allDay","next"]})"},
      {"todayTasks", R"({"today":"2025-03-12"})", R"({"ok":["late","allDay","timed"]})"},
      {"upcomingTasks", R"({"today":"2025-03-12"})", R"({"ok":["next"]})"},
      {"projectTasks", R"({"projectId":"p"})", R"({"ok":["timed"]})"},
      {"completedTasks", R"({"projectId":null})", R"({"ok":[]})"},
      {"projectTaskGroups", R"({"projectId":"p"})", R"({"ok":{"unsectioned":["timed"],"sections":[]}})"},
      {"sidebarCounts", R"({"today":"2025-03-12"})", R"({"ok":{"inbox":3,"today":3,"upcoming":1,"projects":{"p":1}}})"},
      {"tasksByDay", R"({"tasks":["next","allDay","unknown"],"days":["2025-03-12","2025-03-18"]})",
       R"({"ok":[["allDay"],["next"]]})"},
      {"visibleTasks", R"({"view":"today","today":"2025-03-12","planOpen":false})", R"({"ok":["allDay","timed"]})"},
      {"visibleTasks", R"({"view":"project","projectId":"p","collapsedSections":[]})", R"({"ok":["timed"]})"},
      {"projectPathLabel", R"({"projectId":"p"})", R"({"ok":"Work"})"},
      {"projectPathLabel", R"({"projectId":"nope"})", R"({"ok":null})"},
  };
  // A failed EXPECT lets the loop go on, so the call and its arguments are printed to tell which
  // row failed.
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(TaskViewCallsTest, UpcomingCallsAnswerDates) {
  // The anchor lies before today and is moved to it, so the list must start on 12 March and not on
  // 1 March.
  const std::string schedule = run("upcomingSchedule", R"({"today":"2025-03-12","anchor":"2025-03-01"})");
  EXPECT_TRUE(schedule.starts_with(R"({"ok":[{"date":"2025-03-12","tasks":["allDay","timed"]},)")) << schedule;
  // Searched for in the middle of the answer, because the days without tasks are listed around it.
  EXPECT_NE(schedule.find(R"({"date":"2025-03-18","tasks":["next"]})"), std::string::npos);
  // Twenty-eight days counted from 12 March end on 8 April, and that last day is present although
  // it has no tasks.
  EXPECT_TRUE(schedule.ends_with(R"({"date":"2025-04-08","tasks":[]}]})")) << schedule;
  // A Sunday, which belongs to the week of the Monday before it and not to a week starting that
  // day.
  EXPECT_EQ(run("weekStart", R"({"date":"2025-03-16"})"), R"({"ok":"2025-03-10"})");
  EXPECT_EQ(run("upcomingAnchor", R"({"today":"2025-03-12","anchor":"2025-03-01"})"), R"({"ok":"2025-03-12"})");
  const std::string months = run("upcomingMonths", R"({"today":"2025-03-12"})");
  EXPECT_TRUE(
      months.starts_with(R"({"ok":[{"key":"2025-03","date":"2025-03-12"},{"key":"2025-04","date":"2025-04-01"},)"))
      << months;
  // With the anchor on today there is nothing earlier to go to: previousEnabled is false and
  // `previous` is today itself. The strip still begins on Monday 10 March, which is marked as
  // past.
  const std::string bar = run("upcomingWeekBar", R"({"today":"2025-03-12","anchor":"2025-03-12"})");
  EXPECT_TRUE(bar.starts_with(R"({"ok":{"anchor":"2025-03-12","previousEnabled":false,"previous":"2025-03-12",)"
                              R"("next":"2025-03-19","days":[{"date":"2025-03-10","past":true,"today":false,)"
                              R"("anchor":false},)"))
      << bar;
}

TEST_F(TaskViewCallsTest, RowTexts) {
  // These rows use nothing from SetUp. The completion time is noon UTC, so it stays 31 December in
  // time zones less than twelve hours away. The constants are pinned as numbers, so changing
  // either one fails here.
  const std::string_view cases[][3] = {
      {"dueUrgency", R"({"date":"2025-03-13","today":"2025-03-12"})", R"({"ok":"tomorrow"})"},
      {"completedDateText", R"({"completedAt":"2024-12-31T12:00:00.000Z","today":"2025-03-12"})",
       R"({"ok":"31 Dec 2024"})"},
      {"listDueText", R"({"task":{"due":{"date":"2025-03-14","time":"09:00","endTime":"10:00","recurrence":{}}}})",
       R"({"ok":{"date":"2025-03-14","suffix":" 09:00-10:00 ↻"}})"},
      {"listDueText", R"({"task":{"due":null}})", R"({"ok":null})"},
      {"compareByDue", R"({"a":{"id":"a"},"b":{"id":"b","due":{"date":"2025-03-14","time":null,"recurrence":null}}})",
       R"({"ok":1})"},
      {"selectedRow", R"({"selection":5,"rows":2})", R"({"ok":1})"},
      {"taskViewConstants", "{}", R"({"ok":{"completedPageSize":20,"upcomingMinDays":28}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(TaskViewCallsTest, RefusesBadArguments) {
  // The refusals come from different depths. 2025-02-30 fails as a date, while 2040-01-01 is a
  // real date and fails only on its distance from today. For tasksByDay, the number 1 is caught
  // when the list is read, and "soon" only when the days are parsed. The calendar row sends no
  // `today`, which shows that the view is checked first.
  const std::string_view cases[][3] = {
      {"todayTasks", R"({"today":"2025-02-30"})", R"({"error":"\"today\" must be a YYYY-MM-DD date"})"},
      {"todayGroups", R"({"today":"2025-03-12"})", R"({"error":"missing argument \"filter\""})"},
      {"todayGroups", R"({"today":"2025-03-12","filter":7})", R"({"error":"\"filter\" must be null or a string"})"},
      {"upcomingDays", R"({"today":"2025-03-12","anchor":"2040-01-01"})",
       R"({"error":"The anchor must lie within ten years of today"})"},
      {"tasksByDay", R"({"tasks":[1],"days":[]})", R"({"error":"\"tasks\" must be an array of strings"})"},
      {"tasksByDay", R"({"tasks":[],"days":["soon"]})", R"({"error":"\"days\" must be an array of YYYY-MM-DD dates"})"},
      {"dueUrgency", R"({"date":"13/03","today":"2025-03-12"})",
       R"({"error":"\"date\" must have the form YYYY-MM-DD"})"},
      {"listDueText", R"({"task":[]})", R"({"error":"\"task\" must be a task record"})"},
      {"visibleTasks", R"({"view":"calendar"})", R"({"error":"\"view\" must be inbox, today, upcoming or project"})"},
      {"visibleTasks", R"({"view":"today","today":"2025-03-12","planOpen":"yes"})",
       R"({"error":"\"planOpen\" must be true or false"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace wrenfield::api
