// engine/schedule/repeat_presets.cc
#include "engine/schedule/repeat_presets.h"

#include <vector>

#include "engine/schedule/due.h"
#include "engine/schedule/parse_recurrence.h"

namespace wrenfield::schedule {
namespace {

std::vector<RepeatPreset> buildPresets() {
  struct Row {
    std::string_view id, label, phrase;
  };
  // The row without a phrase must stay first: findPreset returns the front entry for a missing
  // rule and skips it when matching.
  constexpr Row kRows[] = {
      {"none", "None", ""},
      {"day", "Every day", "every day"},
      {"weekday", "Every weekday", "every weekday"},
      {"week", "Every week", "every week"},
      {"month", "Every month", "every month"},
  };
  std::vector<RepeatPreset> presets;
  for (const Row& row : kRows) {
    std::optional<json::Json> rule;
    // The parse result is dereferenced unchecked, so each non-empty phrase in the table has to be
    // one the parser accepts.
    if (!row.phrase.empty()) rule = parseRecurrencePhrase(row.phrase)->recurrence;
    presets.push_back({row.id, row.label, std::move(rule)});
  }
  return presets;
}

// An absent list is empty; a list that holds anything but numbers matches none.
std::optional<std::vector<double>> weekdayList(const RecurrenceView& view) {
  // An empty list and std::nullopt mean different things here: the first can equal a preset's
  // absent list, the second makes sameRule fail.
  if (!view.weekdaysPresent) return std::vector<double>{};
  return view.weekdays;
}

bool sameRule(const RecurrenceView& rule, const RecurrenceView& preset) {
  if (rule.unit != preset.unit || !rule.interval || rule.interval != preset.interval ||
      rule.fromCompletion != preset.fromCompletion)
    return false;
  // Lists compare in order, so [5,4,3,2,1] is not the weekday preset's [1,2,3,4,5].
  const std::optional<std::vector<double>> weekdays = weekdayList(rule);
  if (!weekdays || *weekdays != *weekdayList(preset)) return false;
  // A monthly rule gains a dayOfMonth once it is set on a due, so the day must not count or the
  // month choice would no longer be recognised.
  if (rule.unit == "month") return true;
  return rule.dayOfMonthPresent == preset.dayOfMonthPresent && rule.dayOfMonth == preset.dayOfMonth;
}

}  // namespace

std::span<const RepeatPreset> repeatPresets() {
  static const std::vector<RepeatPreset> presets = buildPresets();
  return presets;
}

const RepeatPreset* findPreset(const std::optional<json::Json>& rule) {
  const std::span<const RepeatPreset> presets = repeatPresets();
  if (!rule) return &presets.front();
  const RecurrenceView view = viewRecurrence(*rule);
  // The first entry holds no rule to dereference, hence the start at index 1. The returned pointer
  // stays valid because it points into the static list.
  for (const RepeatPreset& preset : presets.subspan(1))
    if (sameRule(view, viewRecurrence(*preset.rule))) return &preset;
  return nullptr;
}

std::string_view presetOf(const std::optional<json::Json>& rule) {
  const RepeatPreset* preset = findPreset(rule);
  return preset ? preset->id : "custom";
}

}  // namespace wrenfield::schedule
