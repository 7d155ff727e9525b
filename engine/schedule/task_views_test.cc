// The task views' selectors, orders, groups and counts over folded states.
// Today is Wednesday 2025-03-12 throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/folded_state_fixture.h"
#include "engine/schedule/parent_chains.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/project_task_groups.h"
#include "engine/schedule/record_text.h"
#include "engine/schedule/sidebar_counts.h"
#include "engine/schedule/task_order.h"
#include "engine/schedule/task_selectors.h"
#include "engine/schedule/today_groups.h"
#include "engine/schedule/visible_tasks.h"

namespace wrenfield::schedule {
namespace {

using testing::FoldedState;
using testing::TestPlatform;
using Ids = std::vector<std::string>;

// Folds small sets of projects, sections and tasks into a state and compares what the selectors,
// orders, groups and counts answer with ids written out in order. Tests over a state add records
// through FoldedState, build ProjectChains from that state and hand both to the function under
// test. ProjectChains is built after the records it must know and built anew when a later step
// changes a project. Today is passed in as text, so no result here depends on the clock. The first
// and last tests work without a state, on plain arrays and on bare records.
constexpr std::string_view kToday = "2025-03-12";

// Keeps the list's order, so one EXPECT_EQ checks both which tasks are listed and how they are
// sorted. The ids also make a failure readable, where the list itself holds only pointers.
Ids ids(const TaskList& records) {
  Ids out;
  for (const json::Json* record : records) out.emplace_back(textField(*record, "id"));
  return out;
}

// The fields of a task due on `date`, at `time` when given.
std::string dueTask(std::string_view title, std::string_view date, std::string_view time = "",
                    std::string_view more = "") {
  // The quotes belong to the value: an empty time becomes a bare null, "09:00" becomes a JSON
  // string.
  const std::string timeJson = time.empty() ? "null" : "\"" + std::string(time) + "\"";
  // `more` goes in as it is after the closed due object, so it must begin with a comma and hold
  // whole members, such as ,"deleted":true. Nothing is escaped, so titles here hold no quotes or
  // backslashes.
  return R"({"title":")" + std::string(title) + R"(","due":{"date":")" + std::string(date) + R"(","time":)" + timeJson +
         R"(,"recurrence":null})" + std::string(more) + "}";
}

TEST(ParentChains, SettlesLoopsTailsAndMissingParentsInOnePass) {
  // 0 -> 1 -> 2 -> 1 (a loop of 1 and 2 with 0 hanging off it), 3 -> 4 (top), 5 alone.
  const uint32_t parents[] = {1, 2, 1, 4, kNoParent, kNoParent};
  // Each flag is its own bit, so an expected value shows whose flag arrived: 2 comes from node 2,
  // 1 from node 3 and 4 from node 5.
  const uint8_t flags[] = {0, 0, 2, 1, 0, 4};
  const std::vector<ChainFacts> facts = foldParentChains(parents, flags);
  // Flags pass from a parent down to its children, never up: 0 and 1 receive the 2 of node 2,
  // while 4 stays at 0 although its child 3 has a flag. Node 0 reaches the loop without being on
  // it.
  const ChainFacts expected[] = {{2, false, true},  {2, true, true},   {2, true, true},
                                 {1, false, false}, {0, false, false}, {4, false, false}};
  for (size_t i = 0; i < std::size(expected); ++i) {
    // Names the node's index in a failure, which the three field checks alone would not show.
    SCOPED_TRACE(i);
    EXPECT_EQ(facts[i].flagsUpChain, expected[i].flagsUpChain);
    EXPECT_EQ(facts[i].onLoop, expected[i].onLoop);
    EXPECT_EQ(facts[i].reachesLoop, expected[i].reachesLoop);
  }
}

TEST(ProjectChains, AnswersTheDerivedRulesForEveryProject) {
  FoldedState s;
  // Four shapes in one state: a deleted parent, an archived parent, a loop of a and b with c below
  // it, and a parent id that names no project.
  s.project("work", R"({"name":"Work","deleted":true})")
      .project("clients", R"({"name":"Clients","parentId":"work"})")
      .project("home", R"({"name":"Home","archived":true})")
      .project("garden", R"({"name":"Garden","parentId":"home"})")
      .project("a", R"({"name":"A","parentId":"b"})")
      .project("b", R"({"name":"B","parentId":"a"})")
      .project("c", R"({"name":"C","parentId":"a"})")
      .project("orphan", R"({"name":"Orphan","parentId":"gone"})");
  const ProjectChains projects(s.state());
  EXPECT_TRUE(projects.isDeleted("clients"));
  // Deleted and archived are answered apart: clients takes only the flag that work really has.
  EXPECT_FALSE(projects.isArchived("clients"));
  EXPECT_TRUE(projects.isArchived("garden"));
  // An archived ancestor is enough to hide a project. Being on a loop is not, as the next check
  // shows for a.
  EXPECT_TRUE(projects.isHidden("garden"));
  EXPECT_FALSE(projects.isHidden("a"));
  // An id without a record answers false instead of failing.
  EXPECT_FALSE(projects.isDeleted("unknown"));
  // A loop puts its members at the top; a project hanging off it keeps its parent.
  EXPECT_EQ(projects.effectiveParent("a"), std::nullopt);
  EXPECT_EQ(projects.effectiveParent("b"), std::nullopt);
  EXPECT_EQ(projects.effectiveParent("c"), "a");
  // The parent "gone" has no record, so the orphan stands at the top like a project without a
  // parent.
  EXPECT_EQ(projects.effectiveParent("orphan"), std::nullopt);
  // A subtree includes its root, and archived projects are not left out of it. The extra
  // parentheses keep the macro from splitting its arguments at the comma between the ids.
  EXPECT_EQ(projects.subtree("home"), (IdSet{"home", "garden"}));
  // b names a as its parent but is not in the subtree, because a member of a loop has no effective
  // parent; c keeps a and is included.
  EXPECT_EQ(projects.subtree("a"), (IdSet{"a", "c"}));
}

TEST(TaskOrder, InboxPutsAllDayBeforeTimedAndUndatedLastOldestFirst) {
  FoldedState s;
  // allDay is created a day after timed, so the creation time cannot be what puts it first.
  s.task("timed", dueTask("Timed", kToday, "09:00", R"(,"createdAt":"2025-03-01T00:00:00.000Z")"))
      .task("allDay", dueTask("All day", kToday, "", R"(,"createdAt":"2025-03-02T00:00:00.000Z")"))
      .task("later", dueTask("Later", "2025-03-20"))
      .task("newUndated", R"({"title":"New","createdAt":"2025-03-05T00:00:00.000Z"})")
      .task("oldUndated", R"({"title":"Old","createdAt":"2025-03-04T00:00:00.000Z"})")
      .task("earlier", dueTask("Earlier", "2025-03-01"));
  // Dates decide first: the 1st, the 12th twice, the 20th. On the 12th the task without a time
  // leads. The undated ones follow by creation, the 4th before the 5th, although newUndated was
  // folded first.
  EXPECT_EQ(ids(inboxTasks(s.state(), ProjectChains(s.state()))),
            (Ids{"earlier", "allDay", "timed", "later", "oldUndated", "newUndated"}));
}

TEST(TodayGroups, SplitsByDateAndTimeAndOrdersTiesByTitle) {
  FoldedState s;
  // The last three tasks must appear in no group: one is due after today, one is completed and one
  // is deleted, the latter two although they are due today.
  s.task("overdue", dueTask("Overdue", "2025-03-10"))
      .task("allDay", dueTask("All day", kToday))
      .task("early", dueTask("Early", kToday, "08:00"))
      .task("banana", dueTask("Banana", kToday, "10:00", R"(,"createdAt":"2025-03-01T00:00:00.000Z")"))
      .task("apple", dueTask("apple", kToday, "10:00", R"(,"createdAt":"2025-03-02T00:00:00.000Z")"))
      .task("tomorrow", dueTask("Tomorrow", "2025-03-13"))
      .task("done", dueTask("Done", kToday, "", R"(,"completedAt":"2025-03-12T08:00:00.000Z")"))
      .task("gone", dueTask("Gone", kToday, "", R"(,"deleted":true)"));
  // Stands in for the platform whose text comparison settles ties by title.
  TestPlatform platform;
  const TodayGroups groups = todayGroups(s.state(), ProjectChains(s.state()), kToday, std::nullopt, platform);
  EXPECT_EQ(ids(groups.overdue), (Ids{"overdue"}));
  EXPECT_EQ(ids(groups.allDay), (Ids{"allDay"}));
  // The locale puts "apple" before "Banana", although "Banana" was made first.
  EXPECT_EQ(ids(groups.timeBlocked), (Ids{"early", "apple", "banana"}));
}

TEST(TodayGroups, FilterTakesTheProjectAndItsUnarchivedDescendants) {
  FoldedState s;
  s.project("work", R"({"name":"Work"})")
      .project("clients", R"({"name":"Clients","parentId":"work"})")
      .project("old", R"({"name":"Old","parentId":"work","archived":true})")
      .project("home", R"({"name":"Home"})")
      .task("w", dueTask("W", kToday, "", R"(,"projectId":"work")"))
      .task("c", dueTask("C", kToday, "", R"(,"projectId":"clients")"))
      .task("o", dueTask("O", kToday, "", R"(,"projectId":"old")"))
      .task("h", dueTask("H", kToday, "", R"(,"projectId":"home")"))
      .task("i", dueTask("I", kToday));
  TestPlatform platform;
  const ProjectChains projects(s.state());
  // The filter drops h, whose project lies outside work, and i, which has no project. o is missing
  // because its project is archived, not because of the filter. c and w tie on day and time, so
  // their titles order them.
  EXPECT_EQ(ids(todayGroups(s.state(), projects, kToday, "work", platform).allDay), (Ids{"c", "w"}));
  // Without a filter, h and i return, but o stays out: the archive is left out either way.
  EXPECT_EQ(ids(todayGroups(s.state(), projects, kToday, std::nullopt, platform).allDay), (Ids{"c", "h", "i", "w"}));
}

TEST(TaskSelectors, ArchivedAndDeletedProjectsHideTheirTasksUntilRestored) {
  FoldedState s;
  s.project("home", R"({"name":"Home","archived":true})")
      .project("garden", R"({"name":"Garden","parentId":"home"})")
      .project("work", R"({"name":"Work","deleted":true})")
      .project("clients", R"({"name":"Clients","parentId":"work"})")
      .task("archived", dueTask("Archived", kToday, "", R"(,"projectId":"garden")"))
      .task("deleted", dueTask("Deleted", kToday, "", R"(,"projectId":"clients")"))
      .task("doneArchived", R"({"title":"Done","projectId":"garden","completedAt":"2025-03-01T00:00:00.000Z"})")
      .task("doneDeleted", R"({"title":"Done","projectId":"clients","completedAt":"2025-03-01T00:00:00.000Z"})");
  {
    // This scope ends before home is restored, since its chains describe the state as it was
    // folded up to here.
    const ProjectChains projects(s.state());
    EXPECT_EQ(ids(todayTasks(s.state(), projects, kToday)), Ids{});
    // Completed tasks are hidden as well, even when their archived or deleted project is asked for
    // by id.
    EXPECT_EQ(ids(completedTasks(s.state(), projects, "garden")), Ids{});
    EXPECT_EQ(ids(completedTasks(s.state(), projects, "clients")), Ids{});
    EXPECT_EQ(ids(projectTasks(s.state(), projects, "clients")), Ids{});
    const SidebarCounts counts = sidebarCounts(s.state(), projects, kToday);
    EXPECT_EQ(counts.today, 0u);
    // A hidden project has no entry at all, rather than an entry of zero.
    EXPECT_FALSE(counts.projects.contains("clients"));
  }
  // Only home changes. garden never had a flag of its own, so clearing the parent's is enough to
  // bring its tasks back.
  s.project("home", R"({"archived":false})");
  const ProjectChains projects(s.state());
  // The task under clients stays hidden, because work is still deleted.
  EXPECT_EQ(ids(todayTasks(s.state(), projects, kToday)), Ids{"archived"});
  EXPECT_EQ(ids(completedTasks(s.state(), projects, "garden")), Ids{"doneArchived"});
}

TEST(TaskSelectors, TaskOfAnUnknownProjectIsActiveButNotInTheInbox) {
  FoldedState s;
  // The project id is set, but no project with that id is folded into the state.
  s.task("t", dueTask("T", kToday, "", R"(,"projectId":"not-synced-yet")"))
      .task("u", dueTask("U", "2025-04-01", "", R"(,"projectId":"not-synced-yet")"));
  const ProjectChains projects(s.state());
  EXPECT_EQ(ids(todayTasks(s.state(), projects, kToday)), Ids{"t"});
  EXPECT_EQ(ids(upcomingTasks(s.state(), projects, kToday)), Ids{"u"});
  // The Inbox asks for tasks without a project id, and an id that leads nowhere still counts as
  // one.
  EXPECT_EQ(ids(inboxTasks(s.state(), projects)), Ids{});
  EXPECT_EQ(ids(activeTasks(s.state(), projects)), (Ids{"t", "u"}));
  // The tasks count as active, but no project entry is made up for the unknown id.
  EXPECT_TRUE(sidebarCounts(s.state(), projects, kToday).projects.empty());
}

TEST(TaskSelectors, CompletedTasksComeNewestFirstThenById) {
  FoldedState s;
  s.task("b", R"({"title":"B","completedAt":"2025-03-10T10:00:00.000Z"})")
      .task("a", R"({"title":"A","completedAt":"2025-03-10T10:00:00.000Z"})")
      .task("c", R"({"title":"C","completedAt":"2025-03-11T10:00:00.000Z"})")
      .task("open", R"({"title":"Open"})")
      .project("p", R"({"name":"P"})")
      .task("inProject", R"({"title":"P","projectId":"p","completedAt":"2025-03-11T10:00:00.000Z"})");
  const ProjectChains projects(s.state());
  // c is a day newer. a and b were completed at the same instant, so their ids decide, although b
  // was folded first. With no project asked for, inProject stays out although it is as new as c;
  // open has no completion time.
  EXPECT_EQ(ids(completedTasks(s.state(), projects, std::nullopt)), (Ids{"c", "a", "b"}));
  EXPECT_EQ(ids(completedTasks(s.state(), projects, "p")), Ids{"inProject"});
}

TEST(SidebarCounts, TodayIncludesOverdueAndUpcomingEveryLaterDate) {
  FoldedState s;
  s.project("p", R"({"name":"P"})")
      .project("empty", R"({"name":"Empty"})")
      .task("overdue", dueTask("Overdue", "2025-03-01"))
      .task("today", dueTask("Today", kToday, "", R"(,"projectId":"p")"))
      .task("in90days", dueTask("Far", "2025-06-10", "", R"(,"projectId":"p")"))
      .task("undated", R"({"title":"Undated"})");
  const SidebarCounts counts = sidebarCounts(s.state(), ProjectChains(s.state()), kToday);
  // The Inbox counts the tasks without a project, overdue and undated; having no date does not
  // exclude a task.
  EXPECT_EQ(counts.inbox, 2u);
  // overdue from the 1st and today from the 12th; the project plays no part in this count.
  EXPECT_EQ(counts.today, 2u);
  // The 10th of June is 90 days after today, far past the 28 days the Upcoming list shows at
  // first, and still counts.
  EXPECT_EQ(counts.upcoming, 1u);
  // Only p has an entry: a project without open tasks, such as empty, is absent, so a reader must
  // take a missing key as zero.
  EXPECT_EQ(counts.projects.size(), 1u);
  EXPECT_EQ(counts.projects.at("p"), 2u);
}

TEST(ProjectTaskGroups, TasksOfDeletedOrForeignSectionsAreUnsectioned) {
  FoldedState s;
  s.project("p", R"({"name":"P"})")
      .project("q", R"({"name":"Q"})")
      .section("late", R"({"name":"Late","projectId":"p","createdAt":"2025-03-02T00:00:00.000Z"})")
      .section("early", R"({"name":"Early","projectId":"p","createdAt":"2025-03-01T00:00:00.000Z"})")
      .section("removed", R"({"name":"Removed","projectId":"p","deleted":true})")
      .section("elsewhere", R"({"name":"Elsewhere","projectId":"q"})")
      .task("inLate", R"({"title":"1","projectId":"p","sectionId":"late"})")
      .task("inEarly", R"({"title":"2","projectId":"p","sectionId":"early"})")
      .task("inRemoved", R"({"title":"3","projectId":"p","sectionId":"removed"})")
      .task("inForeign", R"({"title":"4","projectId":"p","sectionId":"elsewhere"})")
      .task("loose", R"({"title":"5","projectId":"p"})");
  const ProjectChains projects(s.state());
  const ProjectTaskGroups groups = projectTaskGroups(s.state(), projects, "p");
  // removed is deleted and elsewhere belongs to q, so their tasks fall back to the unsectioned
  // ones instead of vanishing. With no dates to sort by, they come in id order, which here is
  // neither the order of folding nor that of the titles.
  EXPECT_EQ(ids(groups.unsectioned), (Ids{"inForeign", "inRemoved", "loose"}));
  // An assertion, because the checks below index into the sections.
  ASSERT_EQ(groups.sections.size(), 2u);
  // Sections run by creation time: early is from the 1st and late from the 2nd, although late was
  // folded first.
  EXPECT_EQ(textField(*groups.sections[0].section, "id"), "early");
  EXPECT_EQ(ids(groups.sections[0].tasks), Ids{"inEarly"});
  EXPECT_EQ(ids(groups.sections[1].tasks), Ids{"inLate"});

  // Collapsing early removes its one row and leaves the order of the others as it was.
  EXPECT_EQ(ids(visibleProjectTasks(groups, IdSet{"early"})), (Ids{"inForeign", "inRemoved", "loose", "inLate"}));

  s.project("p", R"({"deleted":true})");
  // The sections have no deleted flag themselves; deleting their project is enough to list none.
  // The chains are built again to see the change.
  EXPECT_TRUE(projectSections(s.state(), ProjectChains(s.state()), "p").empty());
}

TEST(VisibleTasks, TodayFollowsThePlanPanel) {
  FoldedState s;
  s.task("overdue", dueTask("O", "2025-03-10"))
      .task("allDay", dueTask("A", kToday))
      .task("timed", dueTask("T", kToday, "09:00"));
  TestPlatform platform;
  const TodayGroups groups = todayGroups(s.state(), ProjectChains(s.state()), kToday, std::nullopt, platform);
  // With the panel closed, overdue tasks are not shown and the collapsed group is ignored, so
  // allDay still has its row.
  EXPECT_EQ(ids(visibleTodayTasks(groups, false, IdSet{"allDay"})), (Ids{"allDay", "timed"}));
  EXPECT_EQ(ids(visibleTodayTasks(groups, true, IdSet{})), (Ids{"overdue", "allDay", "timed"}));
  // With the panel open the same collapsed set does take effect.
  EXPECT_EQ(ids(visibleTodayTasks(groups, true, IdSet{"allDay"})), (Ids{"overdue", "timed"}));
  // An index past the end is held to the last of three rows, 2.
  EXPECT_EQ(selectedRow(7, 3), 2u);
  EXPECT_EQ(selectedRow(0, 0), std::nullopt);
}

TEST(TaskOrder, RecordsFromOtherDevicesCompareWithoutFailing) {
  const json::Json bare = json::Json::object();
  // Both fields have the wrong type: a number where the id should be a text, and a text where due
  // should be an object.
  json::Json odd = json::Json::object();
  odd.set("id", 7);
  odd.set("due", "not an object");
  EXPECT_EQ(compareByDue(bare, bare), 0);
  // A field of the wrong type compares like a missing one, so the two records tie.
  EXPECT_EQ(compareByDue(odd, bare), 0);
  TestPlatform platform;
  EXPECT_EQ(compareForDay(odd, bare, platform), 0);
}

}  // namespace
}  // namespace wrenfield::schedule
