// engine/schedule/sidebar_counts.cc
#include "engine/schedule/sidebar_counts.h"

#include "engine/schedule/task_predicates.h"
#include "engine/schedule/task_selectors.h"

namespace wrenfield::schedule {

SidebarCounts sidebarCounts(const data::State& state, const ProjectChains& projects, std::string_view today) {
  SidebarCounts counts;
  state.tasks().forEach([&](const std::string&, const json::Json& task) {
    if (!isOpenTask(task, projects)) return;
    const std::optional<std::string_view> projectId = taskProjectId(task);
    if (!projectId) {
      // Only a task without a project id counts here. One whose id is not found adds to neither
      // the inbox nor a project.
      ++counts.inbox;
    } else if (const json::Json* project = projects.find(*projectId)) {
      ++counts.projects[textField(*project, "id")];
    }
    // This check comes after the counts above, so a task it stops still counts for its project but
    // not for the two dated totals.
    if (!isOutsideArchive(task, projects)) return;
    if (isDueByToday(task, today)) ++counts.today;
    if (isDueAfterToday(task, today)) ++counts.upcoming;
  });
  return counts;
}

}  // namespace wrenfield::schedule
