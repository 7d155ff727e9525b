// engine/schedule/today_groups.h
//
// The Today view's three groups, which the timeline and the plan panel
// draw: the open tasks outside the archive due on or before `today`,
// limited, with a filter project, to tasks of that project or of a project
// below it (by effective parent), in compareForDay order and split into
// `overdue` (before today), `allDay` (today, no time) and `timeBlocked`
// (today, with a time). The group names are also the ids the plan panel
// stores. Records belong to `state`; `projects` is built from it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/data/state.h"
#include "engine/platform/platform.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/task_selectors.h"

namespace wrenfield::schedule {

struct TodayGroups {
  TaskList overdue;
  TaskList allDay;
  TaskList timeBlocked;
};

TodayGroups todayGroups(const data::State& state, const ProjectChains& projects, std::string_view today,
                        std::optional<std::string_view> filter, Platform& platform);

}  // namespace wrenfield::schedule
