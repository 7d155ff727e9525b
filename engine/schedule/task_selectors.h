// engine/schedule/task_selectors.h
//
// Which tasks each list shows, as records of one state:
// - activeTasks: every active task; openTasks: the open tasks that pass a
//   test; both in compareByDue order;
// - inboxTasks: open tasks without a project;
// - todayTasks / upcomingTasks: open tasks outside the archive due on or
//   before `today` / after it;
// - projectTasks: open tasks whose `projectId` is the project (its
//   sub-projects' tasks not included);
// - completedTasks: the completed active tasks of the Inbox (no project) or
//   of one project, newest first; none for a project archived by chain.
// Dates compare as texts: a stored due date has the YYYY-MM-DD form but
// need not name a real day, and the lists keep such a task where its text
// sorts. `today` is a YYYY-MM-DD date.
//
// The records returned belong to `state`; `projects` must be built from the
// same state. Each selector is one pass over the tasks and one sort.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/function_ref.h"
#include "engine/data/state.h"
#include "engine/json/json.h"
#include "engine/schedule/project_chains.h"

namespace wrenfield::schedule {

using TaskList = std::vector<const json::Json*>;
using TaskTest = FunctionRef<bool(const json::Json& task)>;

TaskList activeTasks(const data::State& state, const ProjectChains& projects);
TaskList openTasks(const data::State& state, const ProjectChains& projects, TaskTest test);
TaskList inboxTasks(const data::State& state, const ProjectChains& projects);
TaskList todayTasks(const data::State& state, const ProjectChains& projects, std::string_view today);
TaskList upcomingTasks(const data::State& state, const ProjectChains& projects, std::string_view today);
TaskList projectTasks(const data::State& state, const ProjectChains& projects, std::string_view projectId);
TaskList completedTasks(const data::State& state, const ProjectChains& projects,
                        std::optional<std::string_view> projectId);

// Whether the task is due on or before / after `today` (false without a due).
bool isDueByToday(const json::Json& task, std::string_view today);
bool isDueAfterToday(const json::Json& task, std::string_view today);

}  // namespace wrenfield::schedule
