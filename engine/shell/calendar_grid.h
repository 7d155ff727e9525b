// engine/shell/calendar_grid.h
//
// The month calendar of the date picker: six weeks of seven days, Monday
// first, starting with the Monday on or before the 1st of the month, so that
// every month fits and the grid never changes height.
//
//   calendarGrid(2025, 3)->front().front().date;  // 2025-02-24, outside March
//
// Pure functions.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::shell {

inline constexpr int kGridWeeks = 6;
inline constexpr int kDaysPerWeek = 7;

struct CalendarCell {
  schedule::CivilDate date;
  bool inMonth = false;  // whether the date lies in the month on show
  friend bool operator==(const CalendarCell&, const CalendarCell&) = default;
};
using CalendarGrid = std::array<std::array<CalendarCell, kDaysPerWeek>, kGridWeeks>;

// The grid of `month` (1..12) of `year`; none for a month out of range or
// one whose grid would hold a day before 0000-01-01 or after 9999-12-31
// (January 0000, December 9999), which no date text can name.
std::optional<CalendarGrid> calendarGrid(int64_t year, int month);

// The Monday of the Monday-to-Sunday week that holds `day` (a day number).
int64_t mondayOfWeek(int64_t day);

}  // namespace wrenfield::shell
