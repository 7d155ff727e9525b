// engine/schedule/visible_tasks.cc
#include "engine/schedule/visible_tasks.h"

#include <algorithm>

#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
namespace {

// Flattens the groups and days that the views show into one list of rows, so that a selection
// index means the same row the user sees. The functions leave out collapsed parts and keep the
// order within each group; selectedRow then fits an index to the number of rows.
void append(TaskList& rows, const TaskList& tasks) { rows.insert(rows.end(), tasks.begin(), tasks.end()); }

}  // namespace

TaskList visibleProjectTasks(const ProjectTaskGroups& groups, const IdSet& collapsedSections) {
  TaskList rows = groups.unsectioned;
  for (const SectionTasks& section : groups.sections) {
    if (!collapsedSections.contains(textField(*section.section, "id"))) append(rows, section.tasks);
  }
  return rows;
}

TaskList visibleTodayTasks(const TodayGroups& groups, bool planOpen, const IdSet& collapsedGroups) {
  TaskList rows;
  // Collapsing belongs to the plan panel, so with the panel closed every group counts as shown.
  const auto shown = [&](std::string_view group) { return !planOpen || !collapsedGroups.contains(group); };
  // planOpen is asked again here because shown() answers true for a closed panel.
  if (planOpen && shown("overdue")) append(rows, groups.overdue);
  if (shown("allDay")) append(rows, groups.allDay);
  if (shown("timeBlocked")) append(rows, groups.timeBlocked);
  return rows;
}

TaskList visibleUpcomingTasks(const std::vector<DayTasks>& days) {
  TaskList rows;
  for (const DayTasks& day : days) append(rows, day.tasks);
  return rows;
}

std::optional<std::uint64_t> selectedRow(std::uint64_t selection, std::uint64_t rows) {
  if (rows == 0) return std::nullopt;
  // The check above keeps rows - 1 from wrapping around at zero.
  return std::min(selection, rows - 1);
}

}  // namespace wrenfield::schedule
