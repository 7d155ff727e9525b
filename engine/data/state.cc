/*
 * Keeps records in a vector in first-appearance order beside an index from id to position;
 * replacing a record keeps its position.
 */
#include "engine/data/state.h"

#include <cassert>

namespace wrenfield::data {

const json::Json* RecordMap::find(std::string_view id) const {
  auto it = index_.find(id);
  return it == index_.end() ? nullptr : order_[it->second].second.get();
}

void RecordMap::put(std::string id, RecordPtr record) {
  assert(record && record->isObject());
  auto it = index_.find(std::string_view(id));
  if (it != index_.end()) {
    order_[it->second].second = std::move(record);
    return;
  }
  // Must run before the append: size() is then the new record's position, and `id` is not yet
  // moved from.
  index_.emplace(id, order_.size());
  order_.emplace_back(std::move(id), std::move(record));
}

void State::put(EntityKind kind, std::string id, RecordPtr record) {
  maps_[indexOf(kind)].put(std::move(id), std::move(record));
}

}  // namespace wrenfield::data
