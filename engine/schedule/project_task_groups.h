// engine/schedule/project_task_groups.h
//
// A project's Tasks tab: its sections and its open tasks grouped by them.
// - projectSections: none when the project is deleted by chain; otherwise
//   the project's sections that are not deleted, by `createdAt`, then `id`.
// - projectTaskGroups: the projectTasks in compareByDue order; a task whose
//   `sectionId` is null or names no section of that list (a deleted
//   section, a section of another project) is `unsectioned`.
// Records belong to `state`; `projects` is built from it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/data/state.h"
#include "engine/json/json.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/task_selectors.h"

namespace wrenfield::schedule {

struct SectionTasks {
  const json::Json* section;
  TaskList tasks;
};

struct ProjectTaskGroups {
  TaskList unsectioned;
  std::vector<SectionTasks> sections;
};

std::vector<const json::Json*> projectSections(const data::State& state, const ProjectChains& projects,
                                               std::string_view projectId);
ProjectTaskGroups projectTaskGroups(const data::State& state, const ProjectChains& projects,
                                    std::string_view projectId);

}  // namespace wrenfield::schedule
