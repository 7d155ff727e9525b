/*
 * Runs the task operations against a small in-memory world and compares the changes they answer,
 * as short text lines, with the exact list expected. Each test starts from the same projects,
 * sections and task, built through the real operations, and every successful run is folded back
 * into the state, so a later step in a test sees what an earlier one wrote. Refusals are compared
 * by message, and the state's version shows that they left nothing behind. The clock stands still
 * at the platform's preset time, which is why timestamps can be spelled out in full.
 */
#include "engine/data/store/task_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/hlc.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/section_operations.h"
#include "engine/data/store/store_test_support.h"
#include "engine/json/json_parse.h"

namespace wrenfield::store {
namespace {

using json::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::messageOf;
using testing::StoreWorld;
using testing::Operation;
using testing::written;
using testing::repeated;

// Text that doesn't parse is recorded as a failure that shows the text, and null is answered so
// the test can run on.
Json parsed(std::string_view text) {
  Result<Json> value = json::parseJson(text);
  EXPECT_TRUE(value.ok()) << text;
  return value.ok() ? value.value() : Json();
}

// Priority 4, a null due and no description all pass their checks, so a test sets only the field
// it is about and a refusal can be put down to that field.
NewTask newTask(std::string title, NullableId projectId = {}, NullableId sectionId = {}) {
  return NewTask{std::move(title), std::move(projectId), Json(4), Json(), std::move(sectionId), {}};
}

// Home (with section "s1" and task "t1"), an archived project, a deleted
// one and a project under it, a deleted section.
class TaskOperationsTest : public ::testing::Test {
 protected:
  // Order matters here: projects and sections exist before they are archived or deleted, and
  // "below" is placed under "gone" while that one is still there. Each id is chosen by hand so the
  // tests can name it.
  void SetUp() override {
    world.project("Home", {}, "home");
    world.project("Work", {}, "work");
    world.project("Old", {}, "old");
    world.succeed([](auto& s, auto& c) { return setProjectArchived(s, c, "old", true); });
    world.project("Gone", {}, "gone");
    world.project("Below gone", "gone", "below");
    world.succeed([](auto& s, auto& c) { return deleteProject(s, c, "gone"); });
    world.section("home", "s1");
    world.section("home", "s-deleted");
    world.succeed([](auto& s, auto& c) { return deleteSection(s, c, "s-deleted"); });
    world.task("home", "t1");
    // The helper that makes tasks takes no section, so t1 is put into "s1" by an edit. That needs
    // "s1" to exist in "home" already, or the edit would be refused.
    world.succeed([](auto& s, auto& c) { return editTask(s, c, "t1", TaskPatch{.sectionId = NullableId("s1")}); });
  }

  Result<OperationOutcome> run(const Operation& operation) { return world.run(operation); }

