/*
 * Tables of typed lines pin down what parseDue, parseRecurrencePhrase and parseDueField read and
 * what they leave. The parseDue tables pass through show, which puts the due value and the rest
 * into one string, so a phrase read wrongly and a phrase left behind both fail the same
 * comparison. "Today" is a fixed constant, never the clock, so expected dates can be worked out by
 * hand. Rules are compared as JSON text, which also checks key order and which fields are left
 * out. The last test feeds long repetitive lines through the whole parse.
 */
#include "engine/schedule/parse_due.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/json/json_stringify.h"
#include "engine/schedule/due_field.h"
#include "engine/schedule/format_due.h"
#include "engine/schedule/parse_recurrence.h"

namespace wrenfield::schedule {
namespace {

// The tables count from this day. Being a Wednesday it separates two readings: "wed" means a week
// later, the 19th, while "every weekday" starts on the 12th itself.
constexpr CivilDate kWednesday{2025, 3, 12};
// A day outside Monday to Friday, so "every weekday" has to move on, here two days to Monday the
// 17th.
constexpr CivilDate kSaturday{2025, 3, 15};

// "<due as text> | <rest>", "-" for no due.
std::string show(const DueParse& parsed) {
  // Without the "-" a missing due would print as an empty text, as formatDueText gives for none.
  return (parsed.due ? formatDueText(parsed.due) : "-") + " | " + parsed.rest;
}

struct Case {
  std::string_view text;
  std::string_view want;
};

TEST(ParseDue, ReadsDates) {
  // A month and day without a year mean the next such day, today included: "mar 12" stays in 2025
  // and "mar 5" moves to 2026. "feb 29" then points at 2026, which has no such day, and names
  // nothing. An impossible date is passed over and the search goes on, so "apr 31 may 2" gives May
  // 2. Once a date is taken, a second one stays in the rest.
  constexpr Case kCases[] = {
      {"2025-03-20", "2025-03-20 | "},
      {"2025-02-30", "- | 2025-02-30"},
      {"2025-03-20 tomorrow", "2025-03-20 | tomorrow"},
      {"2025-02-30 tomorrow", "2025-03-13 | 2025-02-30"},
      {"x2025-03-20 #2025-03-20 2025-03-201", "- | x2025-03-20 #2025-03-20 2025-03-201"},
      {"mar 5", "2026-03-05 | "},
      {"mar 12", "2025-03-12 | "},
      {"March 20th", "2025-03-20 | "},
      {"sept  3rd!", "2025-09-03 | !"},
      {"mar 123", "- | mar 123"},
      {"mar 1stx", "- | mar 1stx"},
      {"12 mar", "- | 12 mar"},
      {"feb 29", "- | feb 29"},
      {"apr 31 may 2", "2025-05-02 | apr 31"},
      {"today", "2025-03-12 | "},
      {"Tomorrow", "2025-03-13 | "},
      {"next week", "2025-03-17 | "},
      {"next  WEEK", "2025-03-17 | "},
      {"wed", "2025-03-19 | "},
      {"fri", "2025-03-14 | "},
      {"next monday", "2025-03-17 | next"},
      {"fri tomorrow", "2025-03-14 | tomorrow"},
      {"tomorrows todays #today", "- | tomorrows todays #today"},
      {"weds", "- | weds"},
  };
  for (const Case& c : kCases) {
    // The cases share one EXPECT line, so the trace is what tells which typed text failed.
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(parseDue(c.text, kWednesday)), c.want);
  }
}

// The year is chosen first and the day checked after: from 2024-03-01 the next February is in
// 2025, so the phrase names nothing rather than jumping ahead to 2028.
TEST(ParseDue, ReadsFebruaryTheTwentyNinthOnlyInTheYearItFallsIn) {
  EXPECT_EQ(show(parseDue("feb 29", {2024, 1, 10})), "2024-02-29 | ");
  EXPECT_EQ(show(parseDue("feb 29", {2024, 3, 1})), "- | feb 29");
  // Typed after February of the year before a leap year, it names the leap day.
  EXPECT_EQ(show(parseDue("feb 29", {2027, 3, 2})), "2028-02-29 | ");
}

TEST(ParseDue, ReadsTimes) {
  // An end before its start makes no range: "5pm-9am" keeps 5pm and leaves "-9am", and "11-1pm"
  // gives up the 11 and reads 1pm alone. "10pm-12am" is taken whole, but the due keeps just its
  // start. A bare hour is no end after a complete start, hence "-10" stays, while "10:00" is
  // taken. One space may stand before "am", not two. In "10:5pm" the colon is no word byte, so
  // "5pm" stands alone.
  constexpr Case kCases[] = {
      {"9-10", "- | 9-10"},
      {"9-10am", "2025-03-12 09:00-10:00 | "},
      {"9am-5pm", "2025-03-12 09:00-17:00 | "},
      {"9 am – 5 PM", "2025-03-12 09:00-17:00 | "},
      {"at 9:30 - 11:15", "2025-03-12 09:30-11:15 | "},
      {"10pm-12am", "2025-03-12 22:00 | "},
      {"11-1pm", "2025-03-12 13:00 | 11-"},
      {"23:00-24:00", "2025-03-12 23:00 | -24:00"},
      {"9:30-10", "2025-03-12 09:30 | -10"},
      {"5pm-9am", "2025-03-12 17:00 | -9am"},
      {"12am", "2025-03-12 00:00 | "},
      {"12pm", "2025-03-12 12:00 | "},
      {"0am 25:00 13pm 9:60", "- | 0am 25:00 13pm 9:60"},
      {"9 am", "2025-03-12 09:00 | "},
      {"9  am", "- | 9 am"},
      {"at 9", "- | at 9"},
      {"Meet at 5pm", "2025-03-12 17:00 | Meet"},
      {"Meet AT 17:45", "2025-03-12 17:45 | Meet"},
      {"cat 5pm", "2025-03-12 17:00 | cat"},
      {"9:30 and 5pm", "2025-03-12 09:30 | and 5pm"},
      {"123pm 5pmx 10:5pm", "2025-03-12 17:00 | 123pm 5pmx 10:"},
      {"9-10 amx", "- | 9-10 amx"},
      {"9am-10 ,", "2025-03-12 09:00 | -10 ,"},
      {"9am-10:00 ,", "2025-03-12 09:00-10:00 | ,"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(parseDue(c.text, kWednesday)), c.want);
  }
}

TEST(ParseDue, ReadsRulesAndTheDatesTheyGive) {
  // A date in the text wins over the one the rule would give, as in "every 2 months mar 20". In
  // "every every day" the first word has no form after it, so the scan moves on and the second
  // starts the phrase.
  constexpr Case kCases[] = {
      {"Standup every weekday 9:30", "2025-03-12 09:30 every weekday | Standup"},
      {"every wednesday", "2025-03-19 every wednesday | "},
      {"Pay rent every 1st", "2025-04-01 every 1st | Pay rent"},
      {"every 15th", "2025-03-15 every 15th | "},
      {"every 31st", "2025-03-31 every 31st | "},
      {"every month", "2025-03-12 every 12th | "},
      {"every 2 months mar 20", "2025-03-20 every 2 months | "},
      {"every! 3 days", "2025-03-12 every! 3 days | "},
      {"every 0 days", "- | every 0 days"},
      {"every 32nd", "- | every 32nd"},
      {"everyday", "- | everyday"},
      {"every 2 weekdays", "- | every 2 weekdays"},
      {"every !day", "- | every !day"},
      {"every every day", "2025-03-12 every day | every"},
      // The rule's rest has its white space collapsed before the time is read.
      {"every day 9  am", "2025-03-12 09:00 every day | "},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(parseDue(c.text, kWednesday)), c.want);
  }
  EXPECT_EQ(show(parseDue("Standup every weekday 9:30", kSaturday)), "2025-03-17 09:30 every weekday | Standup");
}

