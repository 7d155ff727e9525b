// engine/data/store/change_builder.h
//
// Collects an operation's changes in the order they must be appended, then
// stamps them: one tick of the clock each, in that order, so that their HLCs
// increase along the list. Building fails, and the operation with it, when
// a value is one its field refuses (checked for every change before any is
// stamped) or when the clock can no longer issue a valid HLC; nothing of
// the list is then handed on. Not thread-safe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/data/hybrid_clock.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store {

class ChangeBuilder {
 public:
  ChangeBuilder& add(data::EntityKind kind, std::string_view id, std::string_view field, json::Json value);
  // The same, unless `record` (the entity's current record) already holds
  // `value` in `field`.
  ChangeBuilder& addIfChanged(data::EntityKind kind, const json::Json& record, std::string_view field,
                              json::Json value);
  bool empty() const { return changes_.empty(); }

  // The stamped changes and `result`.
  Result<OperationOutcome> build(data::HybridClock& clock, std::optional<std::string> result = std::nullopt) &&;

 private:
  std::vector<Change> changes_;
};

// An operation that writes nothing (its intent is already the state).
inline OperationOutcome nothingToWrite() { return OperationOutcome{}; }

}  // namespace wrenfield::store
