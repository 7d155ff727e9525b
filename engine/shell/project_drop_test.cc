// Parent choices and the drop verdicts of dragged project rows.
#include "engine/shell/project_drop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/folded_state_fixture.h"
#include "engine/shell/parent_choices.h"

namespace wrenfield::shell {
namespace {

using schedule::testing::FoldedState;
using schedule::testing::TestPlatform;

// Choices as "id@depth", with "x" when disabled.
std::vector<std::string> shown(const ParentChoices& choices) {
  std::vector<std::string> out;
  for (const ParentChoice& choice : choices) {
    out.push_back(std::string(choice.project) + "@" + std::to_string(choice.depth) + (choice.disabled ? "x" : ""));
  }
  return out;
}

std::string shown(const DropVerdict& verdict) {
  switch (verdict.kind) {
    case DropVerdict::Kind::kNone: return "none";
    case DropVerdict::Kind::kInvalid: return "invalid";
    case DropVerdict::Kind::kNoop: return "noop";
    case DropVerdict::Kind::kMove: break;
  }
  return "move " + std::string(verdict.parentId.value_or("top")) + " before " +
         std::string(verdict.beforeId.value_or("end"));
}

// top: a (order 0) > a1 > a2 > a3, b (order 1000) with child b1, c (order 2000); archived x under b.
class ProjectDropTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.project("a", R"({"name":"A","order":0})")
        .project("a1", R"({"name":"A1","parentId":"a"})")
        .project("a2", R"({"name":"A2","parentId":"a1"})")
        .project("a3", R"({"name":"A3","parentId":"a2"})")
        .project("b", R"({"name":"B","order":1000})")
        .project("b1", R"({"name":"B1","parentId":"b"})")
        .project("x", R"({"name":"X","parentId":"b","archived":true})")
        .project("x1", R"({"name":"X1","parentId":"x"})")
        .project("c", R"({"name":"C","order":2000})");
  }
  std::string verdict(std::string_view moving, std::optional<DropTarget> target) {
    return shown(dropVerdict(ProjectForest(s.state(), platform), moving, target));
  }
  std::vector<std::string> choices(std::optional<std::string_view> moving) {
    return shown(parentChoices(ProjectForest(s.state(), platform), moving));
  }
  FoldedState s;
  TestPlatform platform;
};

TEST_F(ProjectDropTest, ParentChoicesKeepTheDepthLimit) {
  EXPECT_EQ(choices(std::nullopt), (std::vector<std::string>{"a@1", "a1@2", "a2@3", "a3@4x", "b@1", "b1@2", "c@1"}));
  // a1 with a child and a grandchild (height 3) fits only under top-level projects; its subtree is left out.
  EXPECT_EQ(choices("a1"), (std::vector<std::string>{"a@1", "b@1", "b1@2x", "c@1"}));
  // b has height 3 through its archived child x and x's child.
  EXPECT_EQ(choices("b"), (std::vector<std::string>{"a@1", "a1@2x", "a2@3x", "a3@4x", "c@1"}));
  EXPECT_EQ(choiceIndent(1), "");
  EXPECT_EQ(choiceIndent(3), "\u2003\u2003");
  EXPECT_EQ(choiceIndent(40), "\u2003\u2003\u2003");
}

TEST_F(ProjectDropTest, MoveDialogStartsOnAnEnabledCurrentParent) {
  const ProjectForest f(s.state(), platform);
  EXPECT_EQ(projectMoveStartChoice(f, "b1"), "b");
  EXPECT_EQ(projectMoveStartChoice(f, "b"), std::nullopt);
  s.project("deep", R"({"name":"Deep","parentId":"a3"})");  // written elsewhere past the limit
  const ProjectForest deeper(s.state(), platform);
  EXPECT_EQ(projectMoveStartChoice(deeper, "deep"), std::nullopt);
}

