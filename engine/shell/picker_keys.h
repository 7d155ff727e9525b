// engine/shell/picker_keys.h
//
// What a key press on the date picker's day grid does. Keys are named as the
// browser's KeyboardEvent.key names them ("ArrowLeft", "PageUp", " " for
// Space). Escape closes whatever modifiers are held; any other key with Ctrl,
// Alt or Meta held is left to others. A move that would leave the days a
// date text can name (0000-01-01 to 9999-12-31) does nothing.
//
//   pickerKeyAction(2025-01-31, {.key = "PageDown"});  // move to 2025-02-28
//
// Pure function.
#pragma once

#include <string_view>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::shell {

struct KeyPress {
  std::string_view key;
  bool ctrlKey = false;
  bool altKey = false;
  bool metaKey = false;
};

enum class PickerAction { kNone, kClose, kMove, kSelect };

struct PickerKeyOutcome {
  PickerAction action = PickerAction::kNone;
  schedule::CivilDate date;  // the day to move to or to select
  friend bool operator==(const PickerKeyOutcome&, const PickerKeyOutcome&) = default;
};

// Escape: close. ArrowLeft/ArrowRight: the day before/after; ArrowUp/
// ArrowDown: 7 days earlier/later; PageUp/PageDown: one month earlier/later,
// the day clamped; Home/End: the Monday/Sunday of the focused day's week;
// Enter or Space: select the focused day. Anything else: nothing.
PickerKeyOutcome pickerKeyAction(const schedule::CivilDate& focusedDay, const KeyPress& press);

}  // namespace wrenfield::shell
