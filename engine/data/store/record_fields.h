// engine/data/store/record_fields.h
//
// Reading fields of a folded record (every field of its kind is present,
// defaults filled in). An id field holds null or a string; a flag false or
// true. Views point into the record. Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/json/json.h"

namespace wrenfield::store {

// The id `field` names, or nothing for null.
inline std::optional<std::string_view> idField(const json::Json& record, std::string_view field) {
  const std::string* id = record.getString(field);
  return id ? std::optional<std::string_view>(*id) : std::nullopt;
}

inline bool flagField(const json::Json& record, std::string_view field) {
  return record.getBool(field).value_or(false);
}

// The value of `field`; null when the record lacks it.
inline const json::Json& fieldValue(const json::Json& record, std::string_view field) {
  static const json::Json kNull;
  const json::Json* value = record.find(field);
  return value ? *value : kNull;
}

}  // namespace wrenfield::store
