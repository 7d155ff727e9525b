// engine/data/store/written_values.h
//
// The last word on every value the store writes: it must be one the field
// rules accept, or the change would be stored, ignored by every fold, and
// reported to the user as a success. Operations check the values they take
// from the user through this (so that the user sees which one), and the
// change builder checks every value again before anything is stamped.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/entity_kind.h"
#include "engine/json/json.h"

namespace wrenfield::store {

// A value as it appears in a message: a string as it stands, anything else
// as its JSON text.
std::string describeValue(const json::Json& value);

// Fails with "Invalid <field>: <value>" (e.g. "Invalid priority: 5") when
// `field` of `kind` does not accept `value`.
Result<void> checkWritable(data::EntityKind kind, std::string_view field, const json::Json& value);

}  // namespace wrenfield::store
