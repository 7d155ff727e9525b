// engine/schedule/upcoming_days.cc
#include "engine/schedule/upcoming_days.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "engine/json/utf.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/task_order.h"
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
namespace {

// Works out the Upcoming view's days, week bar and month menu on whole day numbers and turns them
// into texts only where keys or stored dates need them. upcomingSchedule brings the parts
// together: it takes the run from upcomingDays, gathers the tasks between its ends, sorts them
// once and lets tasksByDay place them.
constexpr int64_t kDaysPerWeek = 7;
constexpr int kMonthChoices = 12;

std::string dateText(int64_t day) { return formatCalendarDate(fromDayNumber(day)); }

std::string monthKey(const CivilDate& date) {
  // Seven characters and the closing null, enough for years of four digits.
  char key[8];
  std::snprintf(key, sizeof key, "%04d-%02d", date.year, date.month);
  return key;
}

}  // namespace

Result<int64_t> upcomingAnchor(int64_t today, int64_t chosen) {
  // The limit itself is still accepted: today + kMaxAnchorDaysAhead passes, one day more fails.
  if (chosen > today + kMaxAnchorDaysAhead) return fail("The anchor must lie within ten years of today");
  return std::max(today, chosen);
}

// Gives the days since Monday: a Wednesday, 3, becomes (3 + 6) % 7 = 2, and a Sunday goes back 6
// days.
int64_t weekStart(int64_t day) { return day - (weekdayOf(day) + 6) % kDaysPerWeek; }

std::vector<int64_t> upcomingDays(int64_t today, int64_t anchor) {
  // From 2025-03-12, 28 days end on 04-08. An anchor on 04-08 has its week begin on 04-07 and end
  // on 04-13, which is later and wins.
  const int64_t last =
      std::min(std::max(today + kUpcomingMinDays - 1, weekStart(anchor) + kDaysPerWeek - 1), kLastWritableDay);
  std::vector<int64_t> days;
  for (int64_t day = today; day <= last; ++day) days.push_back(day);
  return days;
}

std::vector<MonthChoice> upcomingMonths(int64_t today) {
  const CivilDate first = fromDayNumber(today);
  std::vector<MonthChoice> months{{monthKey(first), today}};
  for (int offset = 1; offset < kMonthChoices; ++offset) {
    // Counted from the 1st, which every month has, so no date is ever clamped.
    const CivilDate month = addMonthsClamped(CivilDate{first.year, first.month, 1}, offset);
    const int64_t day = dayNumber(month);
    if (day > kLastWritableDay) break;
    months.push_back({monthKey(month), day});
  }
  return months;
}

WeekBar upcomingWeekBar(int64_t today, int64_t anchor) {
  const int64_t monday = weekStart(anchor);
  // Comparing Mondays compares whole weeks: an anchor later in today's own week leaves the button
  // off.
  WeekBar bar{monday > weekStart(today),
              std::max(today, anchor - kDaysPerWeek),
              std::min(anchor + kDaysPerWeek, kLastWritableDay),
              {}};
  for (int64_t i = 0; i < kDaysPerWeek; ++i) {
    const int64_t day = monday + i;
    bar.days[i] = WeekStripDay{day, day < today, day == today, day == anchor};
  }
  return bar;
}

std::vector<TaskList> tasksByDay(const TaskList& tasks, const std::vector<std::string>& days) {
  // The keys are views into `days`, which must stay unchanged while the map is in use. Should a
  // day be listed twice, emplace keeps its first place.
  std::unordered_map<std::string_view, size_t> placeOfDay;
  for (size_t i = 0; i < days.size(); ++i) placeOfDay.emplace(days[i], i);
  std::vector<TaskList> byDay(days.size());
  for (const json::Json* task : tasks) {
    const std::optional<std::string_view> date = dueDate(*task);
    auto place = date ? placeOfDay.find(*date) : placeOfDay.end();
    if (place != placeOfDay.end()) byDay[place->second].push_back(task);
  }
  return byDay;
}

std::vector<DayTasks> upcomingSchedule(const data::State& state, const ProjectChains& projects, int64_t today,
                                       int64_t anchor) {
  std::vector<std::string> days;
  for (int64_t day : upcomingDays(today, anchor)) days.push_back(dateText(day));
  const std::string_view first = days.front();
  const std::string_view last = days.back();
  TaskList tasks;
  state.tasks().forEach([&](const std::string&, const json::Json& task) {
    const std::optional<std::string_view> date = dueDate(task);
    // A stored "2025-03-32" sorts between 03-31 and 04-01 and passes here; tasksByDay then finds
    // no day for it.
    if (!date || json::compareUtf16(*date, first) < 0 || json::compareUtf16(*date, last) > 0) return;
    if (isOpenTask(task, projects) && isOutsideArchive(task, projects)) tasks.push_back(&task);
  });
  sortByDue(tasks);

  std::vector<TaskList> byDay = tasksByDay(tasks, days);
  std::vector<DayTasks> schedule;
  schedule.reserve(days.size());
  // The strings can be moved because the lookup that viewed them ended with tasksByDay, and first
  // and last are no longer read.
  for (size_t i = 0; i < days.size(); ++i) schedule.push_back(DayTasks{std::move(days[i]), std::move(byDay[i])});
  return schedule;
}

}  // namespace wrenfield::schedule
