// engine/shell/parent_choices.h
//
// The parents a project may be given in the project dialogs and by a drop:
// the active tree without the moving project and its descendants, each row
// disabled when putting the moving project under it would nest the tree
// deeper than the store allows (its depth plus the moving project's height,
// archived children included, above store::kMaxProjectDepth). A new
// project, or one that is not live, counts as height 1. So a depth-4
// project can never be a parent.
//
// Selectors list each name after (depth - 1) em spaces (choiceIndent).
// The views point into the forest's state. Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

struct ParentChoice {
  std::string_view project;
  int depth;
  bool disabled;
};
using ParentChoices = std::vector<ParentChoice>;

ParentChoices parentChoices(const ProjectForest& forest, std::optional<std::string_view> moving);

// The choice of `projectId`; null when it is not among the choices.
const ParentChoice* findChoice(const ParentChoices& choices, std::string_view projectId);

// (depth - 1) em spaces (U+2003), none for depth 1 or less. Rows deeper
// than the nesting limit, which only merged edits from two devices make,
// share the deepest indent, so a long chain costs no more than its length.
std::string choiceIndent(int depth);

// The move dialog's first choice: the project's effective parent when that
// is an enabled choice; none (the top level) otherwise.
std::optional<std::string_view> projectMoveStartChoice(const ProjectForest& forest, std::string_view projectId);

}  // namespace wrenfield::shell
