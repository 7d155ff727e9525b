// engine/data/derived_rules.h
//
// How deletion and archiving reach children without any change written to
// them, and which parent a project or page is shown under, all read from one
// folded State. Parent chains arriving from two devices may loop or point at
// entities this device has not seen: every walk up a chain ends at a missing
// or null parent and at an entity already met, so no state can make these
// loop or fail.
//
// An id that is not in the state answers false (nothing says an unknown
// project is deleted, nor an unknown task active) and has no parent.
// Stateless functions; safe to call concurrently on a State nobody writes.
#pragma once

#include <optional>
#include <string_view>

#include "engine/data/state.h"

namespace wrenfield::data {

// The project, or any project up its `parentId` chain, is deleted.
bool isProjectDeleted(const State& state, std::string_view projectId);
// The project, or any project up its `parentId` chain, is archived.
bool isProjectArchived(const State& state, std::string_view projectId);
// Deleted or archived, by chain: the project is in no active tree.
bool isProjectHidden(const State& state, std::string_view projectId);

// The project's `parentId` when that project exists and the chain from it
// does not come back to this project; nothing (top level) otherwise.
// The view points into the project's record: valid while the state keeps it.
std::optional<std::string_view> effectiveProjectParent(const State& state, std::string_view projectId);

// The task is not deleted and its project is null, unknown, or not deleted
// by isProjectDeleted. Archiving does not make a task inactive.
bool isTaskActive(const State& state, std::string_view taskId);

// The page's `parentId` when that page exists, has the same `projectId`, and
// walking up from it (through pages of any project) meets no page twice, the
// page itself included; nothing (a root page of its project) otherwise.
// The view points into the page's record: valid while the state keeps it.
std::optional<std::string_view> effectivePageParent(const State& state, std::string_view pageId);

// The page exists and either some page up its `parentId` chain, as long as
// the chain stays in the page's own `projectId`, is deleted (the page itself
// included), or its project is deleted or archived by the predicates above.
bool isPageDeleted(const State& state, std::string_view pageId);

// The page link is shown: it is not deleted; its project exists and is
// neither deleted nor archived; its page exists, has no `parentId` at all (a
// root by its stored value, not merely shown as one), belongs to another
// `projectId` than the link, and is not deleted by isPageDeleted.
bool doesPageLinkCount(const State& state, std::string_view linkId);

}  // namespace wrenfield::data
