// engine/planning/test_tasks.h
//
// Task records for the planning tests and benchmarks: only the fields the
// timeline reads.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"

namespace wrenfield::planning {

// A task due on 2025-03-12 at `time` (none: all day), until `endTime`.
inline json::Json taskDueAt(std::string id, std::optional<std::string> time,
                            std::optional<std::string> endTime = std::nullopt) {
  json::Json due = json::Json::object();
  due.set("date", "2025-03-12");
  due.set("time", time ? json::Json(*time) : json::Json());
  if (endTime) due.set("endTime", *endTime);
  due.set("recurrence", json::Json());
  json::Json task = json::Json::object();
  task.set("id", std::move(id));
  task.set("due", std::move(due));
  return task;
}

}  // namespace wrenfield::planning
