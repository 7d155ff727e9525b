// engine/schedule/quick_dates.h
//
// The date picker's three quick dates: "today", "tomorrow" and "next-week"
// (the next Monday after today, as the phrase "next week" names it). Pure.
#pragma once

#include <array>
#include <string_view>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::schedule {

struct QuickDate {
  std::string_view id;
  CivilDate date;
};

std::array<QuickDate, 3> quickDates(const CivilDate& today);

}  // namespace wrenfield::schedule
