// engine/data/store/operation.h
//
// What a store operation works with and what it hands back. An operation
// reads the current State, checks its arguments against it and, when every
// check passes, answers the list of changes that carry out the user's
// intent, each stamped with a fresh HLC, plus its result (the new entity's
// id, or none). It applies nothing itself: the session folds the changes
// into its state after success, and the UI appends the same list to the
// change log. A failed check answers the user's message and no changes.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/entity_kind.h"
#include "engine/data/hybrid_clock.h"
#include "engine/json/json.h"
#include "engine/platform/platform.h"

namespace wrenfield::store {

// One field-level change, as the change log stores it.
struct Change {
  std::string hlc;
  data::EntityKind entity;
  std::string id;
  std::string field;
  json::Json value;
};

// {"hlc", "entity", "id", "field", "value"}, in that order.
json::Json toJson(const Change& change);
json::Json toJson(std::span<const Change> changes);

struct OperationOutcome {
  std::vector<Change> changes;        // in the order they must be appended
  std::optional<std::string> result;  // the new entity's id, for the operations that make one
};

// Where an operation gets HLCs, the current time (for createdAt and
// completedAt), new ids and the locale's order of names. Both must outlive
// the call.
struct OperationContext {
  data::HybridClock& clock;
  Platform& platform;
};

// An id that may be null: a task's project, a parent, a before-sibling.
using NullableId = std::optional<std::string>;

// The value of an id field: the id, or null.
inline json::Json idOrNull(const NullableId& id) { return id ? json::Json(*id) : json::Json(); }
inline std::optional<std::string_view> viewOf(const NullableId& id) {
  return id ? std::optional<std::string_view>(*id) : std::nullopt;
}

}  // namespace wrenfield::store
