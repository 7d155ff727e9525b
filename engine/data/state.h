// engine/data/state.h
//
// The folded state: five maps from entity id to its record (a JSON object
// with `id` and every field of its kind, defaults filled in). The engine's
// readers (selectors, predicates, the store's checks) see the current state
// through this; the materializer is its only writer.
//
// Records are shared and immutable once published: replacing an id's record
// installs a new one, so a reader holding a RecordPtr keeps a stable value.
// Ids iterate in the order they first appeared.
// `version()` grows whenever anything changed, so "same version" means
// "same state" (the UI's snapshot keeps its identity on that basis).
// Not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/entity_kind.h"
#include "engine/json/json.h"

namespace wrenfield::data {

using RecordPtr = std::shared_ptr<const json::Json>;

class RecordMap {
 public:
  // The record of `id`, or null when the entity does not exist (yet).
  const json::Json* find(std::string_view id) const;
  size_t size() const { return order_.size(); }

  // Records in first-appearance order.
  template <typename Fn>
  void forEach(Fn&& fn) const {
    for (const auto& [id, record] : order_) fn(id, *record);
  }

  // REQUIRES: `record` is an object whose "id" is `id`.
  void put(std::string id, RecordPtr record);

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::pair<std::string, RecordPtr>> order_;
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
};

class State {
 public:
  const RecordMap& of(EntityKind kind) const { return maps_[indexOf(kind)]; }
  const RecordMap& tasks() const { return of(EntityKind::kTask); }
  const RecordMap& projects() const { return of(EntityKind::kProject); }
  const RecordMap& sections() const { return of(EntityKind::kSection); }
  const RecordMap& pages() const { return of(EntityKind::kPage); }
  const RecordMap& pageLinks() const { return of(EntityKind::kPageLink); }
  uint64_t version() const { return version_; }

  // For the materializer, and for tests that set up a state by hand.
  void put(EntityKind kind, std::string id, RecordPtr record);
  void bumpVersion() { ++version_; }

 private:
  RecordMap maps_[kEntityKinds.size()];
  uint64_t version_ = 0;
};

}  // namespace wrenfield::data
