// engine/data/store/operation.cc
#include "engine/data/store/operation.h"

namespace wrenfield::store {

// The entity goes out by its name, not as the enum's number.
json::Json toJson(const Change& change) {
  json::Json out = json::Json::object();
  out.set("hlc", change.hlc);
  out.set("entity", data::entityName(change.entity));
  out.set("id", change.id);
  out.set("field", change.field);
  out.set("value", change.value);
  return out;
}

// Keeps the order of the span, since changes must be appended in the order they were built. An
// empty span gives an empty array.
json::Json toJson(std::span<const Change> changes) {
  json::Array out;
  out.reserve(changes.size());
  for (const Change& change : changes) out.push_back(toJson(change));
  return json::Json(std::move(out));
}

}  // namespace wrenfield::store
