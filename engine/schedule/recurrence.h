// engine/schedule/recurrence.h
//
// Repeat rules: whether a rule may be advanced, the next occurrence when a
// repeating task is completed, and the two picker edits that change a due
// value's rule or date.
//
// Rules are read leniently through viewRecurrence (due.h), because rules from
// other devices may lack fields; every operation that keeps "the same rule"
// hands the stored object back unchanged, except where it re-anchors a
// monthly rule's dayOfMonth. Dates are calendar days (calendar_date.h); no
// time of day or time zone takes part.
//
//   Due due{.date = "2025-03-10", .recurrence = makeRecurrence({.unit = "week", .weekdays = {{1}}})};
//   nextDue(due, *parseCalendarDate("2025-03-12"))->date;  // "2025-03-17"
//
// Pure functions; the cost of each is independent of the interval and of how
// far apart the dates lie.
#pragma once

#include <optional>

#include "engine/json/json.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule {

// Whether a task with this rule repeats when completed: interval a whole
// number 1..10000; for units "weekday" and "week" a weekdays member, when
// present, is a non-empty list of whole numbers 0..6; a dayOfMonth, when
// present, is a whole number 1..31. The unit and fromCompletion are not
// examined. Anything that is not an object is invalid.
bool isValidRecurrence(const json::Json& rule);

// The due value after completing the task on `completionDate`: the next
// occurrence's date with the same time, end time and rule. A due without a
// rule comes back unchanged. None when the rule cannot be advanced: it fails
// isValidRecurrence, the stored date lacks the form NNNN-NN-NN, or the next
// occurrence would lie after 9999-12-31, which no due date can hold. The
// caller then completes the task like any other.
std::optional<Due> nextDue(const Due& due, const CivilDate& completionDate);

// A repeat choice applied to a due value. No rule removes the due's rule (no
// due stays none). Otherwise the due keeps its date, time and end time (no
// due becomes one dated `today` without a time) and takes the rule; a
// monthly rule without a dayOfMonth is anchored on the day of that date.
std::optional<Due> setDueRecurrence(const std::optional<Due>& due, const std::optional<json::Json>& rule,
                                    const CivilDate& today);

// The due value moved to `date`, keeping the time (none when there was no
// due), the end time and the rule; a monthly rule's dayOfMonth becomes the
// day of the new date. Weekday lists are left as they are.
Due setDueDate(const std::optional<Due>& due, const CivilDate& date);

}  // namespace wrenfield::schedule
