// engine/api/calls_planning_test.cc
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Tests the timeline calls through their JSON replies, with no state to load first because the
// arguments carry everything. The helpers dueAt and task build task records as text, which the
// tests paste into the arguments. Correct answers are compared as whole replies, apart from the
// hour labels, and the last test collects refused arguments with their messages.
class PlanningCallsTest : public CallTest {};

// An empty time is written as JSON null, which makes a task for the whole day. An empty endTime
// leaves the key out altogether, so the default length of a block can be tested.
std::string dueAt(std::string_view time, std::string_view endTime = "") {
  std::string due = R"({"date":"2025-03-12","time":)" + (time.empty() ? "null" : "\"" + std::string(time) + "\"");
  if (!endTime.empty()) due += R"(,"endTime":")" + std::string(endTime) + "\"";
  return due + R"(,"recurrence":null})";
}

// The id goes into both the id and the title, and is pasted in without escaping, so it must hold
// no quotes or backslashes.
std::string task(std::string_view id, std::string_view time, std::string_view endTime = "") {
  return R"({"id":")" + std::string(id) + R"(","title":"Task )" + std::string(id) + R"(","due":)" +
         dueAt(time, endTime) + "}";
}

// 23:50 is minute 1430, where a default block of 30 minutes would reach 1460; the expected end is
// 1440. A null time and a null due both have to answer null.
TEST_F(PlanningCallsTest, AnswersATasksBlockAndTimes) {
  EXPECT_EQ(run("blockRange", R"({"task":)" + task("a", "23:50") + "}"), R"({"ok":{"start":1430,"end":1440}})");
  EXPECT_EQ(run("blockRange", R"({"task":)" + task("a", "") + "}"), R"({"ok":null})");
  EXPECT_EQ(run("taskDuration", R"({"task":)" + task("a", "09:00", "10:30") + "}"), R"({"ok":90})");
  EXPECT_EQ(run("taskDuration", R"({"task":{"id":"a","due":null}})"), R"({"ok":null})");
  EXPECT_EQ(run("taskTimeText", R"({"task":)" + task("a", "09:00", "10:30") + "}"), R"({"ok":"09:00-10:30"})");
}

TEST_F(PlanningCallsTest, LaysOutTheDay) {
  // The tasks are listed out of order so that the expected reply, sorted by start, also proves the
  // sorting.
  const std::string tasks = "[" + task("D", "11:00", "11:30") + "," + task("C", "10:00", "11:00") + "," +
                            task("A", "09:00", "10:00") + "," + task("B", "09:30", "10:30") + "]";
  EXPECT_EQ(run("layoutTimeline", R"({"tasks":)" + tasks + "}"),
            R"({"ok":[{"task":"A","startMin":540,"endMin":600,"column":0,"columns":2},)"
            R"({"task":"B","startMin":570,"endMin":630,"column":1,"columns":2},)"
            R"({"task":"C","startMin":600,"endMin":660,"column":0,"columns":2},)"
            R"({"task":"D","startMin":660,"endMin":690,"column":0,"columns":1}]})");
}

// The rows cover the places where a plain sum would be wrong: snapping to 15 minutes, the shortest
// length, and both ends of the day. The last two rows send the same range to show that its end
// reads "23:59" as a time and "24:00" as text.
TEST_F(PlanningCallsTest, DrawsMovesResizesAndDropsRanges) {
  const struct {
    const char* name;
    const char* args;
    const char* want;
  } kCases[] = {
      {"snapMinutes", R"({"m":-7.5})", R"({"ok":0})"},
      {"createRange", R"({"a":547,"b":554})", R"({"ok":{"start":540,"end":555}})"},
      {"moveRange", R"({"range":{"start":540,"end":600},"offset":42.857142857142854})",
       R"({"ok":{"start":585,"end":645}})"},
      {"resizeRange", R"({"range":{"start":540,"end":600},"edge":"end","offset":-60})",
       R"({"ok":{"start":540,"end":555}})"},
      {"resizeRange", R"({"range":{"start":540,"end":600},"edge":"start","offset":-1000})",
       R"({"ok":{"start":0,"end":600}})"},
      {"dropRange", R"({"position":800,"duration":null})", R"({"ok":{"start":795,"end":855}})"},
      {"dropRange", R"({"position":1410,"duration":90})", R"({"ok":{"start":1350,"end":1440}})"},
      {"rangeToTimes", R"({"range":{"start":1350,"end":1440}})", R"({"ok":{"time":"22:30","endTime":"23:59"}})"},
      {"rangeTimeText", R"({"range":{"start":1350,"end":1440}})", R"({"ok":"22:30-24:00"})"},
  };
  for (const auto& c : kCases) EXPECT_EQ(run(c.name, c.args), c.want) << c.name << " " << c.args;
}

// Task x has no time, so it raises the count to 3 but adds no minutes; 90 and 45 make 135, written
// as 2h 15m.
TEST_F(PlanningCallsTest, SummarisesThePlan) {
  const std::string groups = R"({"groups":{"overdue":[],"allDay":[)" + task("x", "") + R"(],"timeBlocked":[)" +
                             task("a", "09:00", "10:30") + "," + task("b", "14:00", "14:45") + "]}}";
  EXPECT_EQ(run("planSummary", groups), R"({"ok":"3 tasks · 2h 15m"})");
  EXPECT_EQ(run("planSummary", R"({"groups":{"overdue":[],"allDay":[],"timeBlocked":[]}})"), R"({"ok":"No tasks"})");
  EXPECT_EQ(run("formatDuration", R"({"minutes":90})"), R"({"ok":"1h 30m"})");
}

