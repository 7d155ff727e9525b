// engine/shell/picker_keys_test.cc
#include "engine/shell/picker_keys.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenfield::shell {
namespace {

using schedule::CivilDate;

// The outcome as text: "none", "close", "move 2025-03-13", "select 2025-03-12".
std::string outcome(CivilDate focused, KeyPress press) {
  // Turning the outcome into text lets a table row state action and day in one string.
  const PickerKeyOutcome result = pickerKeyAction(focused, press);
  switch (result.action) {
    case PickerAction::kNone: return "none";
    case PickerAction::kClose: return "close";
    case PickerAction::kMove: return "move " + schedule::formatCalendarDate(result.date);
    case PickerAction::kSelect: return "select " + schedule::formatCalendarDate(result.date);
  }
  // Reached only by a value that is none of the enumerators. Without a default label, a compiler
  // can warn when a new action is missing from the switch.
  return "?";
}

// The focused day lies in the middle of a week and a month, so each key shows its plain step with
// no clamping. Home goes back two days to Monday the 10th, and End goes forward four to Sunday the
// 16th.
TEST(PickerKeyAction, MovesSelectsAndCloses) {
  const CivilDate wednesday{2025, 3, 12};
  struct Case { KeyPress press; const char* want; };
  // The modifier cases use keys that act when pressed alone, so "none" there comes from the
  // modifier; Escape is the exception. "arrowleft" shows that key names are compared with their
  // letter case.
  const Case cases[] = {
      {{.key = "ArrowLeft"}, "move 2025-03-11"},   {{.key = "ArrowRight"}, "move 2025-03-13"},
      {{.key = "ArrowUp"}, "move 2025-03-05"},     {{.key = "ArrowDown"}, "move 2025-03-19"},
      {{.key = "PageUp"}, "move 2025-02-12"},      {{.key = "PageDown"}, "move 2025-04-12"},
      {{.key = "Home"}, "move 2025-03-10"},        {{.key = "End"}, "move 2025-03-16"},
      {{.key = "Enter"}, "select 2025-03-12"},     {{.key = " "}, "select 2025-03-12"},
      {{.key = "Escape"}, "close"},                {{.key = "Escape", .ctrlKey = true}, "close"},
      {{.key = "ArrowLeft", .ctrlKey = true}, "none"}, {{.key = "Enter", .altKey = true}, "none"},
      {{.key = "PageDown", .metaKey = true}, "none"},  {{.key = "Tab"}, "none"},
      {{.key = "a"}, "none"},                      {{.key = "arrowleft"}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.press.key));
    EXPECT_EQ(outcome(wednesday, c.press), c.want);
  }
}

TEST(PickerKeyAction, EdgesOfMonthsWeeksAndTheCalendar) {
  // February 2025 has 28 days, so the 31st is clamped whether it is reached from January or from
  // March.
  EXPECT_EQ(outcome({2025, 1, 31}, {.key = "PageDown"}), "move 2025-02-28");
  EXPECT_EQ(outcome({2025, 3, 31}, {.key = "PageUp"}), "move 2025-02-28");
  // Going back from January has to change the year too.
  EXPECT_EQ(outcome({2025, 1, 15}, {.key = "PageUp"}), "move 2024-12-15");
  EXPECT_EQ(outcome({2025, 3, 16}, {.key = "Home"}), "move 2025-03-10");  // a Sunday ends its week
  EXPECT_EQ(outcome({2025, 3, 16}, {.key = "End"}), "move 2025-03-16");
  EXPECT_EQ(outcome({2025, 3, 10}, {.key = "Home"}), "move 2025-03-10");
  EXPECT_EQ(outcome({9999, 12, 31}, {.key = "ArrowRight"}), "none");
  // A month on is 1 January 10000, and such a move is dropped, not shortened to the last day
  // allowed.
  EXPECT_EQ(outcome({9999, 12, 1}, {.key = "PageDown"}), "none");
  EXPECT_EQ(outcome({0, 1, 1}, {.key = "Home"}), "none");  // a Saturday: its Monday is in year -1
  // The week's Monday is out of range, yet its Sunday is not: only the day moved to is tested.
  EXPECT_EQ(outcome({0, 1, 1}, {.key = "End"}), "move 0000-01-02");
}

}  // namespace
}  // namespace wrenfield::shell
