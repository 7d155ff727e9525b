// engine/shell/picker_labels.h
//
// The English names the date picker shows and announces, whatever the
// system's language: the month title ("March 2025"), the accessible name of
// a day button ("Wednesday 12 March 2025") and the weekday column headers,
// Monday first ("Mo" labelled "Monday" … "Su" labelled "Sunday").
//
// Pure functions over fixed tables.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::shell {

struct WeekdayHeader {
  std::string_view abbreviation;  // "Mo"
  std::string_view name;          // "Monday"
};

// The seven headers in grid order, Monday to Sunday.
std::span<const WeekdayHeader> pickerWeekdayHeaders();

// The full month name and the year: "March 2025". REQUIRES: 1 <= month <= 12.
std::string pickerMonthTitle(int64_t year, int month);

// The weekday, day without leading zero, month and year: "Wednesday 12 March 2025".
// REQUIRES: a real date.
std::string pickerDayLabel(const schedule::CivilDate& date);

}  // namespace wrenfield::shell
