/*
 * Runs the due-date calls by name with JSON text and compares the JSON text that comes back. Each
 * test gets a new session over a platform fixed at one hour east of UTC, so the current moment,
 * sent as an argument, turns into a local date that differs from the UTC one. Successful answers
 * arrive under "ok" and refused arguments under "error". The Due field is the exception, as its
 * own error is placed inside "ok". Most answers are compared in full, so the order of keys matters
 * as well as their values.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_table.h"

namespace wrenfield::api {
namespace {

// UTC+01:00, so that a moment late on the 11th in UTC is the 12th locally.
class OneHourEastPlatform : public Platform {
 public:
  // The clock can stand still at 0 because the calls that need the current moment get it as "now"
  // in their arguments.
  int64_t nowMs() override { return 0; }
  std::string newUuid() override { return "00000000-0000-4000-8000-000000000000"; }
  int collate(std::u16string_view a, std::u16string_view b) override { return a.compare(b); }
  // The offset is in minutes and ignores the moment asked about, so no daylight saving change can
  // affect the expected dates.
  int localOffsetMinutes(int64_t) override { return 60; }
};

// 2025-03-11T23:30:00Z: Wednesday 2025-03-12 00:30 locally.
constexpr std::string_view kNow = "1741735800000";

class DueLanguageCallsTest : public ::testing::Test {
 protected:
  std::string run(std::string_view name, const std::string& args) { return call(session_, name, args); }

  // The platform must be declared before the session: members are built in this order and
  // destroyed in reverse, and the session is constructed with the platform.
  OneHourEastPlatform platform_;
  Session session_{platform_};
};

TEST_F(DueLanguageCallsTest, ParsesALineAgainstTheLocalDate) {
  // The local day is 12 March, so the 1st of this month has passed and the due falls on 1 April.
  // Spans run from the first character to just past the last: "every 1st" starts after the nine
  // characters of "Pay rent " and covers 9 to 18. The first project has no id and is passed over,
  // so the second gives "p".
  EXPECT_EQ(run("parseTaskInput", R"({"text":"Pay rent every 1st 9am p1 #Home","now":)" + std::string(kNow) +
                                      R"(,"projects":[{"name":"Home"},{"id":"p","name":"Home","deleted":false}]})"),
            R"({"ok":{"title":"Pay rent","due":{"date":"2025-04-01","time":"09:00","recurrence":{"unit":"month",)"
            R"("interval":1,"dayOfMonth":1,"fromCompletion":false}},"priority":1,"projectId":"p","spans":[)"
            R"({"kind":"recurrence","start":9,"end":18},{"kind":"time","start":19,"end":22},)"
            R"({"kind":"priority","start":23,"end":25},{"kind":"project","start":26,"end":31}]}})");
  // "Tomorrow" counts from the local 12 March and gives the 13th; counting from the UTC date would
  // give the 12th.
  EXPECT_EQ(run("parseDue", R"({"text":"Buy milk tomorrow","now":)" + std::string(kNow) + "}"),
            R"({"ok":{"due":{"date":"2025-03-13","time":null,"recurrence":null},"rest":"Buy milk"}})");
  // The exclamation mark makes the rule count from completion, and the words on both sides of the
  // phrase are joined again as "x y".
  EXPECT_EQ(run("parseRecurrencePhrase", R"({"text":"x every! tue y"})"),
            R"({"ok":{"recurrence":{"unit":"week","interval":1,"weekdays":[2],"fromCompletion":true},"rest":"x y"}})");
  EXPECT_EQ(run("parseRecurrencePhrase", R"({"text":"everyday"})"), R"({"ok":null})");
}

TEST_F(DueLanguageCallsTest, AnswersTheDueFieldsErrorAsItsResult) {
  const std::string now = std::string(kNow);
  // An unreadable entry is still a successful call, so the error sits inside "ok".
  EXPECT_EQ(run("parseDueField", R"({"text":"next monday","now":)" + now + "}"),
            R"({"ok":{"error":"Could not understand \"next\""}})");
  // "none" clears the due, which differs from an entry that could not be understood.
  EXPECT_EQ(run("parseDueField", R"({"text":"none","now":)" + now + "}"), R"({"ok":{"due":null}})");
  // A time range without a date takes the local day of "now".
  EXPECT_EQ(run("parseDueField", R"({"text":"9am-5pm","now":)" + now + "}"),
            R"({"ok":{"due":{"date":"2025-03-12","time":"09:00","endTime":"17:00","recurrence":null}}})");
}

TEST_F(DueLanguageCallsTest, WritesDuesBackAndAnswersThePickersLists) {
  // One due with a time range and a repeat serves both the text and the label. The text spells the
  // repeat out as "every weekday", while the label shows it as "Custom repeat".
  const std::string due =
      R"({"date":"2025-03-13","time":"09:00","endTime":"10:30","recurrence":{"unit":"weekday","interval":1}})";
  EXPECT_EQ(run("formatDueText", R"({"due":)" + due + "}"), R"({"ok":"2025-03-13 09:00-10:30 every weekday"})");
  EXPECT_EQ(run("formatDueText", R"({"due":null})"), R"({"ok":""})");
  EXPECT_EQ(run("formatDueLabel", R"({"due":)" + due + R"(,"today":"2025-03-12"})"),
            R"({"ok":"Tomorrow 09:00-10:30 · Custom repeat"})");
  EXPECT_EQ(run("formatRecurrencePhrase", R"({"rule":{"unit":"week","interval":2}})"), R"({"ok":"every 2 weeks"})");
  EXPECT_EQ(run("ordinal", R"({"n":22})"), R"({"ok":"22nd"})");
  EXPECT_EQ(run("presetOf", R"({"rule":null})"), R"({"ok":"none"})");
  // The preset is recognised by the kind of rule, and the 15th as day of the month does not
  // prevent the match.
  EXPECT_EQ(run("presetOf", R"({"rule":{"unit":"month","interval":1,"dayOfMonth":15,"fromCompletion":false}})"),
            R"({"ok":"month"})");
  // 12 March 2025 is a Wednesday, and "next-week" is the Monday after it, five days ahead and not
  // seven.
  EXPECT_EQ(run("quickDates", R"({"today":"2025-03-12"})"),
            R"({"ok":[{"id":"today","date":"2025-03-12"},{"id":"tomorrow","date":"2025-03-13"},)"
            R"({"id":"next-week","date":"2025-03-17"}]})");
  EXPECT_TRUE(run("repeatPresets", "{}").starts_with(R"({"ok":[{"id":"none","label":"None","rule":null},)"));
  // This line and the next check that the two conversions undo each other for the same day.
  EXPECT_EQ(run("dayNumber", R"({"date":"2025-03-12"})"), R"({"ok":20159})");
  EXPECT_EQ(run("fromDayNumber", R"({"days":20159})"), R"({"ok":"2025-03-12"})");
}

TEST_F(DueLanguageCallsTest, RefusesBadArguments) {
  // The third column is text to be found in the answer, not the whole answer, so some rows quote
  // only part of a message. Several values lie just past a limit: 9999-12-25 is one day after the
  // last "today" for quick dates, and 2932897 is one more than the last writable day number.
  const std::string_view cases[][3] = {
      {"parseDue", R"({"text":"x"})", R"({"error":"missing argument \"now\""})"},
      {"parseDue", R"({"text":"x","now":1.5})", R"(\"now\" must be a whole number)"},
      {"parseDue", R"({"text":"x","now":300000000000000})",
       R"({"error":"\"now\" must be a moment in the years 0 to 9999"})"},
      {"parseTaskInput", R"({"text":"x","now":0,"projects":{}})",
       R"({"error":"\"projects\" must be an array of projects"})"},
      {"formatDueLabel", R"({"due":null,"today":"2025-02-30"})", R"({"error":"\"today\" must be a YYYY-MM-DD date"})"},
      {"formatDueText", R"({"due":{"date":"2025-03-12"}})", R"({"error":"\"due\" must be null or a due value"})"},
      {"formatRecurrencePhrase", R"({"rule":null})", R"({"error":"\"rule\" must be a rule object"})"},
      {"presetOf", R"({"rule":"day"})", R"({"error":"\"rule\" must be null or a rule object"})"},
      {"quickDates", R"({"today":"9999-12-25"})", R"({"error":"\"today\" must be no later than 9999-12-24"})"},
      {"fromDayNumber", R"({"days":2932897})", R"(\"days\" must be a whole number from -719528 to 2932896)"},
  };
  for (const auto& [name, args, want] : cases) {
    // Names the call and its arguments in a failure, since parseDue alone has three rows.
    SCOPED_TRACE(std::string(name) + " " + std::string(args));
    // The second run only supplies the failure message; gtest evaluates what is streamed after an
    // EXPECT only when the check fails.
    EXPECT_NE(run(name, std::string(args)).find(want), std::string::npos) << run(name, std::string(args));
  }
}

}  // namespace
}  // namespace wrenfield::api
