// engine/schedule/due_label.h
//
// The short label of a due value for chips, the picker and summaries:
// "Tomorrow 09:00-10:30 · Every weekday", "Fri, 14 Mar", "5 Jan 2026".
// The names are fixed English ones whatever the system's language. Pure.
#pragma once

#include <optional>
#include <string>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule {

// "No date" for no due. Otherwise the day: "Today", "Tomorrow" (earlier
// days get no word), else weekday, day and month in today's year ("Tue, 11
// Mar") and day, month and year in another ("5 Jan 2026"); then a space and
// the time or time range when there is one; then " · " and the repeat
// preset's label, or "Custom repeat", when there is a rule.
// A stored date of the right form but no real day (2025-02-30) is shown as
// the day it counts as (2 Mar); one without that form is shown as it stands.
std::string formatDueLabel(const std::optional<Due>& due, const CivilDate& today);

}  // namespace wrenfield::schedule
