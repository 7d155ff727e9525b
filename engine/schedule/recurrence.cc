// engine/schedule/recurrence.cc
//
// A valid rule resolves to one of three schedules: a set of weekdays, a
// monthly day, or a fixed step of days. Each "next occurrence" is computed in
// a few steps from day numbers and month counts: a stepped rule by division,
// a monthly rule by jumping straight to the month of the day it must pass,
// a weekday set by looking at most a week ahead.
#include "engine/schedule/recurrence.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wrenfield::schedule {
namespace {

using json::Json;

constexpr double kMaxInterval = 10000;
constexpr int kDaysPerWeek = 7;
// Bit n stands for weekday n (0 = Sunday).
constexpr unsigned kMondayToFriday = 0b0111110;

bool isWholeNumberIn(double value, double min, double max) {
  return std::trunc(value) == value && value >= min && value <= max;
}

bool isValidView(const RecurrenceView& rule) {
  if (!rule.interval || !isWholeNumberIn(*rule.interval, 1, kMaxInterval)) return false;
  if ((rule.unit == "weekday" || rule.unit == "week") && rule.weekdaysPresent) {
    if (!rule.weekdays || rule.weekdays->empty()) return false;
    for (double day : *rule.weekdays)
      if (!isWholeNumberIn(day, 0, kDaysPerWeek - 1)) return false;
  }
  return !rule.dayOfMonthPresent || (rule.dayOfMonth && isWholeNumberIn(*rule.dayOfMonth, 1, 31));
}

// What a valid rule means for the computation.
struct Schedule {
  enum class Kind { kWeekdaySet, kMonthly, kStepped };
  Kind kind = Kind::kStepped;
  int64_t interval = 1;
  unsigned weekdays = 0;          // weekday-set rules
  std::optional<int> dayOfMonth;  // monthly rules; none: the day of the anchor date
  int64_t step = 1;               // stepped rules, in days
};

unsigned weekdayBits(const std::vector<double>& days) {
  unsigned bits = 0;
  for (double day : days) bits |= 1u << static_cast<int>(day);
  return bits;
}

// REQUIRES: isValidView(rule).
Schedule scheduleOf(const RecurrenceView& rule) {
  Schedule schedule;
  schedule.interval = static_cast<int64_t>(*rule.interval);
  if (rule.unit == "weekday" || (rule.unit == "week" && rule.weekdays)) {
    schedule.kind = Schedule::Kind::kWeekdaySet;
    schedule.weekdays = rule.weekdays ? weekdayBits(*rule.weekdays) : kMondayToFriday;
  } else if (rule.unit == "month") {
    schedule.kind = Schedule::Kind::kMonthly;
    if (rule.dayOfMonth) schedule.dayOfMonth = static_cast<int>(*rule.dayOfMonth);
  } else {
    schedule.step = rule.unit == "week" ? schedule.interval * kDaysPerWeek : schedule.interval;
  }
  return schedule;
}

// The first day after `day` whose weekday is in `weekdays`. REQUIRES: the
// set is not empty, so a week ahead at the latest has one.
int64_t firstWeekdayAfter(int64_t day, unsigned weekdays) {
  for (int ahead = 1; ahead < kDaysPerWeek; ++ahead)
    if (weekdays & (1u << weekdayOf(day + ahead))) return day + ahead;
  return day + kDaysPerWeek;
}

// Day `day` of the month `months` after `anchor`'s month, clamped to that
// month's length.
int64_t clampedDayAfterMonths(const CivilDate& anchor, int64_t months, int day) {
  const CivilDate first = addMonthsClamped(CivilDate{anchor.year, anchor.month, 1}, months);
  return dayNumber(first) + std::min(day, daysInMonth(first.year, first.month)) - 1;
}

int64_t monthsBetween(const CivilDate& from, const CivilDate& to) {
  return (int64_t{to.year} - from.year) * 12 + (to.month - from.month);
}

// The first occurrence strictly after `after` of the schedule anchored on
// `anchorDay`. REQUIRES: after >= anchorDay.
int64_t anchoredAfter(const Schedule& schedule, int64_t anchorDay, int64_t after) {
  switch (schedule.kind) {
    case Schedule::Kind::kWeekdaySet: return firstWeekdayAfter(after, schedule.weekdays);
    case Schedule::Kind::kStepped: return anchorDay + ((after - anchorDay) / schedule.step + 1) * schedule.step;
    case Schedule::Kind::kMonthly: break;
  }
  const CivilDate anchor = fromDayNumber(anchorDay);
  const int day = schedule.dayOfMonth.value_or(anchor.day);
  // Candidates in months before `after`'s month lie before it; the first one
  // in or after that month passes it, or else the next one does.
  const int64_t monthsToAfter = monthsBetween(anchor, fromDayNumber(after));
  const int64_t steps = std::max<int64_t>(1, (monthsToAfter + schedule.interval - 1) / schedule.interval);
  const int64_t candidate = clampedDayAfterMonths(anchor, steps * schedule.interval, day);
  return candidate > after ? candidate : clampedDayAfterMonths(anchor, (steps + 1) * schedule.interval, day);
}

int64_t countedFromCompletion(const Schedule& schedule, int64_t completionDay) {
  switch (schedule.kind) {
    case Schedule::Kind::kWeekdaySet: return firstWeekdayAfter(completionDay, schedule.weekdays);
    case Schedule::Kind::kStepped: return completionDay + schedule.step;
    case Schedule::Kind::kMonthly: break;
  }
  const CivilDate completion = fromDayNumber(completionDay);
  return clampedDayAfterMonths(completion, schedule.interval, schedule.dayOfMonth.value_or(completion.day));
}

// Sets a monthly rule's dayOfMonth. An existing member keeps its place; a new
// one goes where makeRecurrence puts it, before fromCompletion, so that the
// rule reads the same as one the parser makes.
// REQUIRES: rule.isObject().
void setDayOfMonth(Json& rule, int day) {
  if (rule.find("dayOfMonth")) {
    rule.set("dayOfMonth", day);
    return;
  }
  json::Object& members = rule.asObject();
  const auto fromCompletion =
      std::find_if(members.begin(), members.end(), [](const json::Member& m) { return m.key == "fromCompletion"; });
  members.insert(fromCompletion, json::Member{"dayOfMonth", day});
}

}  // namespace

