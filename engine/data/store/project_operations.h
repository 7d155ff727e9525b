// engine/data/store/project_operations.h
//
// The store's operations on projects. Each checks first, in the order
// listed, and answers the first failing check's message with no changes;
// otherwise the changes to append, stamped in order (operation.h). Moves
// keep the tree within 4 levels and never put a project under itself
// (parent_fits.h); placing writes `order` values (order_placement.h).
// Deleting and archiving write one change, on the project: its
// sub-projects, tasks and pages follow by the derived rules. Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store {

struct NewProject {
  std::string name = {};
  NullableId parentId = {};
  std::optional<json::Json> color = {};  // given: null or a palette key
  std::optional<std::string> description = {};
  std::optional<NullableId> beforeId = {};  // given: placed before that sibling, or last for null
};

// Checks: the name; the description and colour (if given); the parent fits.
// Writes name, deleted false, parentId, color (if given, null too),
// description (if given and not empty), then the placement's orders (if
// beforeId was given). Result: the new project's id.
Result<OperationOutcome> addProject(const data::State& state, const OperationContext& context,
                                    const NewProject& project);

struct ProjectUpdate {
  std::optional<std::string> name = {};
  std::optional<std::string> description = {};
  std::optional<json::Json> color = {};
};

// Checks the rules of what is given, then that the project is live. Writes
// name, description, color, each only when given and different.
Result<OperationOutcome> updateProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId, const ProjectUpdate& update);

// Writes parentId when it differs (after checking that the parent fits).
Result<OperationOutcome> moveProject(const data::State& state, const OperationContext& context,
                                     std::string_view projectId, const NullableId& parentId);

// Moves the project under `parentId` and before `beforeId` (last for null):
// parentId when it differs, then the placement's orders. Placing a project
// before itself writes nothing where it stays, and fails with "Unknown
// project: <id>" as a move.
Result<OperationOutcome> placeProject(const data::State& state, const OperationContext& context,
                                      std::string_view projectId, const NullableId& parentId,
                                      const NullableId& beforeId);

// Writes the name when it differs.
Result<OperationOutcome> renameProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId, std::string_view name);

// Write the flag when it differs.
Result<OperationOutcome> setProjectFavorite(const data::State& state, const OperationContext& context,
                                            std::string_view projectId, bool favorite);
Result<OperationOutcome> setProjectArchived(const data::State& state, const OperationContext& context,
                                            std::string_view projectId, bool archived);

// Marks the project deleted (again, if it already is).
Result<OperationOutcome> deleteProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId);

}  // namespace wrenfield::store
