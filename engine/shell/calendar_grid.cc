// engine/shell/calendar_grid.cc
#include "engine/shell/calendar_grid.h"

namespace wrenfield::shell {

using schedule::dayNumber;
using schedule::fromDayNumber;

// Adding 6 before the remainder counts days since Monday, so a Saturday (6) goes back 12 % 7 = 5
// days.
int64_t mondayOfWeek(int64_t day) {
  // Weekday 1 is Monday; Sunday (0) ends the week that began six days before.
  return day - (schedule::weekdayOf(day) + 6) % kDaysPerWeek;
}

std::optional<CalendarGrid> calendarGrid(int64_t year, int month) {
  if (month < 1 || month > 12 || year < 0 || year > 9999) return std::nullopt;
  // March 2025 starts on a Saturday, so `first` is 24 February and `last`, 41 days on, is 6 April.
  const int64_t first = mondayOfWeek(dayNumber(year, month, 1));
  const int64_t last = first + kGridWeeks * kDaysPerWeek - 1;
  // The days are consecutive, so testing both ends covers every cell. The year test above is not
  // enough: the grid of January 0000 begins in year -1.
  if (!schedule::isWritableDay(first) || !schedule::isWritableDay(last)) return std::nullopt;

  CalendarGrid grid;
  int64_t day = first;
  for (auto& week : grid) {
    for (CalendarCell& cell : week) {
      cell.date = fromDayNumber(day++);
      cell.inMonth = cell.date.month == month;
    }
  }
  return grid;
}

}  // namespace wrenfield::shell
