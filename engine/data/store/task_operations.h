// engine/data/store/task_operations.h
//
// The store's operations on tasks. Each checks first, in the order listed,
// and answers the first failing check's message with no changes; otherwise
// the changes to append, stamped in order (operation.h). Values a task
// field would refuse (a priority of 5, a malformed due) are refused here
// with "Invalid priority: 5" or "Invalid due: …", rather than written and
// then ignored by every fold. Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store {

struct NewTask {
  std::string title = {};
  NullableId projectId = {};  // null: the Inbox
  json::Json priority = {};
  json::Json due = {};  // null or a due value
  NullableId sectionId = {};
  std::optional<json::Json> description = {};
};

// Checks: the title; the description (if given); priority and due; the
// project is active (if not null); the section is in that project (if
// given). Writes title, projectId, priority, due, completedAt null,
// createdAt now, deleted false, then sectionId (if not null) and
// description (if not empty). Result: the new task's id.
Result<OperationOutcome> addTask(const data::State& state, const OperationContext& context, const NewTask& task);

// `today`: the local date, YYYY-MM-DD, a real calendar date ("Invalid
// date: …" otherwise). A task whose due repeats by a rule that can advance
// gets its next due and stays open; any other task gets completedAt now.
Result<OperationOutcome> completeTask(const data::State& state, const OperationContext& context,
                                      std::string_view taskId, std::string_view today);

// Clears completedAt; writes nothing for an open task.
Result<OperationOutcome> uncompleteTask(const data::State& state, const OperationContext& context,
                                        std::string_view taskId);

// The fields a task edit changes; a field left out stays as it is.
struct TaskPatch {
  std::optional<std::string> title = {};
  std::optional<NullableId> projectId = {};
  std::optional<NullableId> sectionId = {};
  std::optional<json::Json> priority = {};
  std::optional<json::Json> due = {};
  std::optional<json::Json> description = {};
};

// Checks: the task exists; then each given field's rule; a project the task
// moves into must be active; a section that results must be in the
// resulting project. Moving to another project without naming a section
// clears the section. Writes every field of the patch, in the order title,
// projectId, sectionId, priority, due, description, changed or not (an
// empty patch writes nothing).
Result<OperationOutcome> editTask(const data::State& state, const OperationContext& context, std::string_view taskId,
                                  TaskPatch patch);

// Marks the task deleted (again, if it already is).
Result<OperationOutcome> deleteTask(const data::State& state, const OperationContext& context, std::string_view taskId);

}  // namespace wrenfield::store
