// engine/schedule/task_predicates.cc
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
namespace {

// Decides which tasks count as active, open or outside the archive by joining a record's own
// fields with what ProjectChains says of its project. Openness builds on activeness, while the
// archive test stands apart and callers add it themselves. Every text field is read through
// stringField, those of the due by way of dueField.
std::optional<std::string_view> dueField(const json::Json& task, std::string_view field) {
  const json::Json* due = task.find("due");
  return due ? stringField(*due, field) : std::nullopt;
}

}  // namespace

bool isActiveTask(const json::Json& task, const ProjectChains& projects) {
  // A record that yields no boolean for `deleted` counts as not deleted.
  if (task.getBool("deleted").value_or(false)) return false;
  const std::optional<std::string_view> projectId = taskProjectId(task);
  return !projectId || !projects.isDeleted(*projectId);
}

// Completion is tested first, so a completed task costs no project lookup.
bool isOpenTask(const json::Json& task, const ProjectChains& projects) {
  return !taskCompletedAt(task) && isActiveTask(task, projects);
}

bool isOutsideArchive(const json::Json& task, const ProjectChains& projects) {
  const std::optional<std::string_view> projectId = taskProjectId(task);
  return !projectId || !projects.isArchived(*projectId);
}

std::optional<std::string_view> taskProjectId(const json::Json& task) { return stringField(task, "projectId"); }
std::optional<std::string_view> taskSectionId(const json::Json& task) { return stringField(task, "sectionId"); }
std::optional<std::string_view> taskCompletedAt(const json::Json& task) { return stringField(task, "completedAt"); }
std::optional<std::string_view> dueDate(const json::Json& task) { return dueField(task, "date"); }
std::optional<std::string_view> dueTime(const json::Json& task) { return dueField(task, "time"); }

}  // namespace wrenfield::schedule
