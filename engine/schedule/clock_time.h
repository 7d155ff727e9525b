// engine/schedule/clock_time.h
//
// Times of day as whole minutes from midnight, written HH:MM. The timeline
// runs to 1440 (24:00), a minute that no stored time can name: stored times
// end at 23:59.
//
//   minutesOfClockTime("09:07");  // 547
//   formatClockTime(1440);        // "24:00"
//
// Pure functions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::schedule {

// The minutes of an HH:MM text from 00:00 to 23:59; none for any other text.
std::optional<int> minutesOfClockTime(std::string_view text);

// HH:MM, 1440 written "24:00". REQUIRES: 0 <= minutes <= 1440.
std::string formatClockTime(int minutes);

}  // namespace wrenfield::schedule
