// engine/planning/task_times.h
//
// What the timeline reads from a task record: the due time and end time in
// minutes, the duration between them, and the task's own time text. A
// record may come from another device and hold anything the field rules
// accepted; a record without a valid due (isValidDue) or without a time has
// no times, like an all-day task.
//
// Pure functions.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"

namespace wrenfield::planning {

// The due's time and end time, as stored: 23:59 is 1439 here. When both are
// set, end > start (the due's rules order them).
struct TaskTimes {
  int start = 0;
  std::optional<int> end = std::nullopt;
};

// None when `task` is not an object with a valid due that has a time.
std::optional<TaskTimes> taskTimes(const json::Json& task);

// Minutes from the due time to the end time; none without an end time.
std::optional<int> taskDuration(const json::Json& task);

// "HH:MM", or "HH:MM-HH:MM" with an end time; none without a time.
std::optional<std::string> taskTimeText(const json::Json& task);

}  // namespace wrenfield::planning
