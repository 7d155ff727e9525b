// engine/shell/picker_labels.cc
#include "engine/shell/picker_labels.h"

namespace wrenfield::shell {
namespace {

constexpr std::string_view kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};

// Grid order; weekday numbers count from Sunday, so Monday is 1 and Sunday 0.
constexpr WeekdayHeader kHeaders[] = {{"Mo", "Monday"}, {"Tu", "Tuesday"},  {"We", "Wednesday"}, {"Th", "Thursday"},
                                      {"Fr", "Friday"}, {"Sa", "Saturday"}, {"Su", "Sunday"}};

// Turns a Sunday-based number into a place in grid order: Monday 1 gives 7 % 7 = 0, Sunday 0 gives
// 6.
std::string_view weekdayName(int weekday) { return kHeaders[(weekday + 6) % 7].name; }

}  // namespace

// The span views a constant array with static storage, so it stays valid for the whole program.
std::span<const WeekdayHeader> pickerWeekdayHeaders() { return kHeaders; }

// `month` must be 1 to 12, as it indexes the name table directly. The year is not padded with
// zeros.
std::string pickerMonthTitle(int64_t year, int month) {
  return std::string(kMonthNames[month - 1]) + " " + std::to_string(year);
}

// The weekday is computed from the date: 2025-03-12 gives "Wednesday 12 March 2025".
std::string pickerDayLabel(const schedule::CivilDate& date) {
  return std::string(weekdayName(schedule::weekdayOf(schedule::dayNumber(date)))) + " " + std::to_string(date.day) +
         " " + pickerMonthTitle(date.year, date.month);
}

}  // namespace wrenfield::shell
