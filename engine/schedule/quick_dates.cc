// engine/schedule/quick_dates.cc
#include "engine/schedule/quick_dates.h"

#include "engine/schedule/relative_dates.h"

namespace wrenfield::schedule {

std::array<QuickDate, 3> quickDates(const CivilDate& today) {
  // Day numbers carry across month ends. On a Sunday the last two dates coincide; on a Monday
  // "next-week" is seven days ahead.
  const int64_t day = dayNumber(today);
  return {{
      {"today", today},
      {"tomorrow", fromDayNumber(day + 1)},
      {"next-week", fromDayNumber(nextWeekdayAfter(day, kMonday))},
  }};
}

}  // namespace wrenfield::schedule
