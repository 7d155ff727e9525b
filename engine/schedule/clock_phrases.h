// engine/schedule/clock_phrases.h
//
// The time of day of a typed line: a range ("9am-5pm", "at 9:30 – 11",
// "10pm-12am") or, when the line holds no range, a single time ("5pm",
// "at 9 am", "17:30").
//
// Each side of a range is an hour of 1-2 digits, optional ":" and two-digit
// minutes, at most one white-space character and an optional am/pm; the
// sides are joined by "-" or "–" with any white space around it, and an
// optional "at" may lead. A range counts when its start has minutes or an
// am/pm of its own or the end has an am/pm, and the end has minutes or an
// am/pm: "9-10" is none, "9-10am" is 09:00-10:00 (the start takes the end's
// am/pm). A range that ends at 12am gives its start alone; any other end
// must be later than the start. A single time needs an am/pm or minutes:
// "at 9" is none.
//
// Hours with am/pm are 1..12 (12am is 00:00), without it 0..23; minutes are
// 00..59. A time that breaks these names nothing and stays in the text.
// Pure functions; linear in the length of the text.
#pragma once

#include <optional>
#include <string>

#include "engine/schedule/working_text.h"

namespace wrenfield::schedule {

// Minutes after midnight.
struct ClockTimes {
  int start;
  std::optional<int> end;  // only for a range
};

// Takes the first range that yields times, else the first single time.
std::optional<ClockTimes> takeClockPhrase(WorkingText& line);

}  // namespace wrenfield::schedule
