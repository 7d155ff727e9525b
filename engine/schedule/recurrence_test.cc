// engine/schedule/recurrence_test.cc
#include "engine/schedule/recurrence.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::schedule {
namespace {

using json::Json;

// 2025-03-10 is a Monday, 2025-03-12 a Wednesday, 2025-03-14 a Friday.
Json rule(std::string_view text) { return *json::parseJson(text); }
// The parse result is dereferenced unchecked, so a test may pass only text that parseCalendarDate
// accepts.
CivilDate date(std::string_view text) { return *parseCalendarDate(text); }

// The optional arguments run rule, time, end time, so a due with a time but no rule has to pass
// std::nullopt in second place.
Due dueOn(std::string date, std::optional<Json> rule = std::nullopt, std::optional<std::string> time = std::nullopt,
          std::optional<std::string> endTime = std::nullopt) {
  Due due;
  due.date = std::move(date);
  due.time = std::move(time);
  due.endTime = std::move(endTime);
  due.recurrence = std::move(rule);
  return due;
}

// The next due date as text, or "none" when the rule is not advanced.
std::string nextDate(std::string_view ruleText, std::string_view dueDate, std::string_view completion) {
  // Only the rule and the completion day are parsed here. The due date goes in as raw text, which
  // lets rows hand nextDue a date such as 2025-13-45 that names no real day.
  const std::optional<Due> next = nextDue(dueOn(std::string(dueDate), rule(ruleText)), date(completion));
  return next ? next->date : "none";
}

// The shared rules spell out fromCompletion as false; several rows below leave it out and expect
// the same anchored behaviour.
constexpr std::string_view kDaily = R"({"unit":"day","interval":1,"fromCompletion":false})";
constexpr std::string_view kEveryTwoWeeks = R"({"unit":"week","interval":2,"fromCompletion":false})";
constexpr std::string_view kMondays = R"({"unit":"week","interval":1,"weekdays":[1],"fromCompletion":false})";
constexpr std::string_view kWeekdays =
    R"({"unit":"weekday","interval":1,"weekdays":[1,2,3,4,5],"fromCompletion":false})";
// A day that short months lack, to show that the rule keeps 31 while the computed date is clamped.
constexpr std::string_view kOn31st = R"({"unit":"month","interval":1,"dayOfMonth":31,"fromCompletion":false})";
constexpr std::string_view kOn30th = R"({"unit":"month","interval":1,"dayOfMonth":30,"fromCompletion":false})";
// Without a dayOfMonth the step takes its day from the due date, so a due once clamped to 28
// February goes on to 28 March and not to the 31st.
constexpr std::string_view kMonthly = R"({"unit":"month","interval":1,"fromCompletion":false})";

// All members are views of string literals, which is what lets the tables be constexpr.
struct NextCase {
  std::string_view rule, due, completion, want;
};

// One step is taken from the due date. If it lands on or after the completion day it is the
// answer; if it lands earlier, the answer is the first occurrence strictly after completion. So a
// daily task done on 12 March moves to the 12th when due on the 11th, but to the 13th when due on
// the 10th.
TEST(NextDue, AnchoredRulesFollowTheScheduleOfTheDueDate) {
  // Some rows need working out. With weekdays [3,0] a Wednesday due goes to the Sunday four days
  // later, and the interval of 5 plays no part. For 2025-13-45, month 13 is January 2026 and its
  // day 45 is 14 February, so one daily step gives 15 February.
  constexpr NextCase kCases[] = {
      // An occurrence on the completion day stands; a past one is skipped.
      {kDaily, "2025-03-11", "2025-03-12", "2025-03-12"},
      {kDaily, "2025-03-10", "2025-03-12", "2025-03-13"},
      {kDaily, "2025-03-12", "2025-03-12", "2025-03-13"},
      {kDaily, "2025-03-15", "2025-03-12", "2025-03-16"},
      {kEveryTwoWeeks, "2025-03-03", "2025-03-12", "2025-03-17"},
      {kEveryTwoWeeks, "2025-03-03", "2025-03-20", "2025-03-31"},
      {kMondays, "2025-03-10", "2025-03-12", "2025-03-17"},
      {kMondays, "2025-03-10", "2025-03-18", "2025-03-24"},
      {kWeekdays, "2025-03-14", "2025-03-14", "2025-03-17"},
      {kWeekdays, "2025-03-14", "2025-03-12", "2025-03-17"},
      // The day clamps to the month and comes back; without a day it drifts.
      {kOn31st, "2025-01-31", "2025-01-31", "2025-02-28"},
      {kOn31st, "2025-02-28", "2025-02-28", "2025-03-31"},
      {kMonthly, "2025-02-28", "2025-02-28", "2025-03-28"},
      {kOn30th, "2025-01-30", "2025-04-02", "2025-04-30"},
      {R"({"unit":"month","interval":3,"dayOfMonth":15})", "2024-11-15", "2025-06-20", "2025-08-15"},
      {R"({"unit":"month","interval":12,"dayOfMonth":29})", "2024-02-29", "2025-03-01", "2026-02-28"},
      // Absent fields take their defaults; an unknown unit steps like days.
      {R"({"unit":"weekday","interval":1})", "2025-03-14", "2025-03-14", "2025-03-17"},
      {R"({"unit":"week","interval":1,"weekdays":null})", "2025-03-12", "2025-03-12", "2025-03-19"},
      {R"({"unit":"fortnight","interval":3})", "2025-03-10", "2025-03-12", "2025-03-13"},
      {R"({"interval":2,"weekdays":"x"})", "2025-03-10", "2025-03-10", "2025-03-12"},
      {R"({"unit":"week","interval":5,"weekdays":[3,0]})", "2025-03-12", "2025-03-12", "2025-03-16"},
      // A stored date of the right form but no real day is read by carrying.
      {kDaily, "2025-13-45", "2025-03-12", "2026-02-15"},
  };
  for (const NextCase& c : kCases) {
    // Rules recur across the rows, so the trace needs both dates as well to tell which one failed.
    SCOPED_TRACE(std::string(c.rule) + " due " + std::string(c.due) + " done " + std::string(c.completion));
    EXPECT_EQ(nextDate(c.rule, c.due, c.completion), c.want);
  }
}

// The count starts at the completion day even when the due date is later. The result lies after
// that day: a Monday rule completed on Monday 10 March gives the 17th. A month rule moves on a
// whole month before it picks the day, so 15 January with day 31 gives 28 February, not 31
// January.
TEST(NextDue, RulesFromCompletionCountFromTheCompletionDay) {
  constexpr NextCase kCases[] = {
      {R"({"unit":"day","interval":3,"fromCompletion":true})", "2025-01-01", "2025-03-12", "2025-03-15"},
      {R"({"unit":"week","interval":1,"weekdays":[1],"fromCompletion":true})", "2025-03-03", "2025-03-10",
       "2025-03-17"},
      {R"({"unit":"month","interval":1,"dayOfMonth":31,"fromCompletion":true})", "2025-01-31", "2025-01-15",
       "2025-02-28"},
      {R"({"unit":"month","interval":2,"fromCompletion":true})", "2025-01-05", "2024-12-31", "2025-02-28"},
      {R"({"unit":"week","interval":1,"fromCompletion":true})", "2024-07-01", "2025-03-12", "2025-03-19"},
      {R"({"unit":"week","interval":1,"fromCompletion":true})", "2026-01-01", "2025-03-12", "2025-03-19"},
      {R"({"unit":"weekday","interval":9,"fromCompletion":true})", "2025-03-01", "2025-03-14", "2025-03-17"},
  };
  for (const NextCase& c : kCases) {
    // The due date is left out of the trace because it must not matter: the two plain weekly rows,
    // due in 2024 and in 2026, expect the same day.
    SCOPED_TRACE(std::string(c.rule) + " done " + std::string(c.completion));
    EXPECT_EQ(nextDate(c.rule, c.due, c.completion), c.want);
  }
}

TEST(NextDue, KeepsTimesAndTheRuleAsStored) {
  // Unknown members and an unusual member order survive untouched.
  const Json stored = rule(R"({"fromCompletion":false,"interval":1,"unit":"day","note":{"x":[1]}})");
  const Due ranged = dueOn("2025-03-12", stored, "09:00", "10:30");
  // Whole dues are compared, so anything besides the date that changed on the way would fail here.
  EXPECT_EQ(nextDue(ranged, date("2025-03-12")),
            dueOn("2025-03-13", stored, "09:00", "10:30"));

  const Due timed = dueOn("2025-03-12", stored, "09:00");
  // A missing end time has to stay missing and not turn into an empty text.
  EXPECT_EQ(nextDue(timed, date("2025-03-12"))->endTime, std::nullopt);

  // A due without a rule comes back unchanged, even when completed later. That differs from
  // std::nullopt, which stands for a rule or date that cannot be advanced.
  const Due unruled = dueOn("2025-03-12", std::nullopt, "09:00");
  EXPECT_EQ(nextDue(unruled, date("2025-03-20")), unruled);
}

// Each text goes through both isValidRecurrence and nextDue, which have to agree: what the first
// rejects, the second must not advance.
TEST(NextDue, RulesThatCannotBeAdvancedGiveNone) {
  for (std::string_view invalid : {
           R"({"unit":"day","interval":0})", R"({"unit":"day","interval":20000})",
           R"({"unit":"day","interval":1.5})", R"({"unit":"day","interval":"2"})", R"({"unit":"day"})",
           R"({"unit":"week","interval":1,"weekdays":[]})", R"({"unit":"weekday","interval":1,"weekdays":[7]})",
           R"({"unit":"week","interval":1,"weekdays":[1.5]})", R"({"unit":"week","interval":1,"weekdays":["1"]})",
           R"({"unit":"weekday","interval":1,"weekdays":"mon"})", R"({"unit":"month","interval":1,"dayOfMonth":32})",
           R"({"unit":"month","interval":1,"dayOfMonth":0})", R"({"unit":"day","interval":1,"dayOfMonth":"1"})",
           R"([1])", R"("every day")"}) {
    SCOPED_TRACE(invalid);
    EXPECT_FALSE(isValidRecurrence(rule(invalid)));
    EXPECT_EQ(nextDate(invalid, "2025-03-12", "2025-03-12"), "none");
  }
  // Only "weekday" and "week" rules have their weekdays examined; null is absent.
  for (std::string_view valid : {R"({"unit":"day","interval":10000,"weekdays":[]})",
                                 R"({"unit":"week","interval":1,"weekdays":null,"dayOfMonth":null})",
                                 R"({"unit":"year","interval":1,"weekdays":[9],"fromCompletion":"yes"})"}) {
    // The accepted interval of 10000 and the rejected 20000 above bracket the upper limit. The
    // year rule passes although its weekday list holds 9.
    EXPECT_TRUE(isValidRecurrence(rule(valid))) << valid;
  }
  // The rule is valid here, so the slashes in the date alone cause the missing result.
  const Due formless = dueOn("2025/03/12", rule(kDaily));
  EXPECT_EQ(nextDue(formless, date("2025-03-12")), std::nullopt);
}

// Dates are written with four-digit years, so a step past 9999-12-31 has no result. From March
// 2025, 10000 months are 833 years and 4 months, which gives July 2858; the same step from March
// 9200 would pass the year 10000.
TEST(NextDue, ADateAfterTheLastWritableDayGivesNone) {
  // The row with a step of seven months starts from 0000-00-00, which carries back to 30 November
  // of the year before 0000. From there 17143 steps, or 120001 months, end exactly in December
  // 9999.
  constexpr NextCase kCases[] = {
      {kDaily, "9999-12-30", "9999-12-30", "9999-12-31"},
      {kDaily, "9999-12-31", "9999-12-31", "none"},
      {R"({"unit":"month","interval":10000,"dayOfMonth":31})", "9200-03-12", "9200-03-12", "none"},
      {R"({"unit":"month","interval":10000,"dayOfMonth":31})", "2025-03-12", "2025-03-12", "2858-07-31"},
      {R"({"unit":"month","interval":10000,"fromCompletion":true})", "2025-03-12", "9200-01-01", "none"},
      {R"({"unit":"week","interval":10000})", "9999-99-99", "2025-03-12", "none"},
      {kWeekdays, "9999-12-31", "9999-12-31", "none"},
      // Far-apart dates and the largest step take no longer than near ones.
      {R"({"unit":"week","interval":10000})", "0000-00-00", "9999-12-31", "none"},
      {R"({"unit":"month","interval":7,"dayOfMonth":31})", "0000-00-00", "9999-11-01", "9999-12-31"},
      {R"({"unit":"day","interval":9999})", "0000-01-01", "9999-12-31", "none"},
      {R"({"unit":"day","interval":3})", "0000-01-01", "9999-12-28", "9999-12-29"},
  };
  for (const NextCase& c : kCases) {
    SCOPED_TRACE(std::string(c.rule) + " due " + std::string(c.due) + " done " + std::string(c.completion));
    EXPECT_EQ(nextDate(c.rule, c.due, c.completion), c.want);
  }
}

// A due that exists keeps its date and times whichever rule is set or removed; today serves only
// when a rule is chosen and there is no due yet.
TEST(SetDueRecurrence, AppliesOrRemovesARepeatChoice) {
  const CivilDate today = date("2025-03-12");
  const Json daily = rule(kDaily);
  EXPECT_EQ(setDueRecurrence(std::nullopt, std::nullopt, today), std::nullopt);
  EXPECT_EQ(setDueRecurrence(std::nullopt, daily, today),
            dueOn("2025-03-12", daily));

  // The due date differs from today, so a result that wrongly took today's date would show.
  const Due ranged = dueOn("2025-04-02", rule(kMondays), "09:00", "10:30");
  EXPECT_EQ(setDueRecurrence(ranged, std::nullopt, today),
            dueOn("2025-04-02", std::nullopt, "09:00", "10:30"));
  EXPECT_EQ(setDueRecurrence(ranged, daily, today),
            dueOn("2025-04-02", daily, "09:00", "10:30"));
}

// The missing day is filled from the due date, or from today when there is no due.
TEST(SetDueRecurrence, AnchorsAMonthlyRuleWithoutADay) {
  const CivilDate today = date("2025-03-12");
  // The "Every month" preset reads afterwards exactly like a parsed monthly rule.
  const Due onThe31st = *setDueRecurrence(dueOn("2025-03-31"), rule(kMonthly), today);
  // Comparing the text rather than the values also checks where the new member goes: dayOfMonth
  // has to stand before fromCompletion, as makeRecurrence writes it.
  EXPECT_EQ(json::stringify(*onThe31st.recurrence),
            json::stringify(makeRecurrence({.unit = "month", .interval = 1, .weekdays = std::nullopt, .dayOfMonth = 31,
                                            .fromCompletion = false})));
  // The filled-in day is not fixed for good: moving the due to 15 April changes it from 31 to 15.
  EXPECT_EQ(setDueDate(onThe31st, date("2025-04-15")).recurrence->find("dayOfMonth")->asNumber(), 15);

  EXPECT_EQ(json::stringify(*setDueRecurrence(std::nullopt, rule(kMonthly), today)->recurrence),
            R"({"unit":"month","interval":1,"dayOfMonth":12,"fromCompletion":false})");
  // A day already set stays; null counts as absent and is filled where it stands.
  EXPECT_EQ(setDueRecurrence(dueOn("2025-03-31"), rule(kOn30th), today)->recurrence, rule(kOn30th));
  // The due date carries to 14 February 2026, hence day 14. The null member is replaced in place,
  // so it stays first, and no fromCompletion is added.
  EXPECT_EQ(json::stringify(*setDueRecurrence(dueOn("2025-13-45"),
                                              rule(R"({"dayOfMonth":null,"unit":"month","interval":2})"), today)
                                 ->recurrence),
            R"({"dayOfMonth":14,"unit":"month","interval":2})");
}

// A weekly rule names its own days, so a Monday rule stays a Monday rule when its due is moved to
// a Wednesday.
TEST(SetDueDate, MovesTheDateAndReanchorsOnlyMonthlyRules) {
  const Json everyBangMonday = rule(R"({"unit":"week","interval":1,"weekdays":[1],"fromCompletion":true})");
  const Due custom = dueOn("2025-03-10", everyBangMonday, "09:00", "10:00");
  EXPECT_EQ(setDueDate(custom, date("2025-03-12")),
            dueOn("2025-03-12", everyBangMonday, "09:00", "10:00"));
  EXPECT_EQ(setDueDate(std::nullopt, date("2025-03-17")), dueOn("2025-03-17"));

  const Due monthly = dueOn("2025-01-31", rule(R"({"unit":"month","interval":2,"dayOfMonth":31})"));
  // Moving the date by hand rewrites day 31 to 28. nextDue, by contrast, returns the rule as
  // stored, so a due it clamps to 28 February can return to the 31st.
  EXPECT_EQ(json::stringify(*setDueDate(monthly, date("2025-02-28")).recurrence),
            R"({"unit":"month","interval":2,"dayOfMonth":28})");
}

}  // namespace
}  // namespace wrenfield::schedule