  // GoogleTest builds a new fixture for each test, so changes folded in one are not seen by
  // another.
  StoreWorld world;
};

TEST_F(TaskOperationsTest, RefusesWithTheUsersMessage) {
  struct Case {
    std::string_view what;
    Operation operation;
    std::string_view message;
  };
  // The task is captured by value because the operation runs later, in the loop, when the argument
  // is long gone. The edit helper below does the same with its patch.
  const auto add = [](NewTask task) { return [task](auto& s, auto& c) { return addTask(s, c, task); }; };
  const auto withPriority = [](Json priority) {
    NewTask task = newTask("Pay rent");
    task.priority = std::move(priority);
    return task;
  };
  const auto withDescription = [](Json description) {
    NewTask task = newTask("Pay rent");
    task.description = std::move(description);
    return task;
  };
  const auto edit = [](TaskPatch patch) { return [patch](auto& s, auto& c) { return editTask(s, c, "t1", patch); }; };
  NewTask badDue = newTask("Pay rent");
  // The due is well formed except that it ends at 09:00, an hour before it starts. The message
  // must repeat the whole value as JSON.
  badDue.due = parsed(R"({"date":"2025-03-12","time":"10:00","endTime":"09:00","recurrence":null})");

  // The lengths sit just past the limit of 5000. 5001 letters are one too many, and 2501 emoji are
  // refused because each takes two UTF-16 units, 5002 in all, though counted as characters they
  // would fit. All cases share one world, which works because a refusal folds nothing in.
  const Case cases[] = {
      {"blank title", add(newTask("  ")), "Task title is required"},
      {"title of JavaScript white space", add(newTask("\xE3\x80\x80\xC2\xA0\t\n")), "Task title is required"},
      {"description not text", add(withDescription(Json(5))), "Description must be text"},
      {"description too long", add(withDescription(Json(repeated("x", 5001)))),
       "Description is at most 5000 characters"},
      {"description counted in UTF-16", add(withDescription(Json(repeated("\xF0\x9F\x98\x80", 2501)))),
       "Description is at most 5000 characters"},
      {"priority 0", add(withPriority(Json(0))), "Invalid priority: 0"},
      {"priority 5", add(withPriority(Json(5))), "Invalid priority: 5"},
      {"priority 2.5", add(withPriority(Json(2.5))), "Invalid priority: 2.5"},
      {"priority as text", add(withPriority(Json("2"))), "Invalid priority: 2"},
      {"due ending before it starts", add(badDue),
       R"(Invalid due: {"date":"2025-03-12","time":"10:00","endTime":"09:00","recurrence":null})"},
      {"unknown project", add(newTask("Pay rent", "nope")), "Unknown project: nope"},
      {"archived project", add(newTask("Pay rent", "old")), "Unknown project: old"},
      {"project under a deleted one", add(newTask("Pay rent", "below")), "Unknown project: below"},
      {"section without a project", add(newTask("Pay rent", {}, "s1")), "Unknown section: s1"},
      {"section of another project", add(newTask("Pay rent", "work", "s1")), "Unknown section: s1"},
      {"deleted section", add(newTask("Pay rent", "home", "s-deleted")), "Unknown section: s-deleted"},
      {"completed on no real date", [](auto& s, auto& c) { return completeTask(s, c, "t1", "2025-02-30"); },
       "Invalid date: 2025-02-30"},
      {"completed on a short date", [](auto& s, auto& c) { return completeTask(s, c, "t1", "2025-3-1"); },
       "Invalid date: 2025-3-1"},
      {"completing an unknown task", [](auto& s, auto& c) { return completeTask(s, c, "nope", "2025-03-12"); },
       "Unknown task: nope"},
      {"uncompleting an unknown task", [](auto& s, auto& c) { return uncompleteTask(s, c, "nope"); },
       "Unknown task: nope"},
      {"editing an unknown task", [](auto& s, auto& c) { return editTask(s, c, "nope", TaskPatch{}); },
       "Unknown task: nope"},
      {"edited to a blank title", edit(TaskPatch{.title = " "}), "Task title is required"},
      {"edited to priority 5", edit(TaskPatch{.priority = Json(5)}), "Invalid priority: 5"},
      {"edited to a malformed due", edit(TaskPatch{.due = parsed(R"({"date":"2025-03-12"})")}),
       R"(Invalid due: {"date":"2025-03-12"})"},
      {"moved into an archived project", edit(TaskPatch{.projectId = NullableId("old")}), "Unknown project: old"},
      {"moved into a deleted project", edit(TaskPatch{.projectId = NullableId("gone")}), "Unknown project: gone"},
      {"moved into an unknown project", edit(TaskPatch{.projectId = NullableId("nope")}), "Unknown project: nope"},
      {"moved away keeping its section",
       edit(TaskPatch{.projectId = NullableId("work"), .sectionId = NullableId("s1")}), "Unknown section: s1"},
      {"moved to the Inbox keeping its section",
       edit(TaskPatch{.projectId = NullableId(), .sectionId = NullableId("s1")}), "Unknown section: s1"},
      {"deleting an unknown task", [](auto& s, auto& c) { return deleteTask(s, c, "nope"); }, "Unknown task: nope"},
  };
  const uint64_t before = world.state().version();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An operation that wrongly succeeds reads "ok" here, and its changes would also be folded in
    // and seen by the cases after it.
    EXPECT_EQ(messageOf(run(c.operation)), c.message);
  }
  // An unchanged version after the whole table shows that no refused operation reached the state.
  EXPECT_EQ(world.state().version(), before);
}

TEST_F(TaskOperationsTest, AddTaskWritesEveryFieldInOrderWithIncreasingHlcs) {
  // The title and the description are padded with blanks, so the lines below also show that both
  // are trimmed before they are written.
  NewTask task = newTask("  Pay rent  ", "home", "s1");
  task.priority = Json(1);
  task.due = parsed(R"({"date":"2025-03-14","time":"09:00","recurrence":null})");
  task.description = Json("  see **bank**  ");
  // SetUp has used up the ids it queued, so the next one handed out is "t2".
  world.platform().queueIds({"t2"});
  const Result<OperationOutcome> outcome = run([&](auto& s, auto& c) { return addTask(s, c, task); });
  EXPECT_THAT(
      written(outcome),
      ElementsAre(R"(task t2 title="Pay rent")", R"(task t2 projectId="home")", "task t2 priority=1",
                  R"(task t2 due={"date":"2025-03-14","time":"09:00","recurrence":null})", "task t2 completedAt=null",
                  R"(task t2 createdAt="2025-03-12T17:45:10.250Z")", "task t2 deleted=false",
                  R"(task t2 sectionId="s1")", R"(task t2 description="see **bank**")"));
  // Stops the test here on a failure, since the lines below reach into the outcome.
  ASSERT_TRUE(outcome.ok());
  EXPECT_EQ(outcome->result, "t2");
  // Compares each change with the one before it: nine changes make eight pairs, and -1 means that
  // the earlier one has the smaller stamp.
  for (std::size_t i = 1; i < outcome->changes.size(); ++i) {
    EXPECT_EQ(data::compareHlc(outcome->changes[i - 1].hlc, outcome->changes[i].hlc).value(), -1);
  }
  // Reads the title back from the folded state: "Pay rent" is 8 characters, so the blanks around
  // it are gone there too.
  EXPECT_EQ(world.state().tasks().find("t2")->getString("title")->size(), 8u);
}

TEST_F(TaskOperationsTest, AddTaskToTheInboxLeavesOutSectionAndEmptyDescription) {
  NewTask task = newTask("Call mum");
  // Blanks alone trim to an empty text. With no section either, seven changes remain of the nine
  // that a full task writes.
  task.description = Json("   ");
  world.platform().queueIds({"t2"});
  EXPECT_THAT(written(run([&](auto& s, auto& c) { return addTask(s, c, task); })),
              ElementsAre(R"(task t2 title="Call mum")", "task t2 projectId=null", "task t2 priority=4",
                          "task t2 due=null", "task t2 completedAt=null",
                          R"(task t2 createdAt="2025-03-12T17:45:10.250Z")", "task t2 deleted=false"));
}

TEST_F(TaskOperationsTest, CompletingARepeatingTaskWritesOnlyItsNextDue) {
  // The due is a Monday and the rule repeats weekly on weekday 1. The task is then completed on
  // Wednesday, 2025-03-12, two days late.
  ASSERT_TRUE(run([](auto& s, auto& c) {
                return editTask(s, c, "t1",
                                TaskPatch{.due = parsed(R"({"date":"2025-03-10","time":"09:00","recurrence":)"
                                                        R"({"unit":"week","interval":1,"weekdays":[1]}})")});
              }).ok());
  // Run twice with the same date. The first run moves the due from 10 to 17 March, the first
  // Monday after the completion. The second starts from the 17th, which is already ahead of that
  // date, and still moves on a week to the 24th.
  const auto complete = [](auto& s, auto& c) { return completeTask(s, c, "t1", "2025-03-12"); };
  EXPECT_THAT(written(run(complete)), ElementsAre(R"(task t1 due={"date":"2025-03-17","time":"09:00","recurrence":)"
                                                  R"({"unit":"week","interval":1,"weekdays":[1]}})"));
  // Each further completion moves it on once more; it stays open throughout.
  EXPECT_THAT(written(run(complete)), ElementsAre(R"(task t1 due={"date":"2025-03-24","time":"09:00","recurrence":)"
                                                  R"({"unit":"week","interval":1,"weekdays":[1]}})"));
  // addTask wrote completedAt as null, and neither completion has touched it since.
  EXPECT_TRUE(world.state().tasks().find("t1")->find("completedAt")->isNull());
}

TEST_F(TaskOperationsTest, CompletingATaskThatCannotRepeatWritesCompletedAt) {
  struct Case {
    std::string_view what;
    std::string_view due;
  };
  // Each due leaves by a different way: no due at all, a due without a rule, an interval of 0 that
  // makes the rule invalid, and a valid daily rule whose next day would need a five-digit year.
  const Case cases[] = {
      {"no due", "null"},
      {"no rule", R"({"date":"2025-03-10","time":null,"recurrence":null})"},
      {"a rule that cannot advance", R"({"date":"2025-03-10","time":null,"recurrence":{"unit":"day","interval":0}})"},
      {"a next date past 9999-12-31", R"({"date":"9999-12-31","time":null,"recurrence":{"unit":"day","interval":1}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // All cases use the same task. From the second on it is already completed, which doesn't
    // matter, because completeTask never looks at completedAt.
    ASSERT_TRUE(run([&](auto& s, auto& k) { return editTask(s, k, "t1", TaskPatch{.due = parsed(c.due)}); }).ok());
    // The expected time is the platform's clock; the date passed in has no time of day and isn't
    // what gets written.
    EXPECT_THAT(written(run([](auto& s, auto& k) { return completeTask(s, k, "t1", "2025-03-12"); })),
                ElementsAre(R"(task t1 completedAt="2025-03-12T17:45:10.250Z")"));
  }
}

TEST_F(TaskOperationsTest, UncompletingClearsCompletedAtOnlyWhenSet) {
  // Run three times: on the open task from SetUp, after a completion, and once more after
  // clearing. The last run writes nothing only because the clearing change was folded into the
  // state.
  const auto uncomplete = [](auto& s, auto& c) { return uncompleteTask(s, c, "t1"); };
  EXPECT_THAT(written(run(uncomplete)), IsEmpty());
  ASSERT_TRUE(run([](auto& s, auto& c) { return completeTask(s, c, "t1", "2025-03-12"); }).ok());
  EXPECT_THAT(written(run(uncomplete)), ElementsAre("task t1 completedAt=null"));
  EXPECT_THAT(written(run(uncomplete)), IsEmpty());
}

TEST_F(TaskOperationsTest, MovingATaskToAnotherProjectWithoutASectionClearsIt) {
  // t1 starts in section "s1" of "home". The patch names only the project, so the null section in
  // the second line was added by editTask itself.
  EXPECT_THAT(
      written(run([](auto& s, auto& c) { return editTask(s, c, "t1", TaskPatch{.projectId = NullableId("work")}); })),
      ElementsAre(R"(task t1 projectId="work")", "task t1 sectionId=null"));
}

TEST_F(TaskOperationsTest, EditWritesEveryGivenFieldInOrderChangedOrNot) {
  // After trimming, every value but the description equals what t1 already holds, so five of the
  // six lines expected below are writes that change nothing.
  TaskPatch patch{.title = " Task ",
                  .projectId = NullableId("home"),
                  .sectionId = NullableId("s1"),
                  .priority = Json(4),
                  .due = Json(),
                  .description = Json(" notes ")};
  EXPECT_THAT(written(run([&](auto& s, auto& c) { return editTask(s, c, "t1", patch); })),
              ElementsAre(R"(task t1 title="Task")", R"(task t1 projectId="home")", R"(task t1 sectionId="s1")",
                          "task t1 priority=4", "task t1 due=null", R"(task t1 description="notes")"));
  // A refused edit would give one error line, so an empty list means the edit succeeded and wrote
  // nothing.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return editTask(s, c, "t1", TaskPatch{}); })), IsEmpty());
}

TEST_F(TaskOperationsTest, ATaskInAProjectArchivedSinceCanStillBeEdited) {
  // From here on "home" would be refused for a new task. The edit below names it all the same and
  // passes, because it is the task's present project and so no move.
  ASSERT_TRUE(run([](auto& s, auto& c) { return setProjectArchived(s, c, "home", true); }).ok());
  EXPECT_THAT(written(run([](auto& s, auto& c) {
                return editTask(s, c, "t1", TaskPatch{.title = "Renamed", .projectId = NullableId("home")});
              })),
              ElementsAre(R"(task t1 title="Renamed")", R"(task t1 projectId="home")"));
}

TEST_F(TaskOperationsTest, DeletingADeletedTaskWritesAgain) {
  // The second run meets a task whose deleted flag is already folded in, and it must answer the
  // same line rather than an empty list.
  const auto remove = [](auto& s, auto& c) { return deleteTask(s, c, "t1"); };
  EXPECT_THAT(written(run(remove)), ElementsAre("task t1 deleted=true"));
  EXPECT_THAT(written(run(remove)), ElementsAre("task t1 deleted=true"));
  // A deleted task is still found by its id, so completing it succeeds instead of answering
  // "Unknown task: t1".
  EXPECT_EQ(messageOf(run([](auto& s, auto& c) { return completeTask(s, c, "t1", "2025-03-12"); })), "ok");
}

}  // namespace
}  // namespace wrenfield::store
