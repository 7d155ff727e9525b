// engine/shell/parent_choices.cc
#include "engine/shell/parent_choices.h"

#include <algorithm>

#include "engine/data/store/parent_fits.h"

namespace wrenfield::shell {
namespace {

constexpr std::string_view kEmSpace = "\u2003";

}  // namespace

ParentChoices parentChoices(const ProjectForest& forest, std::optional<std::string_view> moving) {
  // Under a parent at depth d the moving subtree fills depths d + 1 to d + height. With a limit of
  // 4, a project of height 2 fits under depth 2 but not under depth 3.
  const int movingHeight = moving ? std::max(1, subtreeHeight(forest, *moving)) : 1;
  ParentChoices choices;
  std::optional<int> skippedDepth;  // rows deeper than this lie below the moving project
  for (const TreeRow& row : projectTree(forest)) {
    // Descendants follow their ancestor directly and lie deeper, so depth alone finds the subtree.
    // The first row no deeper than the moving project ends the skipping.
    if (skippedDepth && row.depth > *skippedDepth) continue;
    skippedDepth.reset();
    // With nothing moving, this comparison is false for every row and the whole tree is offered.
    if (row.project == moving) {
      skippedDepth = row.depth;
      continue;
    }
    choices.push_back(ParentChoice{row.project, row.depth, row.depth + movingHeight > store::kMaxProjectDepth});
  }
  return choices;
}

// The result points into `choices`, so it is good only while that vector lives unchanged.
const ParentChoice* findChoice(const ParentChoices& choices, std::string_view projectId) {
  const auto found = std::find_if(choices.begin(), choices.end(),
                                  [&](const ParentChoice& choice) { return choice.project == projectId; });
  return found == choices.end() ? nullptr : &*found;
}

std::string choiceIndent(int depth) {
  std::string indent;
  // Counting from 1 gives one space fewer than the depth: two for depth 3.
  for (int level = 1; level < std::min(depth, store::kMaxProjectDepth); ++level) indent += kEmSpace;
  return indent;
}

std::optional<std::string_view> projectMoveStartChoice(const ProjectForest& forest, std::string_view projectId) {
  const std::optional<std::string_view> parent = forest.chains().effectiveParent(projectId);
  if (!parent) return std::nullopt;
  const ParentChoice* choice = findChoice(parentChoices(forest, projectId), *parent);
  return choice && !choice->disabled ? parent : std::nullopt;
}

}  // namespace wrenfield::shell