TEST_F(ProjectDropTest, ZonesSplitTheRowInQuarters) {
  const std::pair<double, DropZone> cases[] = {
      {100, DropZone::kBefore}, {104.9, DropZone::kBefore}, {105, DropZone::kInside}, {115, DropZone::kInside},
      {115.1, DropZone::kAfter}, {130, DropZone::kAfter},   {90, DropZone::kBefore},
  };
  for (const auto& [y, zone] : cases) EXPECT_EQ(dropZone(y, 100, 20), zone) << y;
  EXPECT_EQ(dropZone(100, 100, 0), DropZone::kInside);
}

TEST_F(ProjectDropTest, Verdicts) {
  const DropZone before = DropZone::kBefore, after = DropZone::kAfter, inside = DropZone::kInside;
  struct Case {
    std::string_view moving;
    std::optional<DropTarget> target;
    std::string_view want;
  };
  const Case cases[] = {
      {"c", std::nullopt, "none"},
      // Onto itself or into its own subtree.
      {"a1", DropTarget{"a1", inside}, "invalid"},
      {"a1", DropTarget{"a1", before}, "invalid"},
      {"a1", DropTarget{"a2", inside}, "invalid"},
      {"a1", DropTarget{"a3", after}, "invalid"},
      // Too deep: a1 (height 3) inside b1 (depth 2), or beside b1 (under b at depth 1: fits).
      {"a1", DropTarget{"b1", inside}, "invalid"},
      {"a1", DropTarget{"b1", before}, "move b before b1"},
      {"c", DropTarget{"a3", inside}, "invalid"},
      {"c", DropTarget{"a3", before}, "move a2 before a3"},
      {"b", DropTarget{"a2", after}, "invalid"},
      {"b", DropTarget{"a1", after}, "move a before end"},
      // Into the current parent, or the top level for a top-level project: nothing to do.
      {"b1", DropTarget{"b", inside}, "noop"},
      {"c", DropTarget{std::nullopt, DropZone::kInside}, "noop"},
      {"b1", DropTarget{std::nullopt, DropZone::kInside}, "move top before end"},
      {"c", DropTarget{"b", inside}, "move b before end"},
      // Beside its neighbours where it already stands.
      {"b", DropTarget{"c", before}, "noop"},
      {"b", DropTarget{"a", after}, "noop"},
      {"b", DropTarget{"a", before}, "move top before a"},
      {"a", DropTarget{"b", after}, "move top before c"},
      {"a", DropTarget{"c", after}, "move top before end"},
      {"c", DropTarget{"b", after}, "noop"},
      // Gone or hidden projects cannot land.
      {"x", DropTarget{"c", before}, "invalid"},
      {"nope", DropTarget{std::nullopt, DropZone::kInside}, "invalid"},
      {"c", DropTarget{"x", inside}, "invalid"},
      {"c", DropTarget{"nope", before}, "invalid"},
  };
  for (const Case& c : cases) {
    const std::string_view onto = c.target && c.target->project ? *c.target->project : "-";
    SCOPED_TRACE(std::string(c.moving) + " onto " + std::string(onto));
    EXPECT_EQ(verdict(c.moving, c.target), c.want);
  }
}

// After a loop from two devices (l1 under l2, l2 under l1) both sit at the
// top, and drops are judged by the tree as shown; the store still refuses
// to close the stored loop again.
TEST_F(ProjectDropTest, LoopsAreJudgedAsShown) {
  s.project("l1", R"({"name":"L1","parentId":"l2","order":3000})")
      .project("l2", R"({"name":"L2","parentId":"l1","order":4000})");
  EXPECT_EQ(verdict("l1", DropTarget{std::nullopt, DropZone::kInside}), "noop");
  EXPECT_EQ(verdict("l1", DropTarget{"l2", DropZone::kAfter}), "move top before end");
  EXPECT_EQ(verdict("l1", DropTarget{"l2", DropZone::kInside}), "move l2 before end");
}

}  // namespace
}  // namespace wrenfield::shell
