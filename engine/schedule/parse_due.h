// engine/schedule/parse_due.h
//
// Reads the due phrases of a typed line: a repeat rule (parse_recurrence.h),
// a date (date_phrases.h) and a time or time range (clock_phrases.h), in
// that order, each kind taken once and where it first yields a value.
// A due value is a calendar date with an optional local time, never an
// instant; "today" is the caller's local date.
//
// When a rule but no date was found the rule gives the date: a weekday
// rule the first weekday from today on (today included), a rule from a
// weekday word the next such day after today, "every 15th" the 15th of this
// month or, when that has passed, of the next (clamped to the month's
// length), any other rule today. A time without a date is today's. A
// monthly rule without a day ("every month") takes the day of the date.
//
//   parseDue("Pay rent every 1st 9am", Wed 2025-03-12)
//   // due {2025-04-01, 09:00, {unit month, interval 1, dayOfMonth 1}}, rest "Pay rent"
//
// Pure functions; linear in the length of the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/working_text.h"

namespace wrenfield::schedule {

struct DueParse {
  std::optional<Due> due;  // none when the text names no date, rule or time
  std::string rest;        // the text without the phrases taken, white space collapsed, trimmed
};

// REQUIRES: today is no later than 9999-12-31 (dates past it cannot be
// written, so a phrase that would land there names nothing).
DueParse parseDue(std::string_view text, const CivilDate& today);

// The same on a line being parsed: takes the due phrases out of `line`,
// whose white space is left for the caller to collapse.
std::optional<Due> takeDuePhrases(WorkingText& line, const CivilDate& today);

}  // namespace wrenfield::schedule
