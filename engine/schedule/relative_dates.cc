// engine/schedule/relative_dates.cc
#include "engine/schedule/relative_dates.h"

#include "engine/schedule/calendar_date.h"

namespace wrenfield::schedule {

int64_t nextWeekdayAfter(int64_t day, int weekday) {
  // Adding 7 keeps the remainder non-negative: from Wednesday (3) to Monday (1), -2 + 7 gives 5
  // days.
  const int ahead = (weekday - weekdayOf(day) + 7) % 7;
  return day + (ahead == 0 ? 7 : ahead);
}

}  // namespace wrenfield::schedule
