// engine/schedule/due_fixture.h
//
// For the due tests: a due value written in one call,
//   dueOn("2025-03-12", "09:00", "10:30", rule)
// with the time, end time and rule left out when none.
// Test code only.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/json/json.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule::testing {

inline Due dueOn(std::string date, std::optional<std::string> time = std::nullopt,
                 std::optional<std::string> endTime = std::nullopt,
                 std::optional<json::Json> recurrence = std::nullopt) {
  Due due;
  due.date = std::move(date);
  due.time = std::move(time);
  due.endTime = std::move(endTime);
  due.recurrence = std::move(recurrence);
  return due;
}

}  // namespace wrenfield::schedule::testing
