// The task editor's patch and the due of a task added under an Upcoming day.
#include <gtest/gtest.h>

#include <string>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/schedule/due_for_day.h"
#include "engine/schedule/folded_state_fixture.h"
#include "engine/schedule/quick_add.h"
#include "engine/schedule/task_edit_patch.h"

namespace wrenfield::schedule {
namespace {

using json::Json;

// A text that does not parse fails the test but yields null, so the caller can go on without
// dereferencing a missing value.
Json parsed(std::string_view text) {
  Result<Json> value = json::parseJson(text);
  EXPECT_TRUE(value.ok()) << text;
  return value.ok() ? *value : Json();
}

// The stored task that the defaults of Form repeat field by field; the two must be changed
// together, or the untouched form would no longer give an empty patch.
constexpr std::string_view kTask = R"({"id":"t","title":"Pay rent","projectId":"home","priority":2,
  "due":{"date":"2025-03-13","time":"09:00","recurrence":{"unit":"month","interval":1,"dayOfMonth":13,
  "fromCompletion":false}},"description":"Buy **milk**"})";

// Owns its strings, whereas TaskEditForm only views them. With the defaults in place a test names
// just the fields the user changed.
struct Form {
  std::string title = "Pay rent";
  std::string description = "Buy **milk**";
  double priority = 2;
  std::optional<std::string> projectId = "home";
  std::string due = R"({"date":"2025-03-13","time":"09:00","recurrence":{"unit":"month","interval":1,
    "dayOfMonth":13,"fromCompletion":false}})";
};

// The patch's JSON text, "none" or the error.
std::string patchFor(const Form& form, std::string_view task = kTask) {
  // The parsed due needs a name of its own, because TaskEditForm keeps a reference to it that must
  // last through the call below.
  const Json due = parsed(form.due);
  const TaskEditForm values{form.title, form.description, form.priority,
                            form.projectId ? std::optional<std::string_view>(*form.projectId) : std::nullopt, due};
  Result<std::optional<Json>> patch = taskEditPatch(parsed(task), values);
  if (!patch.ok()) return "error: " + patch.message();
  // The first dereference opens the result, the second the optional patch inside it.
  return *patch ? json::stringify(**patch) : "none";
}

TEST(TaskEditPatch, HoldsOnlyTheChangedFields) {
  EXPECT_EQ(patchFor({}), "none");
  // Spaces and the line break around the title are trimmed before comparing, so they alone are no
  // change.
  EXPECT_EQ(patchFor({.title = "  Pay rent \n"}), "none");
  // The members come out in the order in which taskEditPatch sets them, and clearing the project
  // shows as null rather than as a missing member.
  EXPECT_EQ(patchFor({.title = " Pay the rent ", .priority = 1, .projectId = std::nullopt}),
            R"({"title":"Pay the rent","priority":1,"projectId":null})");
  EXPECT_EQ(patchFor({.description = "Buy milk "}), R"({"description":"Buy milk"})");
  EXPECT_EQ(patchFor({.due = "null"}), R"({"due":null})");
  // The changed description does not rescue a blank title: the error replaces the whole patch.
  EXPECT_EQ(patchFor({.title = " ", .description = "x"}), "error: Title is required");
}

TEST(TaskEditPatch, AMissingDescriptionCountsAsEmpty) {
  // Has no description member at all, while the form sends a single space that trims to the empty
  // text.
  constexpr std::string_view kBare = R"({"title":"T","priority":4,"projectId":null,"due":null})";
  EXPECT_EQ(patchFor({.title = "T", .description = " ", .priority = 4, .projectId = std::nullopt, .due = "null"},
                     kBare),
            "none");
}

TEST(SameDue, ComparesDateTimeRuleAndEndTime) {
  constexpr std::string_view kDue = R"({"date":"2025-03-13","time":"09:00","recurrence":{"unit":"week",
    "interval":1,"weekdays":[1,3],"fromCompletion":false}})";
  struct DueCase {
    std::string_view other;
    bool same;
  };
  // The first two rows differ from kDue only in ways that do not count: an empty or null end time,
  // a null or unknown member, the member order, and 1.0 for 1. Weekday order does count, and so
  // does a missing fromCompletion against false, since only null and missing are treated alike.
  constexpr DueCase kCases[] = {
      {R"({"date":"2025-03-13","time":"09:00","endTime":"","recurrence":{"unit":"week","interval":1,
        "weekdays":[1,3],"fromCompletion":false,"dayOfMonth":null},"extra":1})", true},
      {R"({"date":"2025-03-13","time":"09:00","endTime":null,"recurrence":{"fromCompletion":false,
        "weekdays":[1,3],"interval":1.0,"unit":"week"}})", true},
      {R"({"date":"2025-03-13","time":"09:00","recurrence":{"unit":"week","interval":1,"weekdays":[3,1],
        "fromCompletion":false}})", false},
      {R"({"date":"2025-03-13","time":"09:00","recurrence":{"unit":"week","interval":1,"weekdays":[1,3]}})", false},
      {R"({"date":"2025-03-13","time":"09:00","endTime":"10:00","recurrence":{"unit":"week","interval":1,
        "weekdays":[1,3],"fromCompletion":false}})", false},
      {R"({"date":"2025-03-13","time":null,"recurrence":{"unit":"week","interval":1,"weekdays":[1,3],
        "fromCompletion":false}})", false},
      {R"({"date":"2025-03-14","time":"09:00","recurrence":{"unit":"week","interval":1,"weekdays":[1,3],
        "fromCompletion":false}})", false},
      {"null", false},
  };
  for (const DueCase& c : kCases) EXPECT_EQ(sameDue(parsed(kDue), parsed(c.other)), c.same) << c.other;
  EXPECT_TRUE(sameDue(Json(), Json()));
  // A time left out and a time of null are the same, although the two JSON texts differ.
  EXPECT_TRUE(sameDue(parsed(R"({"date":"2025-03-13"})"), parsed(R"({"date":"2025-03-13","time":null})")));
}

