// engine/schedule/calendar_date.h
//
// Calendar arithmetic on whole days counted from 1970-01-01 in the proleptic
// Gregorian calendar. No time zone takes part, so no daylight-saving change
// can move a date. Weekday 0 is Sunday; months are 1..12.
//
//   CivilDate d = *parseCalendarDate("2025-03-12");
//   weekdayOf(dayNumber(d));                  // 3, a Wednesday
//   formatCalendarDate(fromDayNumber(dayNumber(d) + 1));  // "2025-03-13"
//
// Pure functions; safe to call from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::schedule {

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..daysInMonth(year, month)
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

bool isLeapYear(int64_t year);
// REQUIRES: 1 <= month <= 12.
int daysInMonth(int64_t year, int month);

// Days from 1970-01-01 to the date. Month and day outside their ranges are
// carried the way a calendar normalises them (month 13 is January of the
// next year, day 0 the last day of the previous month), so a stored date that
// only has the right form, such as 2025-13-45, still names one day.
int64_t dayNumber(int64_t year, int64_t month, int64_t day);
inline int64_t dayNumber(const CivilDate& date) { return dayNumber(date.year, date.month, date.day); }
CivilDate fromDayNumber(int64_t days);
// 0 = Sunday … 6 = Saturday.
int weekdayOf(int64_t days);

// A real calendar date written YYYY-MM-DD (four, two and two digits).
std::optional<CivilDate> parseCalendarDate(std::string_view text);
// Any text of the form NNNN-NN-NN, the calendar not checked: the form a
// stored due date is guaranteed to have. Its day number follows dayNumber's
// carrying rules.
std::optional<int64_t> dayNumberOfDateText(std::string_view text);
// YYYY-MM-DD. REQUIRES: 0 <= date.year <= 9999.
std::string formatCalendarDate(const CivilDate& date);
// The first and last days that formatCalendarDate can write: 0000-01-01 and
// 9999-12-31. A computed date outside them has no YYYY-MM-DD text.
inline constexpr int64_t kFirstWritableDay = -719528;
inline constexpr int64_t kLastWritableDay = 2932896;
inline bool isWritableDay(int64_t days) { return days >= kFirstWritableDay && days <= kLastWritableDay; }

// The same day `months` months later (or earlier; years carry), clamped to
// the length of the target month: 2025-01-31 + 1 month is 2025-02-28.
CivilDate addMonthsClamped(const CivilDate& date, int64_t months);

}  // namespace wrenfield::schedule
