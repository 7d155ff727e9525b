// engine/shell/project_tree.h
//
// The project tree as the sidebar, its menus and dialogs show it, read from
// one state:
// - children: the projects not deleted by chain under their effective
//   parent (none for the top level, where projects with a missing parent or
//   in a loop of parents sit), in sibling order; projects archived by chain
//   are left out unless asked for. Archiving reaches down the chain, so an
//   archived project takes its whole subtree out of the active tree;
// - the tree: rows in pre-order with their depth (1 for the top level),
//   never nested, so a chain of any length costs no stack; the active tree
//   leaves archived projects out, and folding leaves out the rows below a
//   folded project, whose own row still says it has children;
// - paths run from the top level down by effective parents;
// - heights count archived children too (they move with their parent);
// - favourites and the Archived group: flat lists by name in the
//   platform's locale order, then by id.
// An id that names no project has an empty path, no children and height 0;
// so does a deleted one, except for its path.
//
// The sibling order and the tree of live projects are the store's
// (store::projectTree), so the views and the store's placements agree.
// Views point into the state's records and ids, which must outlive the
// forest and stay unchanged. Immutable once built; not thread-safe.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/data/state.h"
#include "engine/data/store/sibling_tree.h"
#include "engine/platform/platform.h"
#include "engine/schedule/project_chains.h"

namespace wrenfield::shell {

using ProjectIds = std::vector<std::string_view>;
using ParentId = std::optional<std::string_view>;

class ProjectForest {
 public:
  ProjectForest(const data::State& state, Platform& platform);

  const data::State& state() const { return state_; }
  const schedule::ProjectChains& chains() const { return chains_; }
  // Every live project, archived ones included, in sibling order.
  const store::SiblingTree& siblings() const { return siblings_; }
  // Live and not archived by chain: a project of the active tree.
  bool isActive(std::string_view projectId) const;

  ProjectIds childrenOf(ParentId parentId, bool includeArchived = false) const;

 private:
  const data::State& state_;
  schedule::ProjectChains chains_;
  store::SiblingTree siblings_;
};

struct ProjectGroup {
  ParentId parentId;
  ProjectIds children;
};
// The top level first, then each parent with children, in tree order.
std::vector<ProjectGroup> projectChildren(const ProjectForest& forest, bool includeArchived = false);

struct TreeRow {
  std::string_view project;
  int depth;
  bool hasChildren;
};
using ProjectTree = std::vector<TreeRow>;

// The active tree's rows before folding.
ProjectTree projectTree(const ProjectForest& forest);
ProjectTree flattenProjectTree(const ProjectTree& tree, const std::unordered_set<std::string_view>& folded);

ProjectIds projectPath(const ProjectForest& forest, std::string_view projectId);
// Depth first, each project before its own children.
ProjectIds projectDescendants(const ProjectForest& forest, std::string_view projectId, bool includeArchived = false);
int subtreeHeight(const ProjectForest& forest, std::string_view projectId);

// `favorite` set, neither deleted nor archived by chain.
ProjectIds favoriteProjects(const ProjectForest& forest, Platform& platform);
// Own `archived` set, not deleted by chain, and not inside a project that
// is archived by chain (that one is listed instead).
ProjectIds archivedProjects(const ProjectForest& forest, Platform& platform);

}  // namespace wrenfield::shell
