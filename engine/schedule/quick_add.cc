/*
 * Gathers the projects a tag may match, parses the line against them, then settles due, priority,
 * project and section. The section comes last because it depends on the project that won.
 */
#include "engine/schedule/quick_add.h"

#include "engine/data/derived_rules.h"

namespace wrenfield::schedule {

std::vector<ProjectName> taggableProjects(const data::State& state) {
  std::vector<ProjectName> projects;
  state.projects().forEach([&](std::string_view id, const json::Json& project) {
    const std::string* name = project.getString("name");
    if (name && !data::isProjectHidden(state, id)) {
      projects.push_back({id, *name});
    }
  });
  return projects;
}

QuickAddTask composeQuickAdd(std::string_view text, const CivilDate& today, const data::State& state,
                             const QuickAddChoices& choices, std::optional<std::string_view> defaultProjectId,
                             std::optional<std::string_view> sectionId) {
  QuickAddTask task;
  task.parsed = parseTaskInput(text, today, taggableProjects(state));
  // An empty choices.due means nothing was picked, so it cannot clear a typed due.
  task.due = choices.due ? choices.due : task.parsed.due;
  task.priority = choices.priority.value_or(task.parsed.priority);
  // Tests the outer optional only: a chosen Inbox holds an empty inner one, which is copied and
  // stops the tag and default from applying.
  if (choices.projectId) {
    task.projectId = *choices.projectId;
  } else if (task.parsed.projectId) {
    task.projectId = task.parsed.projectId;
  } else if (defaultProjectId) {
    task.projectId = std::string(*defaultProjectId);
  }
  const std::optional<std::string_view> projectId =
      task.projectId ? std::optional<std::string_view>(*task.projectId) : std::nullopt;
  // Two empty optionals also compare equal.
  if (sectionId && projectId == defaultProjectId) task.sectionId = std::string(*sectionId);
  return task;
}

}  // namespace wrenfield::schedule
