// engine/schedule/due.h
//
// A task's due value and its repeat rule as the scheduling code handles them.
// The rule stays the JSON object it was stored as: rules that arrive from
// other devices may lack fields or carry ones this build does not know, and
// every operation that keeps "the same rule" must hand it back unchanged.
// A member that holds null counts as absent.
// RecurrenceView reads the fields the computations need, with the defaults
// that apply when one is absent or of the wrong type.
//
//   Due due{.date = "2025-03-13", .time = "09:00"};
//   due.recurrence = makeRecurrence({.unit = "week", .weekdays = {{1}}});
//   json::Json stored = dueToJson(due);
//   // {"date":"2025-03-13","time":"09:00","recurrence":{"unit":"week",...}}
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace wrenfield::schedule {

struct Due {
  std::string date;                       // YYYY-MM-DD
  std::optional<std::string> time;        // HH:MM, or none for an all-day task
  std::optional<std::string> endTime;     // HH:MM, only with a time range
  std::optional<json::Json> recurrence;   // a rule object, or none
  friend bool operator==(const Due&, const Due&) = default;
};

// The fields of a rule as the parser and the presets make it.
struct RecurrenceFields {
  std::string unit;                          // "day", "week", "month", "weekday"
  double interval = 1;                       // a whole number >= 1; a typed interval has no upper bound
  std::optional<std::vector<int>> weekdays;  // 0 = Sunday
  std::optional<int> dayOfMonth;
  bool fromCompletion = false;
};

// The rule object in the order every rule made here has: unit, interval,
// weekdays (when set), dayOfMonth (when set), fromCompletion. One order, so
// that equal rules have equal JSON texts.
json::Json makeRecurrence(const RecurrenceFields& fields);

// {"date", "time" (null when none), "endTime" (only when set), "recurrence"
// (null when none)}: the shape the parser and every due operation write.
json::Json dueToJson(const Due& due);
// A due from a value that isValidDue accepts (a stored due); none for
// anything else. An "endTime" of null reads as no end time.
std::optional<Due> dueFromJson(const json::Json& value);

// A rule's fields read leniently: what the computations and formatters see.
struct RecurrenceView {
  std::string unit;                          // "" when absent or not a string
  std::optional<double> interval;            // as stored, when a number
  std::optional<std::vector<double>> weekdays;  // when an array of numbers only
  bool weekdaysPresent = false;              // the member exists, whatever it holds
  std::optional<double> dayOfMonth;          // when a number
  bool dayOfMonthPresent = false;
  bool fromCompletion = false;               // true only for the JSON value true
};
RecurrenceView viewRecurrence(const json::Json& rule);

}  // namespace wrenfield::schedule
