// engine/schedule/due_label.cc
#include "engine/schedule/due_label.h"

#include "engine/schedule/due_words.h"
#include "engine/schedule/repeat_presets.h"

namespace wrenfield::schedule {
namespace {

std::string dayLabel(std::string_view dateText, const CivilDate& today) {
  const std::optional<int64_t> day = dayNumberOfDateText(dateText);
  if (!day) return std::string(dateText);
  // Subtracting day numbers makes month and year ends need no special case: 2026-01-01 seen from
  // 2025-12-31 is 1 ahead, "Tomorrow". Past days come out negative and fall through to the dated
  // forms.
  const int64_t ahead = *day - dayNumber(today);
  if (ahead == 0) return "Today";
  if (ahead == 1) return "Tomorrow";
  const CivilDate date = fromDayNumber(*day);
  const std::string dayAndMonth = std::to_string(date.day) + " " + std::string(monthShortName(date.month));
  // The calendar year decides, not the distance: on 2025-12-30, six days ahead is already "5 Jan
  // 2026", without a weekday.
  if (date.year == today.year) return std::string(weekdayShortName(weekdayOf(*day))) + ", " + dayAndMonth;
  return dayAndMonth + " " + std::to_string(date.year);
}

}  // namespace

std::string formatDueLabel(const std::optional<Due>& due, const CivilDate& today) {
  if (!due) return "No date";
  std::string label = dayLabel(due->date, today);
  if (due->time) {
    label += ' ' + *due->time;
    // Nested under the start time, so an end time without a start is not shown.
    if (due->endTime) label += '-' + *due->endTime;
  }
  if (due->recurrence) {
    const RepeatPreset* preset = findPreset(due->recurrence);
    label += " \xC2\xB7 ";  // " · "
    label += preset ? std::string(preset->label) : "Custom repeat";
  }
  return label;
}

}  // namespace wrenfield::schedule
