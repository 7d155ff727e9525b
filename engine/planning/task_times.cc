// engine/planning/task_times.cc
#include "engine/planning/task_times.h"

#include "engine/data/field_rules.h"
#include "engine/schedule/clock_time.h"

namespace wrenfield::planning {
namespace {

using json::Json;

// The due of `task` when it is valid and has a time.
const Json* timedDue(const Json& task) {
  const Json* due = task.find("due");
  if (!due || !data::isValidDue(*due) || !due->getString("time")) return nullptr;
  return due;
}

}  // namespace

std::optional<TaskTimes> taskTimes(const Json& task) {
  const Json* due = timedDue(task);
  if (!due) return std::nullopt;
  // A valid due holds HH:MM texts, so both readings succeed.
  TaskTimes times{.start = *schedule::minutesOfClockTime(*due->getString("time"))};
  if (const std::string* endTime = due->getString("endTime")) times.end = *schedule::minutesOfClockTime(*endTime);
  return times;
}

std::optional<int> taskDuration(const Json& task) {
  const std::optional<TaskTimes> times = taskTimes(task);
  if (!times || !times->end) return std::nullopt;
  return *times->end - times->start;
}

std::optional<std::string> taskTimeText(const Json& task) {
  const Json* due = timedDue(task);
  if (!due) return std::nullopt;
  std::string text = *due->getString("time");
  if (const std::string* endTime = due->getString("endTime")) text += "-" + *endTime;
  return text;
}

}  // namespace wrenfield::planning
