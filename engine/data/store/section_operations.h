// engine/data/store/section_operations.h
//
// The store's operations on sections. Each checks first and answers the
// first failing check's message with no changes; otherwise the changes to
// append, stamped in order (operation.h). Deleting a section leaves its
// tasks as they are. Stateless.
#pragma once

#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store {

// Checks the name, then that the project is live (archived ones take new
// sections too). Writes name, projectId, createdAt now, deleted false.
// Result: the new section's id.
Result<OperationOutcome> addSection(const data::State& state, const OperationContext& context,
                                    std::string_view projectId, std::string_view name);

// Checks the name, then that the section exists. Writes the name, always.
Result<OperationOutcome> renameSection(const data::State& state, const OperationContext& context,
                                       std::string_view sectionId, std::string_view name);

// Marks the section deleted (again, if it already is).
Result<OperationOutcome> deleteSection(const data::State& state, const OperationContext& context,
                                       std::string_view sectionId);

}  // namespace wrenfield::store
