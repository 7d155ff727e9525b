// engine/data/fold_test_support.h
//
// Shared by the materializer's tests: a plain reference fold that reads the
// folding rules as literally as possible (parsed JSON, a map per register,
// compareHlc on the HLC texts, a record rebuilt from scratch each time), a
// generator of random changes, valid and invalid, and a writer that puts a
// JSON value into text in the many ways JSON.parse reads as the same value.
// Test code only.
#pragma once

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/entity_kind.h"
#include "engine/data/state.h"
#include "engine/json/json.h"

namespace wrenfield::data::testing {

class ReferenceFold {
 public:
  void add(const json::Json& changes);
  // The state as text: the five maps in snapshot order, ids sorted.
  std::string stateText() const;

 private:
  struct Register {
    json::Json value;
    std::string hlc;
  };
  using Registers = std::map<std::string, Register>;
  std::map<EntityKind, std::map<std::string, Registers>> entities_;
  std::map<EntityKind, std::set<std::string>> tombstones_;
};

// The same text for a materializer's state.
std::string stateText(const State& state);

// Random changes over a small pool of ids, so that changes meet in the same
// registers: every kind and field, values accepted and refused, HLCs that
// share milliseconds or wrap counters, node ids that order differently by
// bytes and by UTF-16, repeated HLCs with other values, and elements that
// are no changes at all.
class ChangeGenerator {
 public:
  explicit ChangeGenerator(std::uint32_t seed) : random_(seed) {}
  // One change (or non-change) stamped on `nodeId`'s clock.
  json::Json next(const std::string& nodeId);
  std::mt19937& random() { return random_; }

 private:
  std::string nextHlc(const std::string& nodeId);
  json::Json value(EntityKind kind, std::string_view field);
  json::Json anyValue();
  std::string anyString();
  json::Json due();

  std::mt19937 random_;
  std::map<std::string, std::pair<int64_t, int>> clocks_;
  std::vector<std::string> issued_;
};

// `value` as JSON text that parseJson reads back as `value` itself, with
// random white space, escapes, number spellings and repeated members.
std::string noisyJson(const json::Json& value, std::mt19937& random);

// `changes` as stored rows {hlc, entity, id, field, value_json, synced},
// each value_json written noisily. Elements without an object keep theirs.
json::Json asRows(const json::Json& changes, std::mt19937& random);

}  // namespace wrenfield::data::testing
