/*
 * Checks the repeat choices, the matching of a rule to one of them, and the quick dates. The
 * presets and the quick dates are each flattened into one string, so a change in number, order,
 * label or JSON member order fails a single comparison. Matching is tested from the other side:
 * JSON rules are parsed and given to presetOf, which answers with a preset's id or with custom.
 * The tests pass no state to one another.
 */
#include "engine/schedule/repeat_presets.h"

#include <gtest/gtest.h>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/schedule/quick_dates.h"

namespace wrenfield::schedule {
namespace {

TEST(RepeatPresets, AreTheFivePickerChoices) {
  std::string listed;
  for (const RepeatPreset& preset : repeatPresets())
    listed += std::string(preset.id) + " " + std::string(preset.label) + " " +
              (preset.rule ? json::stringify(*preset.rule) : "null") + "\n";
  EXPECT_EQ(
      listed,
      "none None null\n"
      "day Every day {\"unit\":\"day\",\"interval\":1,\"fromCompletion\":false}\n"
      "weekday Every weekday {\"unit\":\"weekday\",\"interval\":1,\"weekdays\":[1,2,3,4,5],\"fromCompletion\":false}\n"
      "week Every week {\"unit\":\"week\",\"interval\":1,\"fromCompletion\":false}\n"
      "month Every month {\"unit\":\"month\",\"interval\":1,\"fromCompletion\":false}\n");
}

TEST(PresetOf, MatchesOnlyTheRulesThePresetsMake) {
  struct Case {
    std::string_view rule, want;
  };
  // Most rows miss a preset by one detail. Absent, null and empty weekday lists match alike, but a
  // text in place of the list, a reversed list or a missing interval gives custom.
  constexpr Case kCases[] = {
      {R"({"unit":"day","interval":1,"fromCompletion":false})", "day"},
      {R"({"unit":"day","interval":1})", "day"},
      {R"({"unit":"day","interval":1,"weekdays":null,"dayOfMonth":null})", "day"},
      {R"({"unit":"day","interval":1,"weekdays":[]})", "day"},
      {R"({"unit":"day","interval":1,"fromCompletion":true})", "custom"},
      {R"({"unit":"day","interval":2})", "custom"},
      {R"({"unit":"day"})", "custom"},
      {R"({"unit":"day","interval":1,"dayOfMonth":3})", "custom"},
      {R"({"unit":"day","interval":1,"weekdays":"x"})", "custom"},
      {R"({"unit":"weekday","interval":1,"weekdays":[1,2,3,4,5]})", "weekday"},
      {R"({"unit":"weekday","interval":1,"weekdays":[5,4,3,2,1]})", "custom"},
      {R"({"unit":"weekday","interval":1})", "custom"},
      {R"({"unit":"week","interval":1,"weekdays":[1]})", "custom"},
      {R"({"unit":"week","interval":2})", "custom"},
      {R"({"unit":"month","interval":1,"dayOfMonth":15,"fromCompletion":false})", "month"},
      {R"({"unit":"year","interval":1})", "custom"},
      {R"({})", "custom"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(presetOf(json::parseJson(c.rule).value()), c.want);
  }
  // No rule at all is a choice of its own, unlike the empty object above, which is a rule that
  // matches nothing.
  EXPECT_EQ(presetOf(std::nullopt), "none");
}

TEST(QuickDates, AreTodayTomorrowAndTheNextMonday) {
  const auto show = [](const CivilDate& today) {
    std::string listed;
    for (const QuickDate& quick : quickDates(today))
      listed += std::string(quick.id) + " " + formatCalendarDate(quick.date) + "; ";
    return listed;
  };
  EXPECT_EQ(show({2025, 3, 12}), "today 2025-03-12; tomorrow 2025-03-13; next-week 2025-03-17; ");
  // Today is itself a Monday here, so the third date lies a full week ahead instead of repeating
  // today.
  EXPECT_EQ(show({2025, 3, 17}), "today 2025-03-17; tomorrow 2025-03-18; next-week 2025-03-24; ");
  // Both later dates have to cross into the new year.
  EXPECT_EQ(show({2025, 12, 31}), "today 2025-12-31; tomorrow 2026-01-01; next-week 2026-01-05; ");
}

}  // namespace
}  // namespace wrenfield::schedule
