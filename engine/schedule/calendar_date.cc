// engine/schedule/calendar_date.cc
//
// Day numbers by the era-based civil-from-days method: exact for every year
// an int64 of days can reach, with no tables and no loops.
#include "engine/schedule/calendar_date.h"

#include <algorithm>

namespace wrenfield::schedule {
namespace {

// Floor division and modulo, for negative years and months.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// For a positive b the result lies in 0 to b - 1: floorMod(-1, 12) is 11, where % would give -1.
int64_t floorMod(int64_t a, int64_t b) { return a - floorDiv(a, b) * b; }

// Counts years from March, so a leap day falls at the end of its year and shifts no later month.
// For 1970-01-01 the year becomes 1969: era 4, year of era 369, day of year 306, day of era
// 135080, and 584388 + 135080 - 719468 = 0.
int64_t daysFromCivil(int64_t year, int64_t month, int64_t day) {
  year -= month <= 2;
  const int64_t era = floorDiv(year, 400);
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

bool allDigits(std::string_view text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

int digitsValue(std::string_view text) {
  int value = 0;
  for (char c : text) value = value * 10 + (c - '0');
  return value;
}

bool hasDateForm(std::string_view text) {
  // The length is tested first because the indexing after it needs ten bytes.
  return text.size() == 10 && text[4] == '-' && text[7] == '-' && allDigits(text.substr(0, 4)) &&
         allDigits(text.substr(5, 2)) && allDigits(text.substr(8, 2));
}

}  // namespace

bool isLeapYear(int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int64_t year, int month) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && isLeapYear(year) ? 29 : kLengths[month - 1];
}

int64_t dayNumber(int64_t year, int64_t month, int64_t day) {
  const int64_t carriedYear = year + floorDiv(month - 1, 12);
  // Month 0 gives floorMod(-1, 12) + 1 = 12, with the year carried back by one.
  const int64_t carriedMonth = floorMod(month - 1, 12) + 1;
  // The day is added to the first of the month rather than passed on, so any overrun rolls
  // forward: 2025-13-45 is 2026-01-01 plus 44 days, 2026-02-14.
  return daysFromCivil(carriedYear, carriedMonth, 1) + day - 1;
}

CivilDate fromDayNumber(int64_t days) {
  const int64_t shifted = days + 719468;
  const int64_t era = floorDiv(shifted, 146097);
  const int64_t dayOfEra = shifted - era * 146097;
  // The corrections remove leap days before dividing by 365. On the era's last day, 146096, the
  // final term lowers 146000 to 145999, which keeps the year at 399 instead of 400.
  const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t monthIndex = (5 * dayOfYear + 2) / 153;
  const int day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
  const int month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
  const int64_t year = yearOfEra + era * 400 + (month <= 2);
  return CivilDate{static_cast<int>(year), month, day};
}

// Day 0 was a Thursday, hence the 4; the floor modulo keeps earlier days in range, so day -1 gives
// 3.
int weekdayOf(int64_t days) { return static_cast<int>(floorMod(days + 4, 7)); }

std::optional<CivilDate> parseCalendarDate(std::string_view text) {
  if (!hasDateForm(text)) return std::nullopt;
  const CivilDate date{digitsValue(text.substr(0, 4)), digitsValue(text.substr(5, 2)), digitsValue(text.substr(8, 2))};
  // The month must be checked before daysInMonth, which uses it as a table index.
  if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > daysInMonth(date.year, date.month))
    return std::nullopt;
  return date;
}

std::optional<int64_t> dayNumberOfDateText(std::string_view text) {
  if (!hasDateForm(text)) return std::nullopt;
  return dayNumber(digitsValue(text.substr(0, 4)), digitsValue(text.substr(5, 2)), digitsValue(text.substr(8, 2)));
}

std::string formatCalendarDate(const CivilDate& date) {
  std::string text = "0000-00-00";
  auto put = [&text](std::size_t at, int value, int width) {
    // Fills digits from the right, leaving leading zeros: 3 in width 2 becomes "03".
    for (int i = width - 1; i >= 0; --i, value /= 10) text[at + i] = static_cast<char>('0' + value % 10);
  };
  put(0, date.year, 4);
  put(5, date.month, 2);
  put(8, date.day, 2);
  return text;
}

CivilDate addMonthsClamped(const CivilDate& date, int64_t months) {
  // Counts months from January of year 0, so years carry by themselves: 2025-01 less 13 is 24287,
  // which is year 2023, remainder 11, December.
  const int64_t index = int64_t{date.year} * 12 + (date.month - 1) + months;
  const int64_t year = floorDiv(index, 12);
  const int month = static_cast<int>(floorMod(index, 12)) + 1;
  // Uses the target year, so January 31 plus a month gives February 29 in 2024 and 28 in 2025.
  const int day = std::min(date.day, daysInMonth(year, month));
  return CivilDate{static_cast<int>(year), month, day};
}

}  // namespace wrenfield::schedule
