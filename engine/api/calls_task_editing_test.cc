// taskEditPatch and dueForDay through the call table.
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Runs taskEditPatch and dueForDay on raw JSON argument texts and compares the whole answer text,
// so member order counts as well as values. The patch cases share one stored task, kTask, and
// differ in the form joined after it.
class TaskEditingCallsTest : public CallTest {};

// An open fragment, not a whole object: each use puts a brace before it and goes on with a comma
// and the form, so it must end right at the task's closing brace.
constexpr std::string_view kTask =
    R"("task":{"id":"t","title":"Call Ann","projectId":null,"priority":4,"description":"",)"
    R"("due":{"date":"2025-03-17","time":null,"recurrence":{"unit":"week","interval":1,"weekdays":[1],)"
    R"("fromCompletion":false}}})";

TEST_F(TaskEditingCallsTest, TaskEditPatchAnswersThePatchNullOrTheRefusal) {
  // The form's endTime is empty and the stored due has none, yet the answer is null: a cleared
  // time field is no edit.
  const std::string unchanged = std::string("{") + std::string(kTask) +
                                R"(,"form":{"title":"Call Ann","description":"","priority":4,"projectId":null,)"
                                R"("due":{"date":"2025-03-17","time":null,"endTime":"","recurrence":{"unit":"week",)"
                                R"("interval":1,"weekdays":[1],"fromCompletion":false}}}})";
  EXPECT_EQ(run("taskEditPatch", unchanged), R"({"ok":null})");
  // Title and description carry outer spaces. Trimmed, the title equals the stored one and stays
  // out of the patch, while the description enters it as "notes".
  const std::string edited = std::string("{") + std::string(kTask) +
                             R"(,"form":{"title":"Call Ann ","description":" notes ","priority":2,"projectId":"p",)"
                             R"("due":null}})";
  EXPECT_EQ(run("taskEditPatch", edited),
            R"({"ok":{"priority":2,"projectId":"p","description":"notes","due":null}})");
  const std::string untitled = std::string("{") + std::string(kTask) +
                               R"(,"form":{"title":"  ","description":"","priority":4,"projectId":null,"due":null}})";
  EXPECT_EQ(run("taskEditPatch", untitled), R"({"error":"Title is required"})");
}

// The typed "tomorrow" would be 13 March; the passed day, 20 March, wins, and of the typed due
// just 4pm is left, as 16:00.
TEST_F(TaskEditingCallsTest, DueForDayKeepsTheTypedTimeOnTheDay) {
  // 2025-03-12T12:00:00Z: a Wednesday in any time zone near UTC.
  EXPECT_EQ(run("dueForDay", R"({"text":"Dentist tomorrow 4pm","day":"2025-03-20","now":1741780800000})"),
            R"({"ok":{"date":"2025-03-20","time":"16:00","recurrence":null}})");
  // 30 February has the right shape but isn't in the calendar, so the day is refused before
  // dueForDay runs.
  EXPECT_EQ(run("dueForDay", R"({"text":"Dentist","day":"2025-02-30","now":1741780800000})"),
            R"({"error":"\"day\" must be a YYYY-MM-DD date"})");
}

TEST_F(TaskEditingCallsTest, RefusesBadForms) {
  // The first failure is the answer: in the first case the empty form is never read, since the
  // task is refused before it.
  const std::string_view cases[][2] = {
      {R"({"task":1,"form":{}})", R"({"error":"\"task\" must be an object"})"},
      {R"({"task":{},"form":{"title":"a","description":"","priority":9,"projectId":null,"due":null}})",
       R"({"error":"\"priority\" must be a whole number from 1 to 4"})"},
      {R"({"task":{},"form":{"title":"a","description":"","priority":1,"projectId":null,"due":"soon"}})",
       R"({"error":"\"due\" must be null or a due object"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run("taskEditPatch", c[0]), c[1]) << c[0];
}

}  // namespace
}  // namespace wrenfield::api
