// engine/shell/picker_keys.cc
#include "engine/shell/picker_keys.h"

#include <cstdint>
#include <optional>

#include "engine/shell/calendar_grid.h"

namespace wrenfield::shell {
namespace {

using schedule::CivilDate;
using schedule::dayNumber;

// The day a movement key leads to; none for a key that does not move.
std::optional<int64_t> movedDay(const CivilDate& focused, std::string_view key) {
  // Steps of days and weeks work on the day number, so they cross month and year ends without
  // special cases.
  const int64_t day = dayNumber(focused);
  if (key == "ArrowLeft") return day - 1;
  if (key == "ArrowRight") return day + 1;
  if (key == "ArrowUp") return day - kDaysPerWeek;
  if (key == "ArrowDown") return day + kDaysPerWeek;
  // Months differ in length, so these go through the date. The day before clamping is not
  // remembered: 31 January, PageDown, PageUp ends on 28 January in 2025.
  if (key == "PageUp") return dayNumber(schedule::addMonthsClamped(focused, -1));
  if (key == "PageDown") return dayNumber(schedule::addMonthsClamped(focused, 1));
  if (key == "Home") return mondayOfWeek(day);
  if (key == "End") return mondayOfWeek(day) + kDaysPerWeek - 1;
  return std::nullopt;
}

}  // namespace

PickerKeyOutcome pickerKeyAction(const CivilDate& focusedDay, const KeyPress& press) {
  if (press.key == "Escape") return {PickerAction::kClose, focusedDay};
  // KeyPress has no field for Shift, so Shift alone blocks nothing.
  if (press.ctrlKey || press.altKey || press.metaKey) return {PickerAction::kNone, focusedDay};
  if (press.key == "Enter" || press.key == " ") return {PickerAction::kSelect, focusedDay};
  const std::optional<int64_t> moved = movedDay(focusedDay, press.key);
  // The target is tested while still a day number, before it becomes a date. Unmoved outcomes
  // carry the focused day, so `date` is filled in either way.
  if (!moved || !schedule::isWritableDay(*moved)) return {PickerAction::kNone, focusedDay};
  return {PickerAction::kMove, schedule::fromDayNumber(*moved)};
}

}  // namespace wrenfield::shell
