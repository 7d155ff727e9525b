// engine/schedule/parse_due.cc
#include "engine/schedule/parse_due.h"

#include <algorithm>

#include "engine/schedule/clock_phrases.h"
#include "engine/schedule/clock_time.h"
#include "engine/schedule/date_phrases.h"
#include "engine/schedule/parse_recurrence.h"
#include "engine/schedule/relative_dates.h"

namespace wrenfield::schedule {
namespace {

// The first day from `from` on that falls on one of `weekdays`; a week's
// search, so a list of no real weekday gives `from` itself.
int64_t firstDayOn(const std::vector<int>& weekdays, int64_t from) {
  for (int64_t day = from; day < from + 7; ++day)
    if (std::find(weekdays.begin(), weekdays.end(), weekdayOf(day)) != weekdays.end()) return day;
  return from;
}

// The day the rule names when the text gives no date.
int64_t dateOfRule(const RecurrenceFields& rule, int64_t today) {
  // Starts at today: a working day gives today itself, a Saturday the Monday after.
  if (rule.unit == "weekday") return firstDayOn(rule.weekdays.value_or(std::vector<int>{1, 2, 3, 4, 5}), today);
  // Starts at tomorrow, so a Monday rule read on a Monday gives the Monday a week later.
  if (rule.weekdays) return firstDayOn(*rule.weekdays, today + 1);
  if (rule.unit == "month" && rule.dayOfMonth) {
    const CivilDate date = fromDayNumber(today);
    // The day is cut to the month's length: day 31 in April becomes the 30th.
    const int64_t thisMonth =
        dayNumber(date.year, date.month, std::min(*rule.dayOfMonth, daysInMonth(date.year, date.month)));
    if (thisMonth >= today) return thisMonth;
    // Stepping from the 1st lands in the next month whatever today is. The wanted day is then cut
    // afresh to that month's length: for day 15 read on 20 March, the result is 15 April.
    const CivilDate next = addMonthsClamped(CivilDate{date.year, date.month, 1}, 1);
    return dayNumber(next.year, next.month, std::min(*rule.dayOfMonth, daysInMonth(next.year, next.month)));
  }
  return today;
}

}  // namespace

std::optional<Due> takeDuePhrases(WorkingText& line, const CivilDate& today) {
  const int64_t todayNumber = dayNumber(today);
  // The three takers share one line and run in the order rule, date, clock, each seeing the line
  // as the one before left it.
  std::optional<RecurrenceFields> rule = takeRecurrencePhrase(line);
  std::optional<int64_t> date = takeDatePhrase(line, today);
  const std::optional<ClockTimes> times = takeClockPhrase(line);
  // A date in the text wins over the rule's own day. A time alone means today.
  if (!date && rule) date = dateOfRule(*rule, todayNumber);
  if (!date && times) date = todayNumber;
  if (!date || !isWritableDay(*date)) return std::nullopt;

  const CivilDate civil = fromDayNumber(*date);
  Due due;
  due.date = formatCalendarDate(civil);
  if (times) {
    due.time = formatClockTime(times->start);
    if (times->end) due.endTime = formatClockTime(*times->end);
  }
  if (rule) {
    // Needs the settled date: a monthly rule without a day on 2025-03-13 gets day 13. A day the
    // rule already has stays, so 31 is kept even when the first date was cut to the 30th.
    if (rule->unit == "month" && !rule->dayOfMonth) rule->dayOfMonth = civil.day;
    due.recurrence = makeRecurrence(*rule);
  }
  return due;
}

DueParse parseDue(std::string_view text, const CivilDate& today) {
  WorkingText line(text);
  std::optional<Due> due = takeDuePhrases(line, today);
  // Runs after the phrases are taken, so that the text returned below has its whitespace
  // collapsed.
  line.collapseWhitespace();
  return DueParse{std::move(due), line.text()};
}

}  // namespace wrenfield::schedule