// The day replaces whatever date the text names, so "tomorrow" still ends up on 20 March. The
// typed time, end time and rule are kept.
TEST(DueForDay, TakesTheTypedDueOntoTheDay) {
  // Today and the target day have different day numbers so that the last row can tell them apart:
  // "every month" takes its day 12 from today, not 20 from the day the task is added under.
  constexpr CivilDate kWednesday{2025, 3, 12};
  constexpr CivilDate kDay{2025, 3, 20};
  // In "9-10am" the am holds for both ends, giving 09:00 and 10:00. The JSON writes a missing time
  // or rule as null but leaves a missing end time out.
  const std::string_view kCases[][2] = {
      {"Dentist 4pm", R"({"date":"2025-03-20","time":"16:00","recurrence":null})"},
      {"Dentist tomorrow", R"({"date":"2025-03-20","time":null,"recurrence":null})"},
      {"Dentist", R"({"date":"2025-03-20","time":null,"recurrence":null})"},
      {"Stand-up 9-10am", R"({"date":"2025-03-20","time":"09:00","endTime":"10:00","recurrence":null})"},
      {"Pay every 1st #home p1",
       R"({"date":"2025-03-20","time":null,"recurrence":{"unit":"month","interval":1,"dayOfMonth":1,)"
       R"("fromCompletion":false}})"},
      {"Water plants every month",
       R"({"date":"2025-03-20","time":null,"recurrence":{"unit":"month","interval":1,"dayOfMonth":12,)"
       R"("fromCompletion":false}})"},
  };
  for (const auto& c : kCases) EXPECT_EQ(json::stringify(dueToJson(dueForDay(c[0], kDay, kWednesday))), c[1]) << c[0];
}

}  // namespace
}  // namespace wrenfield::schedule

namespace wrenfield::schedule {
namespace {

// Home is live, Old archived, Gone deleted; today is Wednesday 2025-03-12.
struct QuickAddCase {
  std::string_view line;
  // A project choice has three states: not made, made as the Inbox (an empty optional inside), or
  // a project id.
  QuickAddChoices choices;
  std::optional<std::string_view> defaultProject;
  std::optional<std::string_view> section;
  // The task as "title|date|priority|project|section", "-" for none.
  std::string_view expected;
};

// Leaves out the time and the rule, so a row that types "3pm" checks only that the words left the
// title.
std::string described(const QuickAddTask& task) {
  const auto text = [](const std::optional<std::string>& value) { return value ? *value : std::string("-"); };
  return task.parsed.title + "|" + (task.due ? task.due->date : std::string("-")) + "|" +
         std::to_string(task.priority) + "|" + text(task.projectId) + "|" + text(task.sectionId);
}

TEST(ComposeQuickAdd, ChoicesWinOverTheTextAndTheDefaultProjectComesLast) {
  testing::FoldedState folded;
  // Names in the text are matched against these records, so each kind of project the rows mention
  // has to exist in the state.
  folded.project("home", R"({"name":"Home"})")
      .project("old", R"({"name":"Old","archived":true})")
      .project("gone", R"({"name":"Gone","deleted":true})")
      .project("work", R"({"name":"Work"})");
  const CivilDate today{2025, 3, 12};
  const Due picked{"2025-03-20", std::nullopt, std::nullopt, std::nullopt};
  // A picked date wins over "tomorrow", yet the word is still taken out of the title. Archived and
  // deleted projects are not matched, so their tags stay in the title and the default project
  // applies. The section is kept only while the task ends up in the default project: "Mop #home"
  // loses s1, but choosing work explicitly keeps it. Priority is 4 when neither text nor choice
  // gives one.
  const QuickAddCase cases[] = {
      {"Call Ann tomorrow 3pm #home p2", {}, std::nullopt, std::nullopt, "Call Ann|2025-03-13|2|home|-"},
      {"Write report", {}, "work", std::nullopt, "Write report|-|4|work|-"},
      {"Write report #home", {.projectId = std::optional<std::string>()}, "work", std::nullopt,
       "Write report|-|4|-|-"},
      {"Pay bills tomorrow", {.due = picked}, std::nullopt, std::nullopt, "Pay bills|2025-03-20|4|-|-"},
      {"Sweep p1", {.priority = 3}, std::nullopt, std::nullopt, "Sweep|-|3|-|-"},
      {"Dust #old #gone", {}, "work", std::nullopt, "Dust #old #gone|-|4|work|-"},
      {"Mop", {}, "work", "s1", "Mop|-|4|work|s1"},
      {"Mop #home", {}, "work", "s1", "Mop|-|4|home|-"},
      {"Mop", {.projectId = std::optional<std::string>("work")}, "work", "s1", "Mop|-|4|work|s1"},
  };
  for (const QuickAddCase& c : cases) {
    // The line is the only label a failure prints, and "Mop" appears twice; the expected text
    // helps little there, as both rows expect the same task.
    EXPECT_EQ(described(composeQuickAdd(c.line, today, folded.state(), c.choices, c.defaultProject, c.section)),
              c.expected)
        << c.line;
  }
}

}  // namespace
}  // namespace wrenfield::schedule
