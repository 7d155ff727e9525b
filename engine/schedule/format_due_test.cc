/*
 * Checks the two texts made from a due value, the editable one and the label shown to the user,
 * against exact strings. Recurrence rules are written as JSON literals and parsed by a small
 * helper, so a row can leave out a field, put it out of range or give it the wrong type. The
 * fixture's dueOn wraps dates, times and rules into due values. Labels are measured from one fixed
 * day, which keeps the results independent of the clock.
 */
#include "engine/schedule/format_due.h"

#include <gtest/gtest.h>

#include "engine/json/json_parse.h"
#include "engine/schedule/due_fixture.h"
#include "engine/schedule/due_label.h"

namespace wrenfield::schedule {
namespace {

constexpr CivilDate kWednesday{2025, 3, 12};

// Takes the value without looking at ok(), so each literal must be valid JSON.
json::Json rule(std::string_view text) { return json::parseJson(text).value(); }

using testing::dueOn;

// Shared by the due-text and label tests, so a change here reaches both.
const json::Json kWeekdays = rule(R"({"unit":"weekday","interval":1,"weekdays":[1,2,3,4,5],"fromCompletion":false})");

TEST(FormatDueText, JoinsDateTimeAndPhrase) {
  EXPECT_EQ(formatDueText(std::nullopt), "");
  EXPECT_EQ(formatDueText(dueOn("2025-03-13")), "2025-03-13");
  EXPECT_EQ(formatDueText(dueOn("2025-03-13", "09:00")), "2025-03-13 09:00");
  // Every part at once: weekdays [1] gives "monday", and fromCompletion gives the "!" after
  // "every".
  EXPECT_EQ(formatDueText(dueOn("2025-03-13", "09:00", "10:00",
                                rule(R"({"unit":"week","interval":1,"weekdays":[1],"fromCompletion":true})"))),
            "2025-03-13 09:00-10:00 every! monday");
  EXPECT_EQ(formatDueText(dueOn("2025-03-13", std::nullopt, std::nullopt, kWeekdays)), "2025-03-13 every weekday");
}

TEST(FormatRecurrencePhrase, WritesThePhraseThatReadsBack) {
  struct Case {
    std::string_view rule;
    // An owning string, because one row joins "every 15" and 299 zeros at run time; a view of that
    // temporary would dangle.
    std::string want;
  };
  // The rows with weekday 7 and day 45 sit outside the accepted ranges and fall back to the bare
  // unit. 1e21 is where number text switches to an exponent. In the last row each field has the
  // wrong type and reads as if missing.
  const Case kCases[] = {
      {R"({"unit":"weekday","interval":3,"weekdays":[1],"fromCompletion":true})", "every! weekday"},
      {R"({"unit":"week","interval":1,"weekdays":[0]})", "every sunday"},
      {R"({"unit":"week","interval":1,"weekdays":[1,3]})", "every week"},
      {R"({"unit":"week","interval":2,"weekdays":[1]})", "every 2 weeks"},
      {R"({"unit":"week","interval":1,"weekdays":[7]})", "every week"},
      {R"({"unit":"month","interval":1,"dayOfMonth":22})", "every 22nd"},
      {R"({"unit":"month","interval":3,"dayOfMonth":22})", "every 3 months"},
      {R"({"unit":"month","interval":1,"dayOfMonth":45})", "every month"},
      {R"({"unit":"day","interval":1})", "every day"},
      {R"({"unit":"day","interval":20000})", "every 20000 days"},
      {R"({"unit":"day","interval":1e21})", "every 1000000000000000000000 days"},
      {R"({"unit":"day","interval":1.5e300})", "every 15" + std::string(299, '0') + " days"},
      {R"({"unit":"day","interval":2.5})", "every 2.5 days"},
      {R"({"unit":"year","interval":2})", "every 2 years"},
      {R"({})", "every day"},
      {R"({"unit":7,"interval":"2","fromCompletion":"yes"})", "every day"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(formatRecurrencePhrase(rule(c.rule)), c.want);
  }
}

TEST(Ordinal, PicksTheEnglishSuffix) {
  // Zero and -1 pin the "th" fallback; 1012 shows that the last two digits decide, not the last
  // one.
  const std::pair<int64_t, std::string_view> kCases[] = {
      {1, "1st"},     {2, "2nd"},     {3, "3rd"},       {4, "4th"},   {11, "11th"}, {12, "12th"},
      {13, "13th"},   {21, "21st"},   {22, "22nd"},     {23, "23rd"}, {31, "31st"}, {0, "0th"},
      {101, "101st"}, {111, "111th"}, {1012, "1012th"}, {-1, "-1th"},
  };
  for (const auto& [n, want] : kCases) EXPECT_EQ(ordinal(n), want);
}

TEST(FormatDueLabel, NamesTheDayTimeAndRepeat) {
  struct Case {
    Due due;
    std::string_view want;
  };
  // A date in another year than kWednesday's shows its year and drops the weekday. "2025-02-30"
  // runs two days past the 28 of February and reads as 2 March. A weekly rule on one Monday gets
  // the label "Custom repeat", though its editable phrase names the day.
  const Case kCases[] = {
      {dueOn("2025-03-13", "09:00", "10:30", kWeekdays), "Tomorrow 09:00-10:30 · Every weekday"},
      {dueOn("2025-03-12", "17:00"), "Today 17:00"},
      {dueOn("2025-03-14"), "Fri, 14 Mar"},
      {dueOn("2026-01-05"), "5 Jan 2026"},
      {dueOn("2025-03-11"), "Tue, 11 Mar"},
      {dueOn("2024-12-31"), "31 Dec 2024"},
      {dueOn("2025-02-30"), "Sun, 2 Mar"},
      {dueOn("2025-03-20", std::nullopt, std::nullopt,
             rule(R"({"unit":"week","interval":1,"weekdays":[1],"fromCompletion":false})")),
       "Thu, 20 Mar · Custom repeat"},
      {dueOn("2025-03-15", std::nullopt, std::nullopt,
             rule(R"({"unit":"month","interval":1,"dayOfMonth":15,"fromCompletion":false})")),
       "Sat, 15 Mar · Every month"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(formatDueLabel(c.due, kWednesday), c.want);
  }
  // Stands apart from the table because Case holds a plain Due, which cannot be absent.
  EXPECT_EQ(formatDueLabel(std::nullopt, kWednesday), "No date");
}

}  // namespace
}  // namespace wrenfield::schedule
