// engine/schedule/task_selectors.cc
#include "engine/schedule/task_selectors.h"

#include "engine/json/utf.h"
#include "engine/schedule/task_order.h"
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
namespace {

using json::Json;

// Builds the task lists by filtering all tasks of a state in one pass, then sorting the pointers
// that were kept. The open lists all go through openTasks, each adding its own test, while the
// active and completed lists call tasksWhere directly. Nothing is copied from the records, so a
// list is usable only as long as the state's records stay in place.
TaskList tasksWhere(const data::State& state, TaskTest test) {
  TaskList chosen;
  state.tasks().forEach([&](const std::string&, const Json& task) {
    if (test(task)) chosen.push_back(&task);
  });
  return chosen;
}

}  // namespace

// Not the opposite of isDueAfterToday: a task without a due date fails both.
bool isDueByToday(const Json& task, std::string_view today) {
  const std::optional<std::string_view> date = dueDate(task);
  return date && json::compareUtf16(*date, today) <= 0;
}

bool isDueAfterToday(const Json& task, std::string_view today) {
  const std::optional<std::string_view> date = dueDate(task);
  return date && json::compareUtf16(*date, today) > 0;
}

TaskList activeTasks(const data::State& state, const ProjectChains& projects) {
  TaskList tasks = tasksWhere(state, [&](const Json& task) { return isActiveTask(task, projects); });
  sortByDue(tasks);
  return tasks;
}

TaskList openTasks(const data::State& state, const ProjectChains& projects, TaskTest test) {
  // The caller's test runs only on tasks already known to be open.
  TaskList tasks = tasksWhere(state, [&](const Json& task) { return isOpenTask(task, projects) && test(task); });
  sortByDue(tasks);
  return tasks;
}

TaskList inboxTasks(const data::State& state, const ProjectChains& projects) {
  // A task that names an unknown project still has a project id, so it stays out of the Inbox.
  return openTasks(state, projects, [](const Json& task) { return !taskProjectId(task); });
}

TaskList todayTasks(const data::State& state, const ProjectChains& projects, std::string_view today) {
  return openTasks(state, projects,
                   [&](const Json& task) { return isOutsideArchive(task, projects) && isDueByToday(task, today); });
}

TaskList upcomingTasks(const data::State& state, const ProjectChains& projects, std::string_view today) {
  return openTasks(state, projects,
                   [&](const Json& task) { return isOutsideArchive(task, projects) && isDueAfterToday(task, today); });
}

TaskList projectTasks(const data::State& state, const ProjectChains& projects, std::string_view projectId) {
  // An absent project id equals no text, not even an empty one. The archive is not consulted, so
  // an archived project still lists its open tasks.
  return openTasks(state, projects, [&](const Json& task) { return taskProjectId(task) == projectId; });
}

TaskList completedTasks(const data::State& state, const ProjectChains& projects,
                        std::optional<std::string_view> projectId) {
  // Needed as a separate check because isActiveTask looks at deletion only.
  if (projectId && projects.isArchived(*projectId)) return {};
  TaskList tasks = tasksWhere(state, [&](const Json& task) {
    // Two absent optionals compare equal, so passing no project selects exactly the tasks without
    // one.
    return taskCompletedAt(task) && taskProjectId(task) == projectId && isActiveTask(task, projects);
  });
  sortCompleted(tasks);
  return tasks;
}

}  // namespace wrenfield::schedule
