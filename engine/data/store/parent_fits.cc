// engine/data/store/parent_fits.cc
//
// "Under itself" is judged on the stored `parentId` chain, not the shown
// one: a move the views would accept but that closes a stored loop would
// leave the two items hiding each other's place on every device.
#include "engine/data/store/parent_fits.h"

#include <unordered_set>

#include "engine/data/store/checks.h"
#include "engine/data/store/record_fields.h"

namespace wrenfield::store {
namespace {

enum class ChainEnd { kReachesTop, kMeetsMoving, kLoops };

// Walks the stored `parentId` chain from `from` (itself included) until a
// null or missing parent, the moving item, or a record met before.
ChainEnd walkStoredChain(const data::RecordMap& records, std::string_view from,
                         std::optional<std::string_view> movingId) {
  std::unordered_set<std::string_view> seen;
  for (std::optional<std::string_view> at = from; at;) {
    if (at == movingId) return ChainEnd::kMeetsMoving;
    if (!seen.insert(*at).second) return ChainEnd::kLoops;
    const json::Json* record = records.find(*at);
    at = record ? idField(*record, "parentId") : std::nullopt;
  }
  return ChainEnd::kReachesTop;
}

// The height of what moves: a new item is one level; a moving one brings
// its whole subtree.
int movingHeight(const SiblingTree& tree, std::optional<std::string_view> movingId) {
  return movingId ? std::max(1, tree.heightOf(*movingId)) : 1;
}

}  // namespace

Result<void> projectParentFits(const data::State& state, const SiblingTree& tree,
                               std::optional<std::string_view> parentId, std::optional<std::string_view> movingId) {
  if (!parentId) return {};
  if (Result<RecordRef> parent = requireLiveProject(state, *parentId); !parent.ok()) return parent.error();
  if (walkStoredChain(state.projects(), *parentId, movingId) == ChainEnd::kMeetsMoving) {
    return fail("A project cannot be moved into itself or its sub-projects");
  }
  if (tree.depthOf(*parentId) + movingHeight(tree, movingId) > kMaxProjectDepth) {
    return fail("Projects can be nested at most 4 levels deep");
  }
  return {};
}

Result<void> pageParentFits(const data::State& state, const SiblingTree& tree,
                            std::optional<std::string_view> projectId, std::optional<std::string_view> parentId,
                            std::optional<std::string_view> movingId) {
  if (!parentId) return {};
  Result<RecordRef> parent = requireLivePage(state, *parentId);
  if (!parent.ok()) return parent.error();
  if (idField(**parent, "projectId") != projectId) return fail("A page can only be moved within its project");
  switch (walkStoredChain(state.pages(), *parentId, movingId)) {
    case ChainEnd::kMeetsMoving:
      return fail("A page cannot be moved into itself or its sub-pages");
    case ChainEnd::kLoops:
      return fail("That page is in a loop of sub-pages (from edits on two devices); move it to the top level first");
    case ChainEnd::kReachesTop:
      break;
  }
  if (tree.depthOf(*parentId) + movingHeight(tree, movingId) > kMaxPageDepth) {
    return fail("Pages can be nested at most 6 levels deep");
  }
  return {};
}

}  // namespace wrenfield::store
