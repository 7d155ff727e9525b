// engine/schedule/parse_recurrence.h
//
// Reads the repeat phrase of a typed line: "every", or "every!" for a rule
// counted from completion, then white space and one of
//
//   weekday                  unit weekday, weekdays [1,2,3,4,5]
//   day | week | month       that unit
//   N day(s)|week(s)|month(s) that unit, interval N (N >= 1, no upper bound)
//   a weekday word           unit week, weekdays [that weekday]
//   Nst | Nnd | Nrd | Nth    unit month, dayOfMonth N (1 <= N <= 31)
//
// with interval 1 unless given. "everyday" and "every 2 weekdays" are no
// phrases; the whole phrase must stand alone (phrase_scanner.h). A number
// too large for a double (over 308 digits) names no interval, so that
// phrase stays in the text.
//
//   parseRecurrencePhrase("Pay rent every! 2 weeks  now")
//   // {unit week, interval 2, fromCompletion true}, rest "Pay rent now"
//
// Pure functions; linear in the length of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/schedule/due.h"
#include "engine/schedule/working_text.h"

namespace wrenfield::schedule {

struct RecurrenceParse {
  json::Json recurrence;  // made by makeRecurrence
  std::string rest;       // the text around the phrase, white space collapsed, trimmed
};

// The first phrase that yields a rule, or none when the text has none.
std::optional<RecurrenceParse> parseRecurrencePhrase(std::string_view text);

// The same on a line being parsed: the phrase is taken and, when one was,
// the line's white space collapsed.
std::optional<RecurrenceFields> takeRecurrencePhrase(WorkingText& line);

}  // namespace wrenfield::schedule
