// engine/data/store/written_values.cc
#include "engine/data/store/written_values.h"

#include "engine/data/field_rules.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::store {

std::string describeValue(const json::Json& value) {
  // Strings get no quotes, so the text 5 and the number 5 look alike in a message.
  return value.isString() ? value.asString() : json::stringify(value);
}

Result<void> checkWritable(data::EntityKind kind, std::string_view field, const json::Json& value) {
  if (data::isValidFieldValue(kind, field, value)) return {};
  // The value is turned into text only on failure, so accepted values cost no formatting.
  return fail("Invalid " + std::string(field) + ": " + describeValue(value));
}

}  // namespace wrenfield::store
