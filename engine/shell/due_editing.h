// engine/shell/due_editing.h
//
// The time edits of a due value, made by the date picker and the task
// editor: setting or removing the start time and the end time. The date and
// the rule are kept as they are (recurrence.h changes those). Refusals carry
// the message the user sees:
//   "Invalid time \"25:00\""                  a time that is not HH:MM 00:00-23:59
//   "End time needs a start time"
//   "End time must be after the start time"
//
//   setDueTime(due 09:00-10:30, "10:00", today);  // due 10:00-11:30
//
// Pure functions.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"

namespace wrenfield::shell {

// The due with its time set (or removed, for none). A time on no due makes a
// due dated `today` with that time and no rule; no time on no due is no due.
// A range keeps its length when the start moves, unless its end would reach
// 24:00, in which case the end is dropped; removing the time removes the end.
Result<std::optional<schedule::Due>> setDueTime(const std::optional<schedule::Due>& due,
                                                std::optional<std::string_view> time, const schedule::CivilDate& today);

// The due with its end time set (or removed, for none). Refused when the end
// is not a valid time, the due has no time, or the end is not after it.
Result<schedule::Due> setDueEndTime(const schedule::Due& due, std::optional<std::string_view> endTime);

}  // namespace wrenfield::shell
