// The page tree rules over folded states: order, effective parents, hiding,
// linked roots, and the questions the menus and dialogs ask.
#include "engine/notes/page_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notes/page_texts.h"
#include "engine/schedule/folded_state_fixture.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
namespace {

using schedule::testing::FoldedState;
using schedule::testing::TestPlatform;
using Ids = std::vector<std::string>;

// Checks page trees, page texts and selection against states that FoldedState builds from JSON
// fields. The `ids` and `rows` helpers reduce results to strings, so that an expected tree reads
// as one short list, while `page` and `chain` write the fixtures. Each test builds its own state
// and reads it through a PageIndex; where the state changes later, a new index is made for the
// next check.
Ids ids(const std::vector<const json::Json*>& records) {
  Ids out;
  for (const json::Json* record : records) out.emplace_back(schedule::textField(*record, "id"));
  return out;
}

// Rows as "id@depth", with "+" for a linked root and "…" for a row with children.
Ids rows(const PageTree& tree) {
  Ids out;
  for (const TreeRow& row : tree) {
    out.push_back(std::string(schedule::textField(*row.page, "id")) + "@" + std::to_string(row.depth) +
                  (row.linked ? "+" : "") + (row.hasChildren ? "…" : ""));
  }
  return out;
}

// A page's fields: its home, its parent (none for ""), and more.
std::string page(std::string_view home, std::string_view parent = "", std::string_view more = "") {
  // An empty id becomes JSON null, so a page without a project or parent is written by passing an
  // empty string.
  const auto idOrNull = [](std::string_view id) {
    return id.empty() ? std::string("null") : "\"" + std::string(id) + "\"";
  };
  // `more` is pasted in unescaped before the closing brace, so it has to begin with a comma, as in
  // `,"order":1`.
  return R"({"title":"T","projectId":)" + idOrNull(home) + R"(,"parentId":)" + idOrNull(parent) + std::string(more) +
         "}";
}

TEST(PageTree, SiblingsByOrderThenCreationThenId) {
  FoldedState s;
  s.page("second", page("", "", R"(,"order":2)"))
      .page("unordered", page("", "", R"(,"createdAt":"2025-01-01T00:00:00.000Z")"))
      .page("first", page("", "", R"(,"order":1)"))
      .page("b", page("", "", R"(,"createdAt":"2025-01-02T00:00:00.000Z")"))
      .page("a", page("", "", R"(,"createdAt":"2025-01-02T00:00:00.000Z")"));
  // The pages with orders 1 and 2 lead, then the dates decide. `a` and `b` share a date, so only
  // the id puts `a` first.
  EXPECT_EQ(rows(treeOfPlace(PageIndex(s.state()), std::nullopt)),
            (Ids{"first@1", "second@1", "unordered@1", "a@1", "b@1"}));
}

TEST(PageTree, ForeignMissingAndLoopingParentsMakeRoots) {
  FoldedState s;
  s.project("p", R"({"name":"P"})")
      .project("q", R"({"name":"Q"})")
      .page("top", page("p"))
      .page("child", page("p", "top"))
      .page("foreignParent", page("q"))
      .page("underForeign", page("p", "foreignParent"))
      .page("underMissing", page("p", "gone"))
      .page("loopA", page("p", "loopB"))
      .page("loopB", page("p", "loopA"))
      .page("intoLoop", page("p", "loopA"))
      .page("belowThat", page("p", "intoLoop"));
  const PageIndex index(s.state());
  // `loopA` and `loopB` name each other, so both become roots, and so do the pages whose parents
  // lead into the loop. Without orders the roots come out by id here, and `child` is the only page
  // that keeps its parent.
  EXPECT_EQ(rows(treeOfPlace(index, "p")), (Ids{"belowThat@1", "intoLoop@1", "loopA@1", "loopB@1", "top@1…", "child@2",
                                                "underForeign@1", "underMissing@1"}));
  EXPECT_EQ(ids(pagePath(index, "child")), (Ids{"top", "child"}));
  EXPECT_EQ(ids(pagePath(index, "belowThat")), Ids{"belowThat"});
  EXPECT_EQ(pagePath(index, "missing").size(), 0u);
}

TEST(PageTree, DeletingAPageHidesItsDescendantsInItsProjectOnly) {
  FoldedState s;
  s.project("p", R"({"name":"P"})")
      .project("q", R"({"name":"Q"})")
      .page("top", page("p", "", R"(,"deleted":true)"))
      .page("child", page("p", "top"))
      .page("grandchild", page("p", "child"))
      .page("elsewhere", page("q", "top"))
      .link("child", "q");
  const PageIndex index(s.state());
  // Only `top` carries the deleted mark; `child` and `grandchild` are hidden through it.
  EXPECT_TRUE(rows(treeOfPlace(index, "p")).empty());
  EXPECT_FALSE(index.isLive("grandchild"));
  EXPECT_TRUE(index.isLive("elsewhere"));  // deletion stops at the project's edge
  // `elsewhere` names a parent from another project and is therefore a root. `child` is linked
  // into q as well, yet does not appear.
  EXPECT_EQ(rows(treeOfPlace(index, "q")), Ids{"elsewhere@1"});
  EXPECT_TRUE(index.childrenOf("child").empty());
}

TEST(PageTree, PagesOfDeletedOrArchivedProjectsAreHiddenWithTheirLinks) {
  FoldedState s;
  s.project("work", R"({"name":"Work","archived":true})")
      .project("clients", R"({"name":"Clients","parentId":"work"})")
      .project("home", R"({"name":"Home","deleted":true})")
      .project("open", R"({"name":"Open"})")
      .page("plan", page("clients"))
      .page("shared", page("open"))
      .page("list", page("home"))
      .link("plan", "open")
      .link("shared", "clients");
  const PageIndex index(s.state());
  // `clients` is not archived itself: its parent `work` is, and that alone hides `plan`. `list` is
  // hidden by its own project being deleted.
  EXPECT_FALSE(index.isLive("plan"));
  EXPECT_FALSE(index.isLive("list"));
  EXPECT_TRUE(treeOfPlace(index, "clients").empty());
  EXPECT_EQ(rows(treeOfPlace(index, "open")), Ids{"shared@1"});  // the link from a hidden page does not count
  EXPECT_TRUE(index.linkProjectsOf("shared").empty());           // nor one into an archived project
}

TEST(PageTree, LinkedRootBringsItsSubPagesAndSortsAmongTheRoots) {
  FoldedState s;
  s.project("p", R"({"name":"P"})")
      .project("q", R"({"name":"Q"})")
      .page("own1", page("p", "", R"(,"order":1)"))
      .page("own3", page("p", "", R"(,"order":3)"))
      .page("shared", page("q", "", R"(,"order":2)"))
      .page("sharedChild", page("q", "shared"))
      .page("qOther", page("q"))
      .link("shared", "p")
      .link("qOther", "p", true);
  const PageIndex index(s.state());
  // Order 2 puts the linked page between p's own pages with orders 1 and 3, and its child follows
  // it directly. The link made with `true` does not count, so `qOther` is absent.
  EXPECT_EQ(rows(treeOfPlace(index, "p")), (Ids{"own1@1", "shared@1+…", "sharedChild@2", "own3@1"}));
  // Linked pages are no places to move a page of p under.
  std::vector<std::string> targets;
  for (const MoveTarget& target : moveTargets(index, "own1"))
    targets.emplace_back(schedule::textField(*target.page, "id"));
  // `own1` is the page being moved, and `shared` and `sharedChild` have q as their home, which
  // leaves `own3`.
  EXPECT_EQ(targets, Ids{"own3"});

  // A page under a parent (by another device's move) stops showing where it is linked, and comes back as a root.
  s.page("shared", R"({"parentId":"qOther"})");
  EXPECT_EQ(rows(treeOfPlace(PageIndex(s.state()), "p")), (Ids{"own1@1", "own3@1"}));
  // The link was not touched in between: clearing the parent is enough to make it count again.
  s.page("shared", R"({"parentId":null})");
  EXPECT_EQ(rows(treeOfPlace(PageIndex(s.state()), "p")), (Ids{"own1@1", "shared@1+…", "sharedChild@2", "own3@1"}));
}

TEST(PageTree, FlattenLeavesOutTheRowsBelowCollapsedPages) {
  FoldedState s;
  s.page("a", page("", "", R"(,"order":1)")).page("a1", page("", "a")).page("a11", page("", "a1"));
  s.page("b", page("", "", R"(,"order":2)")).page("b1", page("", "b"));
  const PageTree tree = treeOfPlace(PageIndex(s.state()), std::nullopt);
  // `a1` and `b` lose the rows below them but keep their mark for children, and `a` stays open.
  EXPECT_EQ(rows(flattenTree(tree, {"a1", "b"})), (Ids{"a@1…", "a1@2…", "b@1…"}));
  EXPECT_EQ(rows(flattenTree(tree, {})).size(), 5u);
}

// A chain of pages p1 (root) … pN in project "p".
FoldedState& chain(FoldedState& s, int length) {
  s.project("p", R"({"name":"P"})");
  for (int i = 1; i <= length; ++i) {
    // Each page names the one before it as parent, so pN sits at depth N. The order matters only
    // for p1, the one page of the chain that can have siblings: it puts p1 ahead of `loose`, which
    // has order 9.
    s.page("p" + std::to_string(i),
           page("p", i == 1 ? "" : "p" + std::to_string(i - 1), R"(,"order":)" + std::to_string(i)));
  }
  return s;
}

TEST(PageTree, DepthLimitsForSubPagesAndMoves) {
  FoldedState s;
  chain(s, 6).page("loose", page("p", "", R"(,"order":9)")).page("looseChild", page("p", "loose"));
  const PageIndex index(s.state());
  // A child of p5 would sit at depth 6, which is still allowed; one below p6 would sit at 7.
  EXPECT_TRUE(canAddSubPage(index, "p5"));
  EXPECT_FALSE(canAddSubPage(index, "p6"));
  EXPECT_EQ(pageHeight(index, "p1"), 6u);
  EXPECT_EQ(pageHeight(index, "p6"), 1u);
  EXPECT_EQ(pageHeight(index, "missing"), 0u);
  EXPECT_EQ(ids(pageDescendants(index, "p4")), (Ids{"p5", "p6"}));

  // "loose" is two levels high: it fits under pages down to depth 4.
  Ids enabled, disabled;
  for (const MoveTarget& target : moveTargets(index, "loose")) {
    (target.disabled ? disabled : enabled).emplace_back(schedule::textField(*target.page, "id"));
  }
  // `loose` and `looseChild` are in neither list, because they are the pages being moved.
  EXPECT_EQ(enabled, (Ids{"p1", "p2", "p3", "p4"}));
  EXPECT_EQ(disabled, (Ids{"p5", "p6"}));
  // p3 has height 4 with p4 to p6 below it, and its parent p2 is at depth 2, so 2 + 4 just meets
  // the limit of 6 and the parent stays enabled.
  EXPECT_EQ(moveStartChoice(index, "p3"), "p2");
  // A root has no effective parent, so the choice is the top level.
  EXPECT_EQ(moveStartChoice(index, "loose"), std::nullopt);
}

TEST(PageTree, BreadcrumbsExpandToAndPlace) {
  FoldedState s;
  s.project("work", R"({"name":"Work"})")
      .project("acme", R"({"name":"Acme","parentId":"work"})")
      .project("x", R"({"name":"X"})")
      .project("b", R"({"name":"b"})")
      .page("root", R"({"title":"  Plans  ","projectId":"acme","parentId":null})")
      .page("mid", R"({"title":"","projectId":"acme","parentId":"root"})")
      .page("leaf", R"({"title":"Leaf","projectId":"acme","parentId":"mid"})")
      .page("lost", R"({"title":"Lost","projectId":"nowhere","parentId":null})")
      .link("root", "x")
      .link("root", "b");
  const PageIndex index(s.state());
  std::vector<std::string> trail;
  for (const Crumb& crumb : breadcrumbPath(index, "leaf")) trail.push_back(crumb.label + ":" + std::string(crumb.id));
  // The projects run from the top down, then come the ancestors by display title: the spaces
  // around "Plans" are gone and the empty title reads "Untitled". `leaf` itself is not part of its
  // trail.
  EXPECT_EQ(trail, (Ids{"My Projects:", "Work:work", "Acme:acme", "Plans:root", "Untitled:mid"}));
  // `nowhere` names no project, and `lost` has no ancestors, so one crumb is left.
  ASSERT_EQ(breadcrumbPath(index, "lost").size(), 1u);
  EXPECT_EQ(breadcrumbPath(index, "lost")[0].label, "Pages");

  // The ancestors `mid` and `root` go, `leaf` stays as the page asked for, and the second `other`
  // is dropped as a duplicate. The remaining ids keep their order.
  EXPECT_EQ(expandTo(index, "leaf", {"mid", "other", "root", "leaf", "other"}),
            (std::vector<std::string_view>{"other", "leaf"}));

  TestPlatform platform;
  const PagePlace place = pagePlace(index, "leaf", platform);
  // The home and the links are read from `root`, although `leaf` was asked for.
  EXPECT_EQ(place.home, "acme");
  EXPECT_EQ(ids(place.links), (Ids{"b", "x"}));  // by name in locale order: "b" before "X"
  EXPECT_EQ(place.rootId, "root");
  EXPECT_FALSE(place.editable);
  EXPECT_TRUE(pagePlace(index, "root", platform).editable);
  const PagePlace missing = pagePlace(index, "gone", platform);
  EXPECT_EQ(missing.home, std::nullopt);
  EXPECT_EQ(missing.rootId, "gone");
  EXPECT_FALSE(missing.editable);
  // Asked directly about a sub-page, linkProjects finds nothing; pagePlace got its links above by
  // asking for the root.
  EXPECT_TRUE(linkProjects(index, "leaf", platform).empty());

  EXPECT_EQ(placeOfParent(index, "leaf", std::nullopt), "acme");
  // An unknown parent leaves the fallback in force, and with no parent and no fallback the place
  // is none.
  EXPECT_EQ(placeOfParent(index, "gone", "x"), "x");
  EXPECT_EQ(placeOfParent(index, std::nullopt, std::nullopt), std::nullopt);
}

TEST(PageTree, SelectedPageFallsBackToTheLastThenTheFirst) {
  FoldedState s;
  s.project("p", R"({"name":"P"})").page("a", page("p", "", R"(,"order":1)")).page("b", page("p", "", R"(,"order":2)"));
  s.page("c", page("p", "b"));
  const PageIndex index(s.state());
  // `c` lies below `b`, so a page counts at any depth of the tree and not just among the roots.
  EXPECT_EQ(selectedPage(index, "p", "c", "b"), "c");
  EXPECT_EQ(selectedPage(index, "p", "gone", "b"), "b");
  EXPECT_EQ(selectedPage(index, "p", std::nullopt, "gone"), "a");
  // The tree of `empty` has no rows, so even a page that exists in p is not selected there.
  EXPECT_EQ(selectedPage(index, "empty", "a", "a"), std::nullopt);
}

TEST(PageTexts, DeleteMessageCountsTheSubPagesThatGetHidden) {
  FoldedState s;
  s.page("one", R"({"title":"Plans","projectId":null})")
      .page("two", R"({"title":"","projectId":null})")
      .page("two1", page("", "two"))
      .page("three", R"({"title":"Trip","projectId":null})")
      .page("three1", page("", "three"))
      .page("three11", page("", "three1"));
  const PageIndex index(s.state());
  EXPECT_EQ(*deletePageMessage(index, "one"), "Delete page \"Plans\"?");
  EXPECT_EQ(*deletePageMessage(index, "two"), "Delete page \"Untitled\"? Its 1 sub-page is hidden too.");
  // `three11` is a grandchild, so the count covers every level below the page and not just its
  // direct children.
  EXPECT_EQ(*deletePageMessage(index, "three"), "Delete page \"Trip\"? Its 2 sub-pages are hidden too.");
  EXPECT_EQ(deletePageMessage(index, "gone").message(), "Unknown page: gone");
  EXPECT_EQ(**moveHomeNote(index, "three"), "Its 2 sub-pages move with it.");
  EXPECT_EQ(**moveHomeNote(index, "two"), "Its 1 sub-page moves with it.");
  // One star opens the Result and leaves the optional, which is empty for a page without
  // sub-pages. The two lines above need a second star to reach the text.
  EXPECT_FALSE(*moveHomeNote(index, "one"));
  // The no-break space at the front is trimmed like ordinary white space.
  EXPECT_EQ(displayTitle("\u00a0 Plans \n"), "Plans");
  EXPECT_EQ(displayTitle("  "), "Untitled");
}

TEST(PageTree, LongChainsCostNoStackAndNoQuadraticWalks) {
  FoldedState s;
  // The chain is far deeper than kMaxPageDepth, which shows that the limit applies to the
  // questions about adding and moving and does not cut off a tree that is already deeper.
  chain(s, 20000);
  const PageIndex index(s.state());
  const PageTree tree = treeOfPlace(index, "p");
  ASSERT_EQ(tree.size(), 20000u);
  // A walk that called itself for each level would be nested 20000 calls deep at this row.
  EXPECT_EQ(tree.back().depth, 20000u);
  EXPECT_EQ(pageHeight(index, "p1"), 20000u);
  EXPECT_FALSE(canAddSubPage(index, "p20000"));
}

}  // namespace
}  // namespace wrenfield::notes