// The clamp moves the date, not the rule, which still prints "every 31st". On January 31 the 30th
// has passed, so the date goes to February and is cut to the 28th. From December 6 the 5th falls
// in the next year.
TEST(ParseDue, MonthlyRulesClampToTheMonth) {
  EXPECT_EQ(show(parseDue("every 31st", {2025, 4, 10})), "2025-04-30 every 31st | ");
  EXPECT_EQ(show(parseDue("every 30th", {2025, 1, 31})), "2025-02-28 every 30th | ");
  EXPECT_EQ(show(parseDue("every 5th", {2025, 12, 6})), "2026-01-05 every 5th | ");
}

// "tomorrow" would be the first day of year 10000, and so would "jan 1", already past in 9999.
// Both stay in the text, and the scan still reaches "today".
TEST(ParseDue, NamesNoDateBeyondTheLastWritableDay) {
  constexpr CivilDate kLastDay{9999, 12, 31};
  EXPECT_EQ(show(parseDue("tomorrow", kLastDay)), "- | tomorrow");
  EXPECT_EQ(show(parseDue("jan 1 today", kLastDay)), "9999-12-31 | jan 1");
}

TEST(ParseRecurrencePhrase, MakesRulesInTheirOneShape) {
  // Fields that don't apply are absent from the JSON, while interval and fromCompletion are
  // written in each case. Leading zeros are dropped, so "007" gives 7, and a no-break space
  // separates as well as a plain one.
  constexpr Case kCases[] = {
      {"every weekday", R"({"unit":"weekday","interval":1,"weekdays":[1,2,3,4,5],"fromCompletion":false})"},
      {"EVERY Week", R"({"unit":"week","interval":1,"fromCompletion":false})"},
      {"every month", R"({"unit":"month","interval":1,"fromCompletion":false})"},
      {"every 3 days", R"({"unit":"day","interval":3,"fromCompletion":false})"},
      {"every 007\u00a0Weeks", R"({"unit":"week","interval":7,"fromCompletion":false})"},
      {"every! tue", R"({"unit":"week","interval":1,"weekdays":[2],"fromCompletion":true})"},
      {"every 15th", R"({"unit":"month","interval":1,"dayOfMonth":15,"fromCompletion":false})"},
      {"every 20000 days", R"({"unit":"day","interval":20000,"fromCompletion":false})"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::optional<RecurrenceParse> parsed = parseRecurrencePhrase(c.text);
    // An assertion rather than an expectation, because the next line reads through the optional.
    ASSERT_TRUE(parsed);
    EXPECT_EQ(json::stringify(parsed->recurrence), c.want);
  }
}

TEST(ParseRecurrencePhrase, JoinsTheRestAndFindsNothingElsewhere) {
  std::optional<RecurrenceParse> parsed = parseRecurrencePhrase("  Pay\trent every! 2 weeks   now \u3000");
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->rest, "Pay rent now");
  // Each text breaks one rule: "#every day" and "xevery week" don't stand alone at the front,
  // "every day5" doesn't at the back, "every" has no form after it, and 32 and 0 are out of range.
  for (std::string_view text : {"", "everyday", "every", "every 2 weekdays", "#every day", "every day5", "every 32nd",
                                "every 0 weeks", "xevery week"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(parseRecurrencePhrase(text));
  }
  // A number beyond a double's range names no interval.
  EXPECT_FALSE(parseRecurrencePhrase("every " + std::string(400, '9') + " days"));
}

// The field must be used up by due phrases: in "next monday" the day is read, but the leftover
// "next" turns the whole input into an error. Blank input, "none" and "no date" succeed with no
// due. "no  date" with two spaces is not that phrase, and the message quotes it collapsed.
TEST(ParseDueField, AcceptsOnlyDuePhrases) {
  constexpr Case kCases[] = {
      {"", "none"},
      {" \t ", "none"},
      {"none", "none"},
      {"No Date", "none"},
      {" tomorrow 9am ", "2025-03-13 09:00"},
      {"next monday", "Could not understand \"next\""},
      {"soon", "Could not understand \"soon\""},
      {"tomorrow  soon  ", "Could not understand \"soon\""},
      {"no  date", "Could not understand \"no date\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    const Result<std::optional<Due>> due = parseDueField(c.text, kWednesday);
    // Three outcomes share one string: the message of a failure, "none" for a success that holds
    // no due, and otherwise the due's text.
    EXPECT_EQ(!due.ok() ? due.message() : *due ? formatDueText(*due) : "none", c.want);
  }
}

// No time limit is asserted; the cost shows in how long the test runs, and the size check confirms
// that the rest never outgrows its line.
TEST(ParseDue, StaysLinearOnPathologicalLines) {
  // Runs that a scan re-reading them from every start would crawl through.
  const std::string digits(10000, '7');
  std::string everies;
  for (int i = 0; i < 3000; ++i) everies += "every ";
  std::string ranges;
  for (int i = 0; i < 2000; ++i) ranges += "9:30-";
  const std::string spaces = "at" + std::string(10000, ' ') + "9" + std::string(10000, ' ') + "-";
  for (const std::string& text : {digits, everies + "day", ranges, spaces}) {
    const DueParse parsed = parseDue(text, kWednesday);
    EXPECT_LE(parsed.rest.size(), text.size());
  }
  // Of the 3000 repeats the last is the one followed by "day", so the scan must get past all the
  // others to find the rule.
  EXPECT_EQ(formatDueText(parseDue(everies + "day", kWednesday).due), "2025-03-12 every day");
}

}  // namespace
}  // namespace wrenfield::schedule