bool isValidRecurrence(const Json& rule) { return rule.isObject() && isValidView(viewRecurrence(rule)); }

std::optional<Due> nextDue(const Due& due, const CivilDate& completionDate) {
  if (!due.recurrence) return due;
  const RecurrenceView rule = viewRecurrence(*due.recurrence);
  if (!due.recurrence->isObject() || !isValidView(rule)) return std::nullopt;
  const std::optional<int64_t> dueDay = dayNumberOfDateText(due.date);
  if (!dueDay) return std::nullopt;

  const Schedule schedule = scheduleOf(rule);
  const int64_t completionDay = dayNumber(completionDate);
  int64_t next;
  if (rule.fromCompletion) {
    next = countedFromCompletion(schedule, completionDay);
  } else {
    // An occurrence on the completion day itself stands; one already past
    // gives way to the first after the completion day.
    next = anchoredAfter(schedule, *dueDay, *dueDay);
    if (next < completionDay) next = anchoredAfter(schedule, *dueDay, completionDay);
  }
  if (!isWritableDay(next)) return std::nullopt;

  Due advanced = due;
  advanced.date = formatCalendarDate(fromDayNumber(next));
  return advanced;
}

std::optional<Due> setDueRecurrence(const std::optional<Due>& due, const std::optional<Json>& rule,
                                    const CivilDate& today) {
  if (!rule) {
    if (!due) return std::nullopt;
    Due unruled = *due;
    unruled.recurrence.reset();
    return unruled;
  }
  Due ruled = due.value_or(Due{});
  if (!due) ruled.date = formatCalendarDate(today);
  ruled.recurrence = *rule;
  // Only an object has a unit, so a monthly rule is an object.
  const RecurrenceView view = viewRecurrence(*rule);
  if (view.unit == "month" && !view.dayOfMonthPresent) {
    if (const std::optional<int64_t> day = dayNumberOfDateText(ruled.date))
      setDayOfMonth(*ruled.recurrence, fromDayNumber(*day).day);
  }
  return ruled;
}

Due setDueDate(const std::optional<Due>& due, const CivilDate& date) {
  Due moved = due.value_or(Due{});
  moved.date = formatCalendarDate(date);
  if (moved.recurrence && viewRecurrence(*moved.recurrence).unit == "month") setDayOfMonth(*moved.recurrence, date.day);
  return moved;
}

}  // namespace wrenfield::schedule
