// engine/data/store/log_seed.h
//
// Where a clock must start when a change log is opened: past the greatest
// valid HLC stored in it (by compareHlc), so that every change made after a
// restart sorts after everything already stored, even if the wall clock
// went back meanwhile. Changes whose HLC is missing or invalid take no part.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/change_reader.h"
#include "engine/json/json.h"

namespace wrenfield::store {

// Among the elements of the array `changes`; none when no element has a
// valid HLC (or `changes` is not an array).
std::optional<std::string> greatestValidHlc(const json::Json& changes);

// The same for the JSON text of an array of changes or of stored rows, read
// in place. Fails as the fold of that text fails (malformed text, a row
// whose value_json is not JSON text).
Result<std::optional<std::string>> greatestValidHlc(std::string_view text, data::ChangeTextForm form);

}  // namespace wrenfield::store