TEST_F(PlanningCallsTest, MeasuresTheGrid) {
  // One hour is 56 pixels, so 90 minutes are 84.
  EXPECT_EQ(run("minutesToPixels", R"({"minutes":90})"), R"({"ok":84})");
  EXPECT_EQ(run("pixelsToMinutes", R"({"pixels":-28})"), R"({"ok":-30})");
  EXPECT_EQ(run("gridMinutesAt", R"({"pixels":-28})"), R"({"ok":0})");
  // Ten minutes would be about 9.3 pixels high, so the smallest height of 20 applies. Left and
  // width are fractions of the full width: column 1 of 2 starts at 0.5.
  EXPECT_EQ(run("blockBox", R"({"startMin":540,"endMin":550,"column":1,"columns":2})"),
            R"({"ok":{"top":504,"height":20,"left":0.5,"width":0.5,"short":true}})");
  EXPECT_EQ(run("initialScrollTop", R"({"now":540,"visibleHeight":600})"), R"({"ok":294})");
  // Only the start of the list and one absence are checked: midnight has no label, and 10:00 lies
  // just 5 minutes after 595.
  const std::string labels = run("hourLabels", R"({"now":595})");
  EXPECT_TRUE(labels.starts_with(R"({"ok":[{"hour":1,"text":"01:00"},)")) << labels;
  EXPECT_EQ(labels.find("10:00"), std::string::npos) << labels;
  // Neither direction alone reaches the threshold of 4, so this passes only if the two are
  // combined; the diagonal is about 4.24.
  EXPECT_EQ(run("passesDragThreshold", R"({"dx":3,"dy":-3})"), R"({"ok":true})");
  EXPECT_EQ(run("timelineConstants", "{}"),
            R"({"ok":{"hourHeight":56,"dayMinutes":1440,"gridHeight":1344,"minBlockHeight":20,)"
            R"("shortBlockHeight":40,"snapStep":15,"minRange":15,"defaultBlockLength":30,"defaultDropLength":60,)"
            R"("dragThreshold":4,"clockRefreshMs":15000,"initialScrollFraction":0.35}})");
}

// The four moveRange rows with a bad range expect one and the same message, whatever is wrong
// inside it. The blockBox rows check limits that depend on another argument: startMin 540 makes
// 541 the lowest endMin, and two columns make 1 the highest column.
TEST_F(PlanningCallsTest, RefusesBadArguments) {
  const struct {
    const char* name;
    const char* args;
    const char* want;
  } kCases[] = {
      {"blockRange", R"({})", R"(missing argument \"task\")"},
      {"blockRange", R"({"task":"09:00"})", R"(\"task\" must be a task record)"},
      {"layoutTimeline", R"({"tasks":[{"id":"a"},null]})", R"(\"tasks\" must be an array of task records)"},
      {"snapMinutes", R"({"m":"9"})", R"(\"m\" must be a number)"},
      {"createRange", R"({"a":-1,"b":0})", R"(\"a\" must be a number from 0 to 1440)"},
      {"createRange", R"({"a":0,"b":1441})", R"(\"b\" must be a number from 0 to 1440)"},
      {"moveRange", R"({"range":{"start":600,"end":600},"offset":0})",
       R"(\"range\" must be {start, end}: whole minutes with 0 <= start < end <= 1440)"},
      {"moveRange", R"({"range":{"start":0.5,"end":60},"offset":0})",
       R"(\"range\" must be {start, end}: whole minutes with 0 <= start < end <= 1440)"},
      {"moveRange", R"({"range":{"start":1380,"end":1441},"offset":0})",
       R"(\"range\" must be {start, end}: whole minutes with 0 <= start < end <= 1440)"},
      {"moveRange", R"({"range":[0,60],"offset":0})",
       R"(\"range\" must be {start, end}: whole minutes with 0 <= start < end <= 1440)"},
      {"moveRange", R"({"range":{"start":0,"end":60}})", R"(missing argument \"offset\")"},
      {"resizeRange", R"({"range":{"start":0,"end":60},"edge":"top","offset":0})",
       R"(\"edge\" must be \"start\" or \"end\")"},
      {"dropRange", R"({"position":800,"duration":12.5})",
       R"(\"duration\" must be null or a whole number from -9007199254740991 to 9007199254740991)"},
      {"dropRange", R"({"position":800})", R"(missing argument \"duration\")"},
      {"planSummary", R"({"groups":[]})", R"(\"groups\" must be {overdue, allDay, timeBlocked})"},
      {"planSummary", R"({"groups":{"overdue":[],"allDay":[]}})", R"(missing argument \"timeBlocked\")"},
      {"formatDuration", R"({"minutes":-1})", R"(\"minutes\" must be a whole number from 0 to 9007199254740991)"},
      {"blockBox", R"({"startMin":540,"endMin":540,"column":0,"columns":1})",
       R"(\"endMin\" must be a whole number from 541 to 1440)"},
      {"blockBox", R"({"startMin":540,"endMin":600,"column":2,"columns":2})",
       R"(\"column\" must be a whole number from 0 to 1)"},
      {"initialScrollTop", R"({"now":540,"visibleHeight":-1})", R"(\"visibleHeight\" must be a number of at least 0)"},
      {"hourLabels", R"({"now":1440})", R"(\"now\" must be a whole number from 0 to 1439)"},
  };
  for (const auto& c : kCases) {
    // The table holds just the message, with its quotes already escaped as in JSON, and the
    // surrounding error object is added here. The raw strings keep those backslashes as they are.
    EXPECT_EQ(run(c.name, c.args), std::string(R"({"error":")") + c.want + "\"}") << c.name << " " << c.args;
  }
}

}  // namespace
}  // namespace wrenfield::api
