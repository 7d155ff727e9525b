// engine/schedule/recurrence_property_test.cc
//
// nextDue on random valid rules of every kind against a slow model that walks
// the schedule one occurrence at a time, plus the promises a completed task
// relies on:
//   anchored rule:         next > due date and next >= completion date (an
//                          occurrence on the completion day stands);
//   from completion:       next > completion date;
//   weekday-set rule:      next falls on one of the rule's weekdays;
//   monthly rule:          next is the rule's day, clamped to its month.
// The model only works for modest gaps and intervals; the direct computation
// must agree with it there and needs no such limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/json/json_stringify.h"
#include "engine/schedule/recurrence.h"

namespace wrenfield::schedule {
namespace {

class RandomRules {
 public:
  explicit RandomRules(uint32_t seed) : random_(seed) {}

  int64_t between(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(random_); }
  bool coin() { return between(0, 1) == 1; }

  // Mostly small intervals, where the model walks quickly; sometimes large.
  int64_t interval() { return between(0, 9) == 0 ? between(1, 10000) : between(1, 14); }

  RecurrenceFields rule() {
    static const char* const kUnits[] = {"day", "week", "month", "weekday", "fortnight"};
    RecurrenceFields fields;
    fields.unit = kUnits[between(0, 4)];
    fields.interval = static_cast<double>(interval());
    fields.fromCompletion = coin();
    if ((fields.unit == "week" || fields.unit == "weekday") && coin()) {
      std::vector<int> days;
      for (int day = 0; day < 7; ++day)
        if (between(0, 2) == 0) days.push_back(day);
      if (days.empty()) days.push_back(static_cast<int>(between(0, 6)));
      std::shuffle(days.begin(), days.end(), random_);
      fields.weekdays = days;
    }
    // Days at a month's end are the ones that clamp.
    if (fields.unit == "month" && coin())
      fields.dayOfMonth = static_cast<int>(coin() ? between(28, 31) : between(1, 31));
    return fields;
  }

 private:
  std::mt19937 random_;
};

bool isWeekdaySet(const RecurrenceFields& rule) {
  return rule.unit == "weekday" || (rule.unit == "week" && rule.weekdays);
}

std::vector<int> weekdaysOf(const RecurrenceFields& rule) {
  return rule.weekdays.value_or(std::vector<int>{1, 2, 3, 4, 5});
}

int64_t intervalOf(const RecurrenceFields& rule) { return static_cast<int64_t>(rule.interval); }

int64_t stepOf(const RecurrenceFields& rule) { return (rule.unit == "week" ? 7 : 1) * intervalOf(rule); }

int64_t monthlyCandidate(const CivilDate& anchor, int64_t months, int day) {
  const int64_t index = int64_t{anchor.year} * 12 + (anchor.month - 1) + months;
  const int64_t year = index / 12;
  const int month = static_cast<int>(index % 12) + 1;
  return dayNumber(year, month, std::min(day, daysInMonth(year, month)));
}

// The first occurrence after `after`, found by walking the schedule.
int64_t walkAnchored(const RecurrenceFields& rule, int64_t dueDay, int64_t after) {
  if (isWeekdaySet(rule)) {
    const std::vector<int> days = weekdaysOf(rule);
    int64_t day = after + 1;
    while (std::find(days.begin(), days.end(), weekdayOf(day)) == days.end()) ++day;
    return day;
  }
  if (rule.unit == "month") {
    const CivilDate anchor = fromDayNumber(dueDay);
    for (int64_t p = 1;; ++p) {
      const int64_t candidate = monthlyCandidate(anchor, p * intervalOf(rule), rule.dayOfMonth.value_or(anchor.day));
      if (candidate > after) return candidate;
    }
  }
  const int64_t step = stepOf(rule);
  int64_t day = dueDay + step;
  while (day <= after) day += step;
  return day;
}

int64_t modelNext(const RecurrenceFields& rule, int64_t dueDay, int64_t completionDay) {
  if (!rule.fromCompletion) {
    const int64_t next = walkAnchored(rule, dueDay, dueDay);
    return next >= completionDay ? next : walkAnchored(rule, dueDay, completionDay);
  }
  if (isWeekdaySet(rule)) return walkAnchored(rule, completionDay, completionDay);
  if (rule.unit == "month") {
    const CivilDate completion = fromDayNumber(completionDay);
    return monthlyCandidate(completion, intervalOf(rule), rule.dayOfMonth.value_or(completion.day));
  }
  return completionDay + stepOf(rule);
}

void checkPromises(const RecurrenceFields& rule, int64_t dueDay, int64_t completionDay, int64_t next) {
  if (rule.fromCompletion) {
    EXPECT_GT(next, completionDay);
  } else {
    EXPECT_GT(next, dueDay);
    EXPECT_GE(next, completionDay);
  }
  const CivilDate date = fromDayNumber(next);
  if (isWeekdaySet(rule)) {
    const std::vector<int> days = weekdaysOf(rule);
    EXPECT_NE(std::find(days.begin(), days.end(), weekdayOf(next)), days.end());
  } else if (rule.unit == "month" && rule.dayOfMonth) {
    EXPECT_EQ(date.day, std::min(*rule.dayOfMonth, daysInMonth(date.year, date.month)));
  }
}

void checkCase(const RecurrenceFields& fields, int64_t dueDay, int64_t completionDay) {
  const Due due{formatCalendarDate(fromDayNumber(dueDay)), "09:00", "09:30", makeRecurrence(fields)};
  const std::optional<Due> next = nextDue(due, fromDayNumber(completionDay));
  const int64_t want = modelNext(fields, dueDay, completionDay);
  SCOPED_TRACE(json::stringify(*due.recurrence) + " due " + due.date + " done " +
               formatCalendarDate(fromDayNumber(completionDay)));
  if (want > kLastWritableDay) {
    EXPECT_EQ(next, std::nullopt);
    return;
  }
  ASSERT_TRUE(next);
  EXPECT_EQ(next->date, formatCalendarDate(fromDayNumber(want)));
  EXPECT_EQ(next->time, due.time);
  EXPECT_EQ(next->endTime, due.endTime);
  EXPECT_EQ(next->recurrence, due.recurrence);
  checkPromises(fields, dueDay, completionDay, want);
}

TEST(NextDueProperty, AgreesWithAWalkOfTheScheduleAndMovesForward) {
  RandomRules random(20250312);
  const int64_t start = dayNumber(2024, 1, 1);
  for (int i = 0; i < 40000; ++i) {
    const RecurrenceFields fields = random.rule();
    const int64_t dueDay = start + random.between(0, 800);
    // Completed early, on the day, or up to two years late.
    const int64_t completionDay = dueDay + random.between(-40, 730);
    checkCase(fields, dueDay, completionDay);
    if (HasFailure()) return;
  }
}

TEST(NextDueProperty, NearTheLastWritableDayEitherAdvancesOrGivesNone) {
  RandomRules random(99991231);
  for (int i = 0; i < 10000; ++i) {
    const RecurrenceFields fields = random.rule();
    const int64_t dueDay = kLastWritableDay - random.between(0, 400);
    const int64_t completionDay = std::min(kLastWritableDay, dueDay + random.between(-40, 400));
    checkCase(fields, dueDay, completionDay);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace wrenfield::schedule
