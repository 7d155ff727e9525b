// engine/planning/plan_summary.cc
#include "engine/planning/plan_summary.h"

#include <cassert>
#include <optional>

#include "engine/planning/task_times.h"

namespace wrenfield::planning {

std::string planSummary(const PlanGroups& groups) {
  const std::size_t count = groups.overdue.size() + groups.allDay.size() + groups.timeBlocked.size();
  if (count == 0) return "No tasks";
  std::string summary = std::to_string(count) + (count == 1 ? " task" : " tasks");
  int64_t planned = 0;
  for (const json::Json& task : groups.timeBlocked) planned += taskDuration(task).value_or(0);
  if (planned > 0) summary += " · " + formatDuration(planned);
  return summary;
}

std::string formatDuration(int64_t minutes) {
  assert(minutes >= 0);
  const int64_t hours = minutes / 60;
  const int64_t rest = minutes % 60;
  std::string text;
  if (hours > 0) text = std::to_string(hours) + "h";
  if (rest > 0 || hours == 0) text += (text.empty() ? "" : " ") + std::to_string(rest) + "m";
  return text;
}

}  // namespace wrenfield::planning
