/*
 * Runs the page operations against a small world of projects and pages and compares either the
 * user's message or the exact list of changes, in order. Small builders wrap each call as an
 * Operation, which the world runs against its current state. Successful changes are folded into
 * that state, so later steps in a test build on earlier ones and their order matters. Where the
 * stored changes do not tell the whole story, as with sub-pages of a deleted page, the tests also
 * ask the derived rules.
 */
#include "engine/data/store/page_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/data/derived_rules.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/store_test_support.h"

namespace wrenfield::store {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::messageOf;
using testing::StoreWorld;
using testing::Operation;
using testing::written;
using testing::repeated;

// The page is captured by value, so the operation can be kept in a table and run later, when the
// argument is gone.
Operation add(NewPage page) {
  return [page](auto& s, auto& c) { return addPage(s, c, page); };
}
// Leaving out beforeId places the page last among its new siblings.
Operation move(std::string id, NullableId parentId, NullableId beforeId = {}) {
  return [=](auto& s, auto& c) { return movePage(s, c, id, parentId, beforeId); };
}
Operation setHome(std::string id, NullableId projectId) {
  return [=](auto& s, auto& c) { return setPageHome(s, c, id, projectId); };
}
Operation link(std::string pageId, std::string projectId) {
  return [=](auto& s, auto& c) { return linkPage(s, c, pageId, projectId); };
}
Operation unlink(std::string pageId, std::string projectId) {
  return [=](auto& s, auto& c) { return unlinkPage(s, c, pageId, projectId); };
}

// Projects home, work and an archived one. In home: root r with children
// r1 (with r1a) and r2, made in that order; root s. In work: root w.
class PageOperationsTest : public ::testing::Test {
 protected:
  // The order of creation matters: without stored orders siblings sort by createdAt and then id,
  // so r1 comes before r2 and r before s. "old" is archived after it is made, giving the refusal
  // tests a project that exists but is not active.
  void SetUp() override {
    world.project("Home", {}, "home");
    world.project("Work", {}, "work");
    world.project("Old", {}, "old");
    world.succeed([](auto& s, auto& c) { return setProjectArchived(s, c, "old", true); });
    world.page("home", {}, "r");
    world.page("home", "r", "r1");
    world.page("home", "r1", "r1a");
    world.page("home", "r", "r2");
    world.page("home", {}, "s");
    world.page("work", {}, "w");
  }

  Result<OperationOutcome> run(const Operation& operation) { return world.run(operation); }
  // A chain of `levels` pages under `top` in home; answers the deepest.
  std::string chainUnder(std::string top, int levels) {
    // Each new page takes its parent's id with a "+" added, so tests can name the levels between:
    // two levels under r1a are r1a+ and r1a++.
    for (int i = 0; i < levels; ++i) top = world.page("home", top, top + "+");
    return top;
  }

