// engine/schedule/date_phrases.h
//
// The date of a typed line. Three forms, tried in this order; once a form
// yields a date the later ones are not tried, so in "2025-03-20 tomorrow"
// the word tomorrow stays in the text:
//
//   1. 2025-03-20             a real calendar date
//   2. mar 20, march 20th     month word, white space, a 1-2 digit day and
//                             an optional st/nd/rd/th: this year, or next
//                             year when the month and day come before
//                             today's; then it must be a real date, so
//                             "feb 29" in a year before no leap year is none
//   3. today, tomorrow,       whichever word occurs first; next week is the
//      next week, a weekday   next Monday after today, a weekday word the
//                             next such day after today (a week ahead on
//                             its own weekday)
//
// "12 mar" is no date, and the "next" of "next monday" stays in the text.
// A date past 9999-12-31, which no due can hold, is none.
// Pure functions; linear in the length of the text.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/working_text.h"

namespace wrenfield::schedule {

// Takes the date phrase from the line and answers its day number.
std::optional<int64_t> takeDatePhrase(WorkingText& line, const CivilDate& today);

}  // namespace wrenfield::schedule
