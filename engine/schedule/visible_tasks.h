// engine/schedule/visible_tasks.h
//
// The rows that keyboard selection moves over, in the order their numbers
// run (on across sections and days):
// - a project: the unsectioned tasks, then the tasks of each section that
//   is not collapsed, in section order;
// - the Inbox: inboxTasks (the list itself);
// - Upcoming: the tasks of every day shown, day after day;
// - Today with the plan panel open: the plan's groups overdue, allDay and
//   timeBlocked, without those collapsed in the plan, from the plan's
//   (possibly filtered) groups; with it closed: allDay then timeBlocked of
//   the unfiltered groups, which is what the timeline shows. The caller
//   passes the groups that match.
// And the selected row: the shell's selection index held to the last row;
// none in an empty list. Stateless.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/schedule/project_chains.h"
#include "engine/schedule/project_task_groups.h"
#include "engine/schedule/task_selectors.h"
#include "engine/schedule/today_groups.h"
#include "engine/schedule/upcoming_days.h"

namespace wrenfield::schedule {

// `collapsedSections` holds section ids; `collapsedGroups` Today group names.
TaskList visibleProjectTasks(const ProjectTaskGroups& groups, const IdSet& collapsedSections);
TaskList visibleTodayTasks(const TodayGroups& groups, bool planOpen, const IdSet& collapsedGroups);
TaskList visibleUpcomingTasks(const std::vector<DayTasks>& days);

// 64-bit on every target: the row counts a caller passes are JavaScript numbers.
std::optional<std::uint64_t> selectedRow(std::uint64_t selection, std::uint64_t rows);

}  // namespace wrenfield::schedule
