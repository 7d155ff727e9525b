// engine/schedule/due_for_day.cc
#include "engine/schedule/due_for_day.h"

#include "engine/schedule/parse_task_input.h"

namespace wrenfield::schedule {

Due dueForDay(std::string_view text, const CivilDate& day, const CivilDate& today) {
  // Only the due is kept from the parse. The fallback Due has an empty date, which the next line
  // fills.
  Due due = parseTaskInput(text, today, {}).due.value_or(Due{});
  due.date = formatCalendarDate(day);
  return due;
}

}  // namespace wrenfield::schedule
