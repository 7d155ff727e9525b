// engine/data/store/change_builder.cc
#include "engine/data/store/change_builder.h"

#include <utility>

#include "engine/data/store/written_values.h"

namespace wrenfield::store {

ChangeBuilder& ChangeBuilder::add(data::EntityKind kind, std::string_view id, std::string_view field,
                                  json::Json value) {
  changes_.push_back(Change{{}, kind, std::string(id), std::string(field), std::move(value)});
  return *this;
}

ChangeBuilder& ChangeBuilder::addIfChanged(data::EntityKind kind, const json::Json& record, std::string_view field,
                                           json::Json value) {
  const json::Json* current = record.find(field);
  // A field missing from the record counts as changed, so its value is added even if it equals a
  // default.
  if (current && *current == value) return *this;
  const std::string* id = record.getString("id");
  return add(kind, id ? std::string_view(*id) : std::string_view(), field, std::move(value));
}

// Callable only on an rvalue, because success moves the change list out of the builder.
Result<OperationOutcome> ChangeBuilder::build(data::HybridClock& clock, std::optional<std::string> result) && {
  // A separate pass ahead of the stamping, so a refused value at the end of the list costs no
  // clock ticks.
  for (const Change& change : changes_) {
    if (Result<void> writable = checkWritable(change.entity, change.field, change.value); !writable.ok()) {
      return writable.error();
    }
  }
  for (Change& change : changes_) {
    Result<std::string> hlc = clock.tick();
    // Changes stamped before the failure stay in the builder; the caller receives just the error.
    if (!hlc.ok()) return hlc.error();
    change.hlc = std::move(hlc.value());
  }
  return OperationOutcome{std::move(changes_), std::move(result)};
}

}  // namespace wrenfield::store
