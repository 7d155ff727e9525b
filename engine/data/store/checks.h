// engine/data/store/checks.h
//
// The checks that store operations share, each reading the current State.
// Each answers the record it found, or the user's message ending with the
// id that failed ("Unknown task: <id>"). Records point into the State.
// Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"

namespace wrenfield::store {

using RecordRef = const json::Json*;

// The task is in the state, deleted or not.
Result<RecordRef> requireTask(const data::State& state, std::string_view taskId);
// The project is in the state, deleted or not.
Result<RecordRef> requireProject(const data::State& state, std::string_view projectId);
// The project exists and is neither deleted nor archived, by its chain.
Result<RecordRef> requireActiveProject(const data::State& state, std::string_view projectId);
// The project exists and is not deleted by its chain (archived ones pass).
Result<RecordRef> requireLiveProject(const data::State& state, std::string_view projectId);
// The section exists, is not deleted, and belongs to `projectId`, which is
// not null.
Result<RecordRef> requireSectionInProject(const data::State& state, std::string_view sectionId,
                                          std::optional<std::string_view> projectId);
// The section is in the state, deleted or not.
Result<RecordRef> requireSection(const data::State& state, std::string_view sectionId);
// The page is in the state, deleted or not.
Result<RecordRef> requirePage(const data::State& state, std::string_view pageId);
// The page exists and is not deleted by isPageDeleted.
Result<RecordRef> requireLivePage(const data::State& state, std::string_view pageId);

}  // namespace wrenfield::store
