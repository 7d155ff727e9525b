// engine/planning/plan_summary.h
//
// The summary of the day in the Today view's header, over the unfiltered
// Today groups: how many tasks, and how long the time-blocked ones with an
// end time take together.
//
//   planSummary(groups);  // "No tasks", "1 task", "3 tasks · 2h 15m"
//   formatDuration(90);   // "1h 30m"
//
// Pure functions.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/json/json.h"

namespace wrenfield::planning {

// The three Today groups as lists of task records.
struct PlanGroups {
  std::span<const json::Json> overdue = {};
  std::span<const json::Json> allDay = {};
  std::span<const json::Json> timeBlocked = {};
};

// "No tasks" for empty groups; otherwise the count with " task" or " tasks",
// then " · " and the total duration of the time-blocked tasks that have an
// end time, when that is above 0. Every entry counts as a task; only
// records with a readable time range add to the duration.
std::string planSummary(const PlanGroups& groups);

// Whole hours as "<h>h" when there are any, then the remaining minutes as
// "<m>m" when there are any or no hours, joined by a space: "1h 30m", "2h",
// "45m", "0m". REQUIRES: minutes >= 0.
std::string formatDuration(int64_t minutes);

}  // namespace wrenfield::planning
