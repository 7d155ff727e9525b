// engine/schedule/format_due.h
//
// A due value written back as text the due language reads: the Due field's
// editable text. For every due value that parseDue makes,
// parseDueField(formatDueText(due)) gives the same value back, member for
// member. Rules that only other devices make lose detail: several weekdays,
// or a weekday with an interval above 1, print as "every week" or "every 2
// weeks", and a dayOfMonth with an interval above 1 is not shown.
// Pure functions.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/json.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule {

// "2025-03-13 09:00-10:00 every! monday": the date, the time or time range,
// the rule's phrase, each when present; "" for no due.
std::string formatDueText(const std::optional<Due>& due);

// "every" ("every!" when counted from completion) and then: "weekday" for
// unit weekday; the weekday's name for a weekly rule on one weekday; the
// day's ordinal for a monthly rule with a day ("every 15th"); the unit when
// the interval is 1; else the interval and the unit with an "s" ("every 2
// weeks"). Read leniently (viewRecurrence): a missing unit reads as "day",
// a missing interval as 1; a weekday that is no whole number 0..6 or a
// dayOfMonth that is none 1..31 is not shown. A whole interval is written in plain digits,
// however large, so that it reads back.
std::string formatRecurrencePhrase(const json::Json& rule);

// "1st", "2nd", "3rd", "4th", "11th", "12th", "13th", "21st", …
std::string ordinal(int64_t n);

}  // namespace wrenfield::schedule
