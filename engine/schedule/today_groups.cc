// engine/schedule/today_groups.cc
#include "engine/schedule/today_groups.h"

#include "engine/schedule/task_order.h"
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {

// Collects the open tasks due by today outside the archive, sorts them once and then deals them
// out, so that each group keeps the sorted order without a sort of its own.
TodayGroups todayGroups(const data::State& state, const ProjectChains& projects, std::string_view today,
                        std::optional<std::string_view> filter, Platform& platform) {
  const std::optional<IdSet> filterProjects = filter ? std::optional(projects.subtree(*filter)) : std::nullopt;
  TaskList tasks;
  state.tasks().forEach([&](const std::string&, const json::Json& task) {
    if (!isDueByToday(task, today) || !isOpenTask(task, projects) || !isOutsideArchive(task, projects)) return;
    if (filterProjects) {
      const std::optional<std::string_view> projectId = taskProjectId(task);
      // With a filter, a task without a project lies in no subtree and is left out.
      if (!projectId || !filterProjects->contains(*projectId)) return;
    }
    tasks.push_back(&task);
  });
  sortForDay(tasks, platform);

  TodayGroups groups;
  for (const json::Json* task : tasks) {
    // Later dates were dropped above, so any date other than today is overdue.
    if (*dueDate(*task) != today) {
      groups.overdue.push_back(task);
    } else if (dueTime(*task)) {
      groups.timeBlocked.push_back(task);
    } else {
      groups.allDay.push_back(task);
    }
  }
  return groups;
}

}  // namespace wrenfield::schedule
