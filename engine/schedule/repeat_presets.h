// engine/schedule/repeat_presets.h
//
// The five repeat choices the date picker offers, and which of them a rule
// is. Each preset's rule is what parseRecurrencePhrase makes of its phrase:
//
//   none     "None"           no rule
//   day      "Every day"      every day
//   weekday  "Every weekday"  every weekday (weekdays 1-5)
//   week     "Every week"     every week
//   month    "Every month"    every month (no dayOfMonth)
//
// Built once on first use; immutable after that.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "engine/json/json.h"

namespace wrenfield::schedule {

struct RepeatPreset {
  std::string_view id;
  std::string_view label;
  std::optional<json::Json> rule;
};

// In the order above.
std::span<const RepeatPreset> repeatPresets();

// The preset a rule is: no rule is "none"; otherwise the first preset with
// the same unit, interval and fromCompletion, the same weekday list (absent
// or null counts as empty) and, unless the unit is month, the same
// dayOfMonth. So "every 15th" is the preset month, while "every monday",
// "every 2 weeks" and any "every!" rule are none of them: nullptr.
// The rule is read as viewRecurrence reads it (a missing fromCompletion is
// false).
const RepeatPreset* findPreset(const std::optional<json::Json>& rule);

// findPreset's id, or "custom".
std::string_view presetOf(const std::optional<json::Json>& rule);

}  // namespace wrenfield::schedule
