// engine/data/store/parent_fits.h
//
// Whether a project or page may go under a parent: the parent must be live,
// the move must not put an item under itself, and the tree must stay within
// its depth limit. A null parent (the top level) always fits. Trees built
// on two devices may hold loops of `parentId`; walks here notice them and
// never loop. Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/data/store/sibling_tree.h"

namespace wrenfield::store {

inline constexpr int kMaxProjectDepth = 4;
inline constexpr int kMaxPageDepth = 6;

// `movingId`: the project that moves, or none for a new one (height 1).
// `tree`: projectTree of `state`.
Result<void> projectParentFits(const data::State& state, const SiblingTree& tree,
                               std::optional<std::string_view> parentId, std::optional<std::string_view> movingId);

// `projectId`: the project the page lives in (or will). `movingId`: the page
// that moves, or none for a new one. `tree`: pageTree of `state` for
// `projectId`.
Result<void> pageParentFits(const data::State& state, const SiblingTree& tree,
                            std::optional<std::string_view> projectId, std::optional<std::string_view> parentId,
                            std::optional<std::string_view> movingId);

}  // namespace wrenfield::store
