// engine/schedule/upcoming_days.h
//
// The Upcoming view's run of days, its week bar and month menu, and the
// tasks of each day. Days are day numbers (calendar_date.h); weeks begin on
// Monday.
//
// - The anchor is the day the user moved to: a choice before today becomes
//   today. Anchors lie at most kMaxAnchorDaysAhead after today, which keeps
//   every answer small; a later one is refused.
// - upcomingDays: today to the later of today + 27 and the Sunday ending
//   the anchor's week, every day listed, also empty ones.
// - The week bar: "Previous week" is enabled only while the anchor's week
//   begins after the current week begins and moves the anchor 7 days back,
//   not before today; "Next week" moves it 7 days on; the strip holds
//   Monday to Sunday of the anchor's week.
// - upcomingMonths: today's month and the eleven after it; the first
//   chosen on today, the others on their 1st.
// - The day list shows the open tasks outside the archive due from today
//   to the last day listed, each day in compareByDue order; dates compare
//   as texts, so a stored date that names no real day is listed nowhere.
// Names of months and weekdays are the view's (the platform's locale).
// Days never pass 9999-12-31 (kLastWritableDay): runs and menus stop there.
// Stateless.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/task_selectors.h"

namespace wrenfield::schedule {

inline constexpr int64_t kUpcomingMinDays = 28;
inline constexpr int64_t kMaxAnchorDaysAhead = 3653;  // ten years

// The anchor for a chosen day; fails past kMaxAnchorDaysAhead.
Result<int64_t> upcomingAnchor(int64_t today, int64_t chosen);

// The Monday of the day's week.
int64_t weekStart(int64_t day);

// REQUIRES: today <= anchor <= today + kMaxAnchorDaysAhead.
std::vector<int64_t> upcomingDays(int64_t today, int64_t anchor);

struct MonthChoice {
  std::string key;  // YYYY-MM
  int64_t date;
};
std::vector<MonthChoice> upcomingMonths(int64_t today);

struct WeekStripDay {
  int64_t date;
  bool past;  // before today
  bool today;
  bool anchor;
};

struct WeekBar {
  bool previousEnabled;
  int64_t previous;  // the anchor "Previous week" moves to
  int64_t next;      // the anchor "Next week" moves to
  std::array<WeekStripDay, 7> days;
};

// REQUIRES: today <= anchor <= today + kMaxAnchorDaysAhead.
WeekBar upcomingWeekBar(int64_t today, int64_t anchor);

// For each of `days` (YYYY-MM-DD), the tasks due on it, in their order in
// `tasks`.
std::vector<TaskList> tasksByDay(const TaskList& tasks, const std::vector<std::string>& days);

struct DayTasks {
  std::string date;
  TaskList tasks;
};

// The days of upcomingDays with their tasks. REQUIRES as upcomingDays.
std::vector<DayTasks> upcomingSchedule(const data::State& state, const ProjectChains& projects, int64_t today,
                                       int64_t anchor);

}  // namespace wrenfield::schedule
