// engine/api/calls_recurrence_test.cc
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// No store.open is needed: the handlers of these calls ignore the session and work from their
// arguments alone.
class RecurrenceCallsTest : public CallTest {};

TEST_F(RecurrenceCallsTest, NextDueAdvancesKeepsOrGivesNull) {
  // 2025-03-10 is a Monday. Completed on Wednesday the 12th, the weekly Monday rule leads to the
  // 17th, and both times are kept.
  EXPECT_EQ(run("nextDue", R"({"due":{"date":"2025-03-10","time":"09:00","endTime":"10:30",
      "recurrence":{"unit":"week","interval":1,"weekdays":[1],"fromCompletion":false}},
      "completionDate":"2025-03-12"})"),
            R"({"ok":{"date":"2025-03-17","time":"09:00","endTime":"10:30",)"
            R"("recurrence":{"unit":"week","interval":1,"weekdays":[1],"fromCompletion":false}}})");
  // Without a rule there is nothing to advance, so the due comes back unchanged.
  EXPECT_EQ(run("nextDue", R"({"due":{"date":"2025-03-10","time":null,"recurrence":null},
      "completionDate":"2025-03-12"})"),
            R"({"ok":{"date":"2025-03-10","time":null,"recurrence":null}})");
  // The following day would pass the last date allowed, so the answer is null, not an error.
  EXPECT_EQ(run("nextDue", R"({"due":{"date":"9999-12-31","time":null,"recurrence":{"unit":"day","interval":1}},
      "completionDate":"9999-12-31"})"),
            R"({"ok":null})");
}

TEST_F(RecurrenceCallsTest, EditsTheRuleAndTheDate) {
  // The rule names no day of the month; it is filled in from the due date, the 31st.
  EXPECT_EQ(run("setDueRecurrence", R"({"due":{"date":"2025-03-31","time":"09:00","recurrence":null},
      "rule":{"unit":"month","interval":1,"fromCompletion":false},"today":"2025-03-12"})"),
            R"({"ok":{"date":"2025-03-31","time":"09:00",)"
            R"("recurrence":{"unit":"month","interval":1,"dayOfMonth":31,"fromCompletion":false}}})");
  EXPECT_EQ(run("setDueRecurrence", R"({"due":null,"rule":null,"today":"2025-03-12"})"), R"({"ok":null})");
  // Moving the date to the 15th moves the rule's dayOfMonth along from 31 to 15.
  EXPECT_EQ(run("setDueDate", R"({"due":{"date":"2025-03-31","time":null,
      "recurrence":{"unit":"month","interval":1,"dayOfMonth":31,"fromCompletion":false}},"date":"2025-04-15"})"),
            R"({"ok":{"date":"2025-04-15","time":null,)"
            R"("recurrence":{"unit":"month","interval":1,"dayOfMonth":15,"fromCompletion":false}}})");
  // With no due yet, setting a date makes one without time or rule.
  EXPECT_EQ(run("setDueDate", R"({"due":null,"date":"2025-03-17"})"),
            R"({"ok":{"date":"2025-03-17","time":null,"recurrence":null}})");
  EXPECT_EQ(run("isValidRecurrence", R"({"rule":{"unit":"day","interval":20000}})"), R"({"ok":false})");
  // A null rule counts as given, so it answers false; leaving the argument out is an error, as
  // tested below.
  EXPECT_EQ(run("isValidRecurrence", R"({"rule":null})"), R"({"ok":false})");
}

TEST_F(RecurrenceCallsTest, RefusesBadArguments) {
  // The due with the date 2025-13-45 passes the reading of "due", so the complaint is about
  // completionDate: 2025 has no 29 February.
  const std::string_view cases[][3] = {
      {"nextDue", R"({"due":{"date":"2025-03-12","time":null,"recurrence":{"unit":"day","interval":0}},
          "completionDate":"2025-03-12"})",
       R"({"error":"the due's repeat rule cannot be advanced"})"},
      {"nextDue", R"({"due":null,"completionDate":"2025-03-12"})", R"({"error":"\"due\" must be a due value"})"},
      {"nextDue", R"({"due":{"date":"2025-03-12"},"completionDate":"2025-03-12"})",
       R"({"error":"\"due\" must be null or a due value"})"},
      {"nextDue", R"({"due":{"date":"2025-13-45","time":null,"recurrence":null},"completionDate":"2025-02-29"})",
       R"({"error":"\"completionDate\" must be a YYYY-MM-DD date"})"},
      {"setDueRecurrence", R"({"due":null,"rule":[1],"today":"2025-03-12"})",
       R"({"error":"\"rule\" must be null or a rule object"})"},
      {"setDueDate", R"({"due":null})", R"({"error":"missing argument \"date\""})"},
      {"isValidRecurrence", R"({})", R"({"error":"missing argument \"rule\""})"},
  };
  for (const auto& c : cases) {
    // The trace adds the arguments to a failure, telling apart the rows that share a call name.
    SCOPED_TRACE(c[1]);
    EXPECT_EQ(run(c[0], c[1]), c[2]);
  }
}

}  // namespace
}  // namespace wrenfield::api
