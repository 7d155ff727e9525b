// engine/schedule/relative_dates.h
//
// Days that the relative due phrases and the quick dates name, counted as
// day numbers (calendar_date.h). Stateless.
#pragma once

#include <cstdint>

namespace wrenfield::schedule {

inline constexpr int kMonday = 1;

// The first day after `day` that falls on `weekday` (0 = Sunday): one to
// seven days later, so a day's own weekday is a week ahead. "next week" is
// the next Monday: Monday +7, Tuesday +6, … Sunday +1.
int64_t nextWeekdayAfter(int64_t day, int weekday);

}  // namespace wrenfield::schedule
