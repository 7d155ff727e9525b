// engine/schedule/task_predicates.h
//
// The three tests every task view starts from, asked of one task record:
// - active: not deleted, and its project is null, unknown, or not deleted by
//   chain (a task whose project has not arrived yet is active);
// - open: active and not completed;
// - outside the archive: its project is null or not archived by chain.
// And the task fields the views read, as views into the record (valid
// while the record lives). A field holding a value of the wrong kind reads
// as absent. Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/json/json.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::schedule {

bool isActiveTask(const json::Json& task, const ProjectChains& projects);
bool isOpenTask(const json::Json& task, const ProjectChains& projects);
bool isOutsideArchive(const json::Json& task, const ProjectChains& projects);

// `projectId`, `sectionId` and `completedAt`; nothing for null.
std::optional<std::string_view> taskProjectId(const json::Json& task);
std::optional<std::string_view> taskSectionId(const json::Json& task);
std::optional<std::string_view> taskCompletedAt(const json::Json& task);
// The due's `date` and `time`; nothing when the task has no due (or no time).
std::optional<std::string_view> dueDate(const json::Json& task);
std::optional<std::string_view> dueTime(const json::Json& task);

}  // namespace wrenfield::schedule
