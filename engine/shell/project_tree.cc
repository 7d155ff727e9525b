// engine/shell/project_tree.cc
//
// Every walk down keeps its own stack of projects still to visit; every
// walk up follows effective parents, which never loop.
#include "engine/shell/project_tree.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/json/utf.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::shell {
namespace {

using json::Json;

// Calls visit(id, depth, children) for each project from `roots` down, in
// pre-order, the roots at `rootDepth`.
template <typename Visit>
void walkDown(const ProjectForest& forest, const ProjectIds& roots, int rootDepth, bool includeArchived,
              Visit&& visit) {
  // The back of the vector is the next project to visit, paired with its depth.
  std::vector<std::pair<std::string_view, int>> pending;
  // Pushed in reverse so that the first root ends on top: for home and work, work goes in first
  // and home comes out first. The roots are not read after this loop.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) pending.emplace_back(*root, rootDepth);
  while (!pending.empty()) {
    // Copied, not referenced, because pop_back destroys the entry while id and depth are still
    // needed.
    const auto [id, depth] = pending.back();
    pending.pop_back();
    const ProjectIds children = forest.childrenOf(id, includeArchived);
    visit(id, depth, children);
    // Children land above the remaining siblings, so a whole subtree is finished before the next
    // sibling. Reversing keeps sibling order.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, depth + 1);
  }
}

// By name in the platform's locale order, then by id.
ProjectIds sortedByName(const ProjectForest& forest, ProjectIds ids, Platform& platform) {
  // Each name is converted once here rather than in every comparison of the sort.
  std::vector<std::pair<std::u16string, std::string_view>> keyed;
  keyed.reserve(ids.size());
  for (std::string_view id : ids) {
    // Each id must name a project, as the lookup is dereferenced unchecked; listByName takes its
    // ids from the state's own records.
    keyed.emplace_back(json::toUtf16(schedule::textField(*forest.chains().find(id), "name")), id);
  }
  std::sort(keyed.begin(), keyed.end(), [&](const auto& a, const auto& b) {
    const int byName = platform.collate(a.first, b.first);
    // The id decides between names that collate as equal. Without it their order would be
    // unspecified, since std::sort is not stable.
    return byName != 0 ? byName < 0 : json::compareUtf16(a.second, b.second) < 0;
  });
  for (size_t i = 0; i < keyed.size(); ++i) ids[i] = keyed[i].second;
  return ids;
}

// The projects of the state for which `keep` holds, sorted by name.
template <typename Keep>
ProjectIds listByName(const ProjectForest& forest, Platform& platform, Keep&& keep) {
  ProjectIds ids;
  forest.state().projects().forEach([&](std::string_view id, const Json& project) {
    if (keep(id, project)) ids.push_back(id);
  });
  return sortedByName(forest, std::move(ids), platform);
}

bool flag(const Json& record, std::string_view field) { return record.getBool(field).value_or(false); }

}  // namespace

// The platform serves only to build the sibling tree and is not kept. chains_ is built from
// state_, so state_ must stay declared before it.
ProjectForest::ProjectForest(const data::State& state, Platform& platform)
    : state_(state), chains_(state), siblings_(store::projectTree(state, platform)) {}

bool ProjectForest::isActive(std::string_view projectId) const {
  // The sibling tree also holds archived projects, so being in it shows only that a project is
  // live.
  return siblings_.contains(projectId) && !chains_.isArchived(projectId);
}

ProjectIds ProjectForest::childrenOf(ParentId parentId, bool includeArchived) const {
  ProjectIds children;
  for (const store::Sibling& child : siblings_.childrenOf(parentId)) {
    // Archiving is judged by chain, so below an archived project this gives nothing unless
    // archived projects are asked for.
    if (includeArchived || !chains_.isArchived(child.id)) children.push_back(child.id);
  }
  return children;
}

std::vector<ProjectGroup> projectChildren(const ProjectForest& forest, bool includeArchived) {
  // The top-level group is always present, even when it has no children; the other groups are
  // added only when they have some.
  std::vector<ProjectGroup> groups{{std::nullopt, forest.childrenOf(std::nullopt, includeArchived)}};
  // The roots passed here lie inside groups, whose storage may move when the visitor adds a group.
  // This works because walkDown copies them to its stack before the first visit, and must go on
  // doing so.
  walkDown(forest, groups.front().children, 1, includeArchived,
           [&](std::string_view id, int, const ProjectIds& children) {
             if (!children.empty()) groups.push_back(ProjectGroup{id, children});
           });
  return groups;
}

ProjectTree projectTree(const ProjectForest& forest) {
  ProjectTree tree;
  walkDown(forest, forest.childrenOf(std::nullopt), 1, false,
           [&](std::string_view id, int depth, const ProjectIds& children) {
             // The walk leaves archived children out, so a project whose children are all archived
             // is marked as having none.
             tree.push_back(TreeRow{id, depth, !children.empty()});
           });
  return tree;
}

ProjectTree flattenProjectTree(const ProjectTree& tree, const std::unordered_set<std::string_view>& folded) {
  ProjectTree rows;
  std::optional<int> foldedDepth;  // rows deeper than this are inside a folded project
  for (const TreeRow& row : tree) {
    // With garden folded at depth 2, beds at depth 3 is skipped, and orphan at depth 1 ends the
    // fold. Skipped rows never reach the folded check below, so a folded project inside another
    // cannot replace the outer depth. This relies on the rows being in pre-order.
    if (foldedDepth && row.depth > *foldedDepth) continue;
    foldedDepth.reset();
    rows.push_back(row);
    if (folded.contains(row.project)) foldedDepth = row.depth;
  }
  return rows;
}

ProjectIds projectPath(const ProjectForest& forest, std::string_view projectId) {
  if (!forest.chains().find(projectId)) return {};
  ProjectIds path;
  // Collected from the project upward, then reversed. The project's own entry is the caller's
  // view, so the path must not outlive the id passed in.
  for (ParentId at = projectId; at; at = forest.chains().effectiveParent(*at)) path.push_back(*at);
  std::reverse(path.begin(), path.end());
  return path;
}

ProjectIds projectDescendants(const ProjectForest& forest, std::string_view projectId, bool includeArchived) {
  ProjectIds below;
  // Starting from the children leaves the project itself out of the result. The depth is not used
  // here.
  walkDown(forest, forest.childrenOf(projectId, includeArchived), 1, includeArchived,
           [&](std::string_view id, int, const ProjectIds&) { below.push_back(id); });
  return below;
}

int subtreeHeight(const ProjectForest& forest, std::string_view projectId) {
  return forest.siblings().heightOf(projectId);
}

ProjectIds favoriteProjects(const ProjectForest& forest, Platform& platform) {
  return listByName(forest, platform, [&](std::string_view id, const Json& project) {
    return flag(project, "favorite") && !forest.chains().isHidden(id);
  });
}

ProjectIds archivedProjects(const ProjectForest& forest, Platform& platform) {
  const schedule::ProjectChains& chains = forest.chains();
  return listByName(forest, platform, [&](std::string_view id, const Json& project) {
    // Tests the project's own flag, not the chain: a project archived only through its parent is
    // not an entry of its own.
    if (!flag(project, "archived") || chains.isDeleted(id)) return false;
    const ParentId parent = chains.effectiveParent(id);
    // When a parent and its child both carry the flag, only the parent is listed. A project
    // without an effective parent has nothing above it to stand for it.
    return !parent || !chains.isArchived(*parent);
  });
}

}  // namespace wrenfield::shell
