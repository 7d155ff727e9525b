/*
 * Pins the text of planSummary, a task count followed by the total time-blocked duration when
 * there is one, and the hour and minute text of formatDuration. Task records come from taskDueAt.
 */
#include "engine/planning/plan_summary.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/planning/test_tasks.h"

namespace wrenfield::planning {
namespace {

using json::Json;

TEST(PlanSummary, CountsTasksAndAddsUpTimeRanges) {
  const std::vector<Json> overdue = {taskDueAt("o", "08:00", "12:00")};
  const std::vector<Json> allDay = {taskDueAt("d", std::nullopt)};
  const std::vector<Json> ranged = {taskDueAt("a", "09:00", "10:30"), taskDueAt("b", "14:00", "14:45")};
  // c has no end time, so it raises the count to 3 and leaves the total at 90 + 45 = 135 minutes.
  const std::vector<Json> threeBlocked = {taskDueAt("a", "09:00", "10:30"), taskDueAt("b", "14:00", "14:45"),
                                          taskDueAt("c", "16:00")};
  // Neither entry has a duration, yet both count. With nothing to add up, the duration part is
  // dropped rather than shown as 0m.
  const std::vector<Json> untimed = {taskDueAt("c", "16:00"), Json("not a task")};
  EXPECT_EQ(planSummary({}), "No tasks");
  EXPECT_EQ(planSummary({.allDay = allDay}), "1 task");
  EXPECT_EQ(planSummary({.allDay = allDay, .timeBlocked = ranged}), "3 tasks · 2h 15m");
  EXPECT_EQ(planSummary({.timeBlocked = threeBlocked}), "3 tasks · 2h 15m");
  // Only time-blocked tasks add to the duration; every entry counts as a task.
  EXPECT_EQ(planSummary({.overdue = overdue, .allDay = allDay}), "2 tasks");
  EXPECT_EQ(planSummary({.timeBlocked = untimed}), "2 tasks");
}

TEST(FormatDuration, WritesHoursAndMinutes) {
  struct Case {
    int64_t minutes;
    const char* want;
  };
  // A zero part is left out, except that 0 itself reads 0m. Hours do not roll over into days: 1500
  // minutes are 25h.
  constexpr Case kCases[] = {{90, "1h 30m"}, {120, "2h"}, {45, "45m"}, {0, "0m"}, {61, "1h 1m"}, {1500, "25h"}};
  for (const Case& c : kCases) EXPECT_EQ(formatDuration(c.minutes), c.want) << c.minutes;
}

}  // namespace
}  // namespace wrenfield::planning
