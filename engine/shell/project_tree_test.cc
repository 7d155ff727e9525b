// The project tree's selectors over folded states, loops and hidden parents included.
#include "engine/shell/project_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/folded_state_fixture.h"

namespace wrenfield::shell {
namespace {

using schedule::testing::FoldedState;
using schedule::testing::TestPlatform;
using Ids = std::vector<std::string>;

// Builds small project states through a fixture and compares the selectors' results with lists
// worked out by hand. A test adds records, makes a forest from the resulting state and reads rows,
// ids, paths or heights from it. A forest holds views into the state, so the tests that change
// records midway make a new forest afterwards. The helpers turn views into strings, which gives
// plain comparisons and readable failures.
Ids ids(const ProjectIds& views) { return Ids(views.begin(), views.end()); }

// Rows as "id@depth", with "+" when the row has children.
std::vector<std::string> rows(const ProjectTree& tree) {
  std::vector<std::string> out;
  for (const TreeRow& row : tree) {
    out.push_back(std::string(row.project) + "@" + std::to_string(row.depth) + (row.hasChildren ? "+" : ""));
  }
  return out;
}

class ProjectTreeTest : public ::testing::Test {
 protected:
  // Builds a new forest on each call, from the records added so far. It refers to the fixture's
  // state, so it must not outlive the fixture.
  ProjectForest forest() { return ProjectForest(s.state(), platform); }
  FoldedState s;
  TestPlatform platform;
};

TEST_F(ProjectTreeTest, OrdersSiblingsByOrderThenLocaleName) {
  s.project("b", R"({"name":"b"})").project("A", R"({"name":"A"})").project("c", R"({"name":"c"})");
  s.project("z", R"({"name":"z","order":5})").project("y", R"({"name":"y","order":5})");
  // y and z share order 5, so their names decide, although z was added first. The three without an
  // order follow, by name.
  EXPECT_EQ(rows(projectTree(forest())), (std::vector<std::string>{"y@1", "z@1", "A@1", "b@1", "c@1"}));
}

TEST_F(ProjectTreeTest, NestsFoldsAndLeavesOutHiddenProjects) {
  s.project("home", R"({"name":"Home"})")
      .project("garden", R"({"name":"Garden","parentId":"home"})")
      .project("beds", R"({"name":"Beds","parentId":"garden"})")
      .project("work", R"({"name":"Work"})")
      .project("old", R"({"name":"Old","parentId":"work","archived":true})")
      .project("oldChild", R"({"name":"Old child","parentId":"old"})")
      .project("gone", R"({"name":"Gone","parentId":"work","deleted":true})")
      .project("goneChild", R"({"name":"Gone child","parentId":"gone"})")
      .project("orphan", R"({"name":"Orphan","parentId":"missing"})");
  const ProjectForest f = forest();
  const ProjectTree tree = projectTree(f);
  // orphan names a missing parent and so stands at the top level. work has no "+", because one of
  // its children is archived and the other deleted; their own children are gone with them.
  EXPECT_EQ(rows(tree), (std::vector<std::string>{"home@1+", "garden@2+", "beds@3", "orphan@1", "work@1"}));
  // A folded garden keeps its "+" and loses only beds. Folding work changes nothing, as it has no
  // rows below it.
  EXPECT_EQ(rows(flattenProjectTree(tree, {"garden", "work"})),
            (std::vector<std::string>{"home@1+", "garden@2+", "orphan@1", "work@1"}));

  const std::vector<ProjectGroup> active = projectChildren(f);
  // The groups are the top level, home and garden. The assertion stops the test here if the count
  // is wrong, before the entries are read by index.
  ASSERT_EQ(active.size(), 3u);
  EXPECT_EQ(active[0].parentId, std::nullopt);
  EXPECT_EQ(active[2].parentId, "garden");
  const std::vector<ProjectGroup> all = projectChildren(f, true);
  // Archived projects add the groups of work and old. They come last because Work sorts after Home
  // and Orphan.
  EXPECT_EQ(all.back().parentId, "old");
  EXPECT_EQ(ids(all.back().children), Ids{"oldChild"});

  EXPECT_EQ(ids(projectDescendants(f, "work")), Ids{});
  EXPECT_EQ(ids(projectDescendants(f, "work", true)), (Ids{"old", "oldChild"}));
  EXPECT_EQ(ids(projectDescendants(f, "home")), (Ids{"garden", "beds"}));
  // Heights count the project itself: home, garden and beds make 3. work also has 3, through the
  // archived old and its child, while a deleted or unknown project has 0.
  const std::pair<const char*, int> heights[] = {{"home", 3}, {"beds", 1}, {"work", 3}, {"gone", 0}, {"nope", 0}};
  for (const auto& [id, height] : heights) EXPECT_EQ(subtreeHeight(f, id), height) << id;
}

TEST_F(ProjectTreeTest, PathsFollowEffectiveParents) {
  s.project("a", R"({"name":"A"})")
      .project("b", R"({"name":"B","parentId":"a"})")
      .project("c", R"({"name":"C","parentId":"b"})")
      .project("orphan", R"({"name":"Orphan","parentId":"missing"})")
      .project("x", R"({"name":"X","parentId":"y"})")
      .project("y", R"({"name":"Y","parentId":"x"})")
      .project("z", R"({"name":"Z","parentId":"x"})");
  const ProjectForest f = forest();
  // x and y name each other as parent, so x has no effective parent and its path is x alone. z
  // hangs below x without being in the loop, so it keeps its place there.
  const std::pair<const char*, Ids> paths[] = {
      {"c", {"a", "b", "c"}}, {"a", {"a"}}, {"orphan", {"orphan"}}, {"x", {"x"}}, {"z", {"x", "z"}}, {"nope", {}},
  };
  for (const auto& [id, path] : paths) EXPECT_EQ(ids(projectPath(f, id)), path) << id;
}

// Edits on two devices: A under B on one, B under A on the other.
TEST_F(ProjectTreeTest, ParentLoopsSitAtTheTopLevel) {
  s.project("a", R"({"name":"A","parentId":"b"})").project("b", R"({"name":"B","parentId":"a"})");
  s.project("child", R"({"name":"Child","parentId":"a"})");
  // Both members of the loop become top-level rows, and neither is shown as a child of the other.
  // child stays under a.
  EXPECT_EQ(rows(projectTree(forest())), (std::vector<std::string>{"a@1+", "child@2", "b@1"}));
  s.project("b", R"({"deleted":true})");
  // The new record changes only the deleted field of b. Since a still names b as its parent, the
  // deletion reaches a and then child, which empties the tree.
  EXPECT_EQ(rows(projectTree(forest())), std::vector<std::string>{});
}

// Merged moves from two devices can nest far past the limit; nothing recurses.
TEST_F(ProjectTreeTest, ALongChainIsWalkedWithoutRecursion) {
  constexpr int kLength = 2000;
  s.project("p0", R"({"name":"P"})");
  for (int i = 1; i < kLength; ++i) {
    // The raw strings join around the number: for i = 1 the record reads
    // {"name":"P","parentId":"p0"}.
    s.project("p" + std::to_string(i), R"({"name":"P","parentId":"p)" + std::to_string(i - 1) + R"("})");
  }
  const ProjectForest f = forest();
  const ProjectTree tree = projectTree(f);
  // Must hold before back() is called, which is undefined on an empty tree.
  ASSERT_EQ(tree.size(), size_t{kLength});
  // p0 has depth 1, so p1999, the last row, has depth 2000.
  EXPECT_EQ(tree.back().depth, kLength);
  EXPECT_EQ(subtreeHeight(f, "p0"), kLength);
  EXPECT_EQ(projectPath(f, "p1999").size(), size_t{kLength});
  // One fewer than the length, as p0 is not its own descendant.
  EXPECT_EQ(projectDescendants(f, "p0").size(), size_t{kLength - 1});
}

TEST_F(ProjectTreeTest, FavouritesListLiveUnarchivedProjectsByName) {
  s.project("p1", R"({"name":"beta","favorite":true})")
      .project("p2", R"({"name":"alpha","favorite":true})")
      .project("p0", R"({"name":"alpha","favorite":true})")
      .project("arch", R"({"name":"Arch","archived":true})")
      .project("underArch", R"({"name":"Under","parentId":"arch","favorite":true})")
      .project("del", R"({"name":"Del","favorite":true,"deleted":true})")
      .project("plain", R"({"name":"Plain"})");
  // p0 and p2 are both named alpha, so the id puts p0 first. underArch is left out through its
  // archived parent, although its own record is not archived.
  EXPECT_EQ(ids(favoriteProjects(forest(), platform)), (Ids{"p0", "p2", "p1"}));
}

TEST_F(ProjectTreeTest, ArchivedGroupListsTopmostArchivedProjects) {
  s.project("parent", R"({"name":"Parent"})")
      .project("child", R"({"name":"Child","parentId":"parent","archived":true})")
      .project("other", R"({"name":"Other","archived":true,"parentId":"gone"})")
      .project("gone", R"({"name":"Gone","deleted":true})")
      .project("lost", R"({"name":"Lost","archived":true,"parentId":"missing"})");
  // other is left out because its parent is deleted, which deletes it by chain. lost has a parent
  // that does not exist, which counts as no parent at all.
  EXPECT_EQ(ids(archivedProjects(forest(), platform)), (Ids{"child", "lost"}));

  // Archiving the parent hides the child, archived on its own before, from the group.
  s.project("parent", R"({"archived":true})");
  // Lost comes before Parent by name; the order in which the records were added plays no part.
  EXPECT_EQ(ids(archivedProjects(forest(), platform)), (Ids{"lost", "parent"}));
  EXPECT_EQ(rows(projectTree(forest())), std::vector<std::string>{});

  // Restoring the parent brings it back to the tree and lists the child again, still archived.
  s.project("parent", R"({"archived":false})");
  // The child's own flag was never touched while its parent was archived, so it needs no restoring
  // to be listed again.
  EXPECT_EQ(ids(archivedProjects(forest(), platform)), (Ids{"child", "lost"}));
  EXPECT_EQ(rows(projectTree(forest())), std::vector<std::string>{"parent@1"});
}

}  // namespace
}  // namespace wrenfield::shell
