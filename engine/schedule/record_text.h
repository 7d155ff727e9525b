// engine/schedule/record_text.h
//
// Reading a string field of a folded record, shared by the task views and
// the page tree. A record from another device may hold null (or, in a
// record built by hand, nothing) where a string can stand; each reader says
// what that reads as. Views point into the record. Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace wrenfield::schedule {

// The field's text; nothing for null, a missing field or another kind.
inline std::optional<std::string_view> stringField(const json::Json& record, std::string_view field) {
  const std::string* value = record.getString(field);
  return value ? std::optional<std::string_view>(*value) : std::nullopt;
}

// The field's text; the empty text where stringField has nothing.
inline std::string_view textField(const json::Json& record, std::string_view field) {
  return stringField(record, field).value_or("");
}

}  // namespace wrenfield::schedule