  StoreWorld world;
};

TEST_F(PageOperationsTest, RefusesWithTheUsersMessage) {
  struct Case {
    std::string_view what;
    Operation operation;
    std::string_view message;
  };
  const Case cases[] = {
      {"title of 201 characters", add({.projectId = "home", .title = repeated("t", 201)}),
       "Page title is at most 200 characters"},
      {"icon of 17 characters", add({.projectId = "home", .title = "P", .icon = repeated("i", 17)}),
       "Page icon is at most 16 characters"},
      {"content over a million characters", add({.projectId = "home", .title = "P", .content = repeated("c", 1000001)}),
       "Page is too large to save: content is at most 1000000 characters. Split it into sub-pages."},
      {"content whose JSON text is over three million", add({.title = "P", .content = repeated("\x01", 500001)}),
       "Page is too large to save: content is at most 1000000 characters. Split it into sub-pages."},
      {"archived project", add({.projectId = "old", .title = "P"}), "Unknown project: old"},
      {"unknown project", add({.projectId = "nope", .title = "P"}), "Unknown project: nope"},
      {"unknown parent", add({.projectId = "home", .title = "P", .parentId = "nope"}), "Unknown page: nope"},
      {"parent in another project", add({.projectId = "home", .title = "P", .parentId = "w"}),
       "A page can only be moved within its project"},
      {"parent outside any project", add({.title = "P", .parentId = "r"}),
       "A page can only be moved within its project"},
      {"updated to a title of 201 characters",
       [](auto& s, auto& c) { return updatePage(s, c, "r", {.title = repeated("t", 201)}); },
       "Page title is at most 200 characters"},
      {"updating an unknown page", [](auto& s, auto& c) { return updatePage(s, c, "nope", {}); }, "Unknown page: nope"},
      {"moved into itself", move("r", "r"), "A page cannot be moved into itself or its sub-pages"},
      {"moved into its grandchild", move("r", "r1a"), "A page cannot be moved into itself or its sub-pages"},
      {"moved into another project", move("s", "w"), "A page can only be moved within its project"},
      {"moved before itself elsewhere", move("r2", {}, "r2"), "Unknown page: r2"},
      {"moved before a page elsewhere", move("r2", {}, "r1"), "Unknown page: r1"},
      {"moving an unknown page", move("nope", {}), "Unknown page: nope"},
      {"re-homing a sub-page", setHome("r1", "work"), "Only a root page can change its home project"},
      {"re-homing into an archived project", setHome("s", "old"), "Unknown project: old"},
      {"re-homing an unknown page", setHome("nope", "work"), "Unknown page: nope"},
      {"linking a sub-page", link("r1", "work"), "Only a root page can be linked"},
      {"linking into an archived project", link("s", "old"), "Unknown project: old"},
      {"linking into its own project", link("s", "home"), "The page already belongs to that project"},
      {"deleting an unknown page", [](auto& s, auto& c) { return deletePage(s, c, "nope"); }, "Unknown page: nope"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The version is compared around the call to show that a refused operation leaves the state
    // untouched, not merely that it answers a message.
    const uint64_t before = world.state().version();
    EXPECT_EQ(messageOf(run(c.operation)), c.message);
    EXPECT_EQ(world.state().version(), before);
  }
}

TEST_F(PageOperationsTest, AddPageWritesItsFieldsInOrder) {
  // Queues the next id, so the expected lines can name the page.
  world.platform().queueIds({"n"});
  EXPECT_THAT(written(run(add({.projectId = "home", .title = "  ", .parentId = "r2"}))),
              ElementsAre(R"(page n projectId="home")", R"(page n parentId="r2")", R"(page n title="Untitled")",
                          "page n icon=null", R"(page n content="{\"v\":1,\"blocks\":[]}")",
                          R"(page n createdAt="2025-03-12T17:45:10.250Z")", "page n deleted=false"));
  // The second page has no project or parent, so both are written as null. Its title loses the
  // spaces around it, and its empty content is kept instead of becoming the empty document.
  world.platform().queueIds({"m"});
  EXPECT_THAT(written(run(add({.title = " Notes ", .icon = "\xF0\x9F\x93\x9D", .content = ""}))),
              ElementsAre("page m projectId=null", "page m parentId=null", R"(page m title="Notes")",
                          "page m icon=\"\xF0\x9F\x93\x9D\"", R"(page m content="")",
                          R"(page m createdAt="2025-03-12T17:45:10.250Z")", "page m deleted=false"));
}

// The trailing space in "Page " survives, while addPage would trim it. The icon is given as null,
// which it already is, so no change is written for it.
TEST_F(PageOperationsTest, UpdateWritesOnlyWhatChangesAndKeepsTitlesAsTyped) {
  EXPECT_THAT(written(run([](auto& s, auto& c) {
                return updatePage(s, c, "r", {.title = "Page ", .icon = NullableId(), .content = "{}"});
              })),
              ElementsAre(R"(page r title="Page ")", R"(page r content="{}")"));
}

TEST_F(PageOperationsTest, NestsAtMostSixLevels) {
  // r is level 1, r1 level 2 and r1a level 3, so two more reach level 5. A page added under that
  // is at level 6 and fits, and one under the sixth would be the seventh.
  const std::string fifth = chainUnder("r1a", 2);  // r > r1 > r1a > r1a+ > r1a++
  EXPECT_EQ(messageOf(run(add({.projectId = "home", .title = "P", .parentId = fifth}))), "ok");
  const std::string sixth = chainUnder(fifth, 1);
  EXPECT_EQ(messageOf(run(add({.projectId = "home", .title = "P", .parentId = sixth}))),
            "Pages can be nested at most 6 levels deep");
  // A moving page brings its subtree: r2 with a child is two levels.
  world.page("home", "r2", "r2a");
  // s and four pages below it make five levels. Under the deepest, r2 would be at level 6 and its
  // child r2a at level 7, so the move is refused. Under s+++, at level 4, they take levels 5 and
  // 6.
  const std::string deepest = chainUnder("s", 4);  // s > s+ > s++ > s+++ > s++++
  EXPECT_EQ(messageOf(run(move("r2", deepest))), "Pages can be nested at most 6 levels deep");
  EXPECT_EQ(messageOf(run(move("r2", "s+++"))), "ok");
}

// The loop is folded in as raw changes, because movePage refuses to make one. Each change has its
// own HLC, with the counter going up by one.
TEST_F(PageOperationsTest, AStoredLoopOfSubPagesMustBeUndoneFirst) {
  // Two devices put a under b and b under a.
  world.fold(R"([{"hlc":"0000000000001-0000-o","entity":"page","id":"a","field":"title","value":"A"},
                 {"hlc":"0000000000001-0001-o","entity":"page","id":"b","field":"title","value":"B"},
                 {"hlc":"0000000000001-0002-o","entity":"page","id":"a","field":"projectId","value":"home"},
                 {"hlc":"0000000000001-0003-o","entity":"page","id":"b","field":"projectId","value":"home"},
                 {"hlc":"0000000000001-0004-o","entity":"page","id":"a","field":"parentId","value":"b"},
                 {"hlc":"0000000000001-0005-o","entity":"page","id":"b","field":"parentId","value":"a"}])");
  const std::string loop =
      "That page is in a loop of sub-pages (from edits on two devices); move it to the top level first";
  // Both ways of putting a page into the loop are refused: adding a new page under a, and moving
  // an existing one under b.
  EXPECT_EQ(messageOf(run(add({.projectId = "home", .title = "P", .parentId = "a"}))), loop);
  EXPECT_EQ(messageOf(run(move("s", "b"))), loop);
  // Clearing the parent of a breaks the loop: a becomes a root with b below it. The same move of s
  // under b, refused a moment ago, then passes.
  EXPECT_EQ(messageOf(run(move("a", {}))), "ok");
  EXPECT_EQ(messageOf(run(move("s", "b"))), "ok");
}

// The first move meets r1 without an order, so the pair is renumbered. From then on both have
// orders, and the later moves depend on those values.
TEST_F(PageOperationsTest, PlacesAmongSiblingsInCreationOrder) {
  // r's children r1 and r2 have no order: they come by createdAt, then id.
  EXPECT_THAT(written(run(move("r2", "r", "r1"))), ElementsAre("page r2 order=0", "page r1 order=1000"));
  // r2 now stands at 0, right before r1 at 1000, so repeating the move finds it already in place.
  EXPECT_THAT(written(run(move("r2", "r", "r1"))), IsEmpty());
  // r1 goes before the first sibling, whose order is 0, so it gets 0 - 1000 = -1000 and r2 is left
  // alone.
  EXPECT_THAT(written(run(move("r1", "r", "r2"))), ElementsAre("page r1 order=-1000"));
  // A page placed before itself under the same parent stays where it is, and this is a success,
  // not an unknown page.
  EXPECT_THAT(written(run(move("r1", "r", "r1"))), IsEmpty());
}

// The expected list also fixes the sequence: parent, links, order. r2 has no children, so s gets
// order 0 there. On the way back s goes after r, which has no order yet, so the roots are
// renumbered to r=0 and s=1000.
TEST_F(PageOperationsTest, MovingARootPageUnderAnotherDeletesItsLinksInTheSameWrite) {
  world.project("Third", {}, "third");
  world.succeed(link("s", "work"));
  world.succeed(link("s", "third"));
  EXPECT_THAT(written(run(move("s", "r2"))), ElementsAre(R"(page s parentId="r2")", R"(pagelink s|work deleted=true)",
                                                         R"(pagelink s|third deleted=true)", "page s order=0"));
  // Asks the derived rule as well as the written changes, since that rule decides whether a link
  // counts.
  EXPECT_FALSE(data::doesPageLinkCount(world.state(), "s|work"));
  // Back to the top level, the links stay deleted.
  EXPECT_THAT(written(run(move("s", {}))), ElementsAre("page s parentId=null", "page r order=0", "page s order=1000"));
}

TEST_F(PageOperationsTest, SetPageHomeTakesTheSubPagesAlongAndDropsTheLinkIntoTheNewHome) {
  // The link into work is the one the move must drop, because the page will live there itself.
  world.succeed(link("r", "work"));
  // With r2 deleted, the tree no longer lists it among the sub-pages, so no projectId is written
  // for it below.
  world.succeed([](auto& s, auto& c) { return deletePage(s, c, "r2"); });
  EXPECT_THAT(written(run(setHome("r", "work"))),
              ElementsAre(R"(page r projectId="work")", R"(page r1 projectId="work")", R"(page r1a projectId="work")",
                          R"(pagelink r|work deleted=true)"));
  // r1a is still live after the move, as the whole chain above it changed project together.
  EXPECT_FALSE(data::isPageDeleted(world.state(), "r1a"));
  EXPECT_TRUE(data::isPageDeleted(world.state(), "r2"));
  EXPECT_THAT(written(run(setHome("r", "work"))), IsEmpty());
  // Leaving every project writes no link change, since there is no new home for a link to point
  // into.
  EXPECT_THAT(written(run(setHome("r", {}))),
              ElementsAre("page r projectId=null", "page r1 projectId=null", "page r1a projectId=null"));
}

TEST_F(PageOperationsTest, LinkingTwiceWritesOnceAndUnlinkingThenLinkingRevivesTheLink) {
  EXPECT_THAT(written(run(link("s", "work"))),
              ElementsAre(R"(pagelink s|work pageId="s")", R"(pagelink s|work projectId="work")",
                          "pagelink s|work deleted=false"));
  // The link is live, so a second request succeeds with nothing to write.
  EXPECT_THAT(written(run(link("s", "work"))), IsEmpty());
  EXPECT_THAT(written(run(unlink("s", "work"))), ElementsAre("pagelink s|work deleted=true"));
  EXPECT_THAT(written(run(unlink("s", "work"))), IsEmpty());
  // "nowhere" is no project at all, and still there is no error, because unlinking looks for the
  // link alone.
  EXPECT_THAT(written(run(unlink("s", "nowhere"))), IsEmpty());
  // Linking after an unlink writes all three fields again under the same id, not just deleted
  // false.
  EXPECT_THAT(written(run(link("s", "work"))),
              ElementsAre(R"(pagelink s|work pageId="s")", R"(pagelink s|work projectId="work")",
                          "pagelink s|work deleted=false"));
  EXPECT_TRUE(data::doesPageLinkCount(world.state(), "s|work"));
}

TEST_F(PageOperationsTest, DeletingAPageLeavesItsSubPagesToTheDerivedRule) {
  // One change is enough for the whole subtree. r1 and r1a keep their own deleted fields as they
  // were and count as deleted through r.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return deletePage(s, c, "r"); })), ElementsAre("page r deleted=true"));
  EXPECT_TRUE(data::isPageDeleted(world.state(), "r1a"));
  // Moving r1a asks for a live page, so a page deleted through its parent answers as if it were
  // unknown.
  EXPECT_EQ(messageOf(run(move("r1a", {}))), "Unknown page: r1a");
  // Deleting again is not skipped as a repeat, unlike unlinking, and writes the same change once
  // more.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return deletePage(s, c, "r"); })), ElementsAre("page r deleted=true"));
}

TEST_F(PageOperationsTest, PageContentReadsTheStoredText) {
  // SetUp gave r no content, so it holds the empty document that addPage fills in.
  EXPECT_EQ(pageContent(world.state(), "r"), R"({"v":1,"blocks":[]})");
  EXPECT_EQ(pageContent(world.state(), "nope"), std::nullopt);
}

}  // namespace
}  // namespace wrenfield::store
