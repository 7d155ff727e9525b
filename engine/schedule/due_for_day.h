// engine/schedule/due_for_day.h
//
// The due of a task added under a day of the Upcoming view: the due phrases
// of the typed line (parseTaskInput, no projects) with their date replaced
// by the day, time, end time and rule as typed (a monthly rule keeps the
// day of the month its phrase gave); without a due phrase, the day alone.
// So a typed date never moves the task off the day it was added to.
//   dueForDay("Dentist tomorrow 4pm", 2025-03-20, today) → 2025-03-20 16:00
// Pure.
#pragma once

#include <string_view>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule {

// REQUIRES: today is no later than 9999-12-31.
Due dueForDay(std::string_view text, const CivilDate& day, const CivilDate& today);

}  // namespace wrenfield::schedule
