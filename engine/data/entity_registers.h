// engine/data/entity_registers.h
//
// What the materializer keeps for one entity kind: each id interned to a
// slot, per slot one last-writer-wins register per field of the kind, the
// tombstone and dirty marks, and the dirty slots in the order they were
// first marked (the order new records join the state).
//
// A register holds the winning HLC packed as milliseconds × 10000 + counter
// with its node id interned elsewhere (compare the packed number first),
// and the winning value's canonical text, which the materializer stores.
// Owned by one materializer; not thread-safe.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/entity_kind.h"
#include "engine/data/field_rules.h"
#include "engine/data/string_index.h"

namespace wrenfield::data {

inline constexpr std::uint32_t kNoNode = UINT32_MAX;

struct Register {
  std::uint64_t stamp = 0;  // milliseconds × 10000 + counter
  std::uint32_t node = kNoNode;
  std::uint32_t size = 0;
  const char* text = nullptr;

  bool empty() const { return node == kNoNode; }
  std::string_view value() const { return {text, size}; }
};

class EntityRegisters {
 public:
  static constexpr int kNoField = -1;

  explicit EntityRegisters(EntityKind kind);

  EntityKind kind() const { return kind_; }
  int fieldCount() const { return static_cast<int>(fields_.size()); }
  // The field's position in fieldsOf(kind()), or kNoField.
  int fieldIndex(std::string_view name) const;
  std::string_view fieldName(int field) const { return fields_[field].name; }
  // The canonical text of the field's value while it has no register;
  // empty for the fields that identify an entity.
  std::string_view defaultText(int field) const { return fields_[field].defaultJson; }
  // The position of "deleted".
  int deletedField() const { return deletedField_; }

  // The slot of `id`; a new id comes with empty registers.
  std::uint32_t intern(std::string_view id);
  std::string_view id(std::uint32_t slot) const { return ids_.text(slot); }
  // The slot of `id`, or StringIndex::kAbsent.
  std::uint32_t find(std::string_view id) const { return ids_.find(id); }

  Register& at(std::uint32_t slot, int field) {
    return blocks_[slot >> kSlotBits][(slot & kSlotMask) * fields_.size() + field];
  }
  const Register& at(std::uint32_t slot, int field) const {
    return blocks_[slot >> kSlotBits][(slot & kSlotMask) * fields_.size() + field];
  }
  // Calls `visit(register)` for every register of every slot.
  template <typename Visit>
  void forEachRegister(Visit&& visit) {
    for (std::uint32_t slot = 0; slot < marks_.size(); ++slot) {
      for (std::size_t field = 0; field < fields_.size(); ++field) visit(at(slot, static_cast<int>(field)));
    }
  }

  // Whether every field that makes the entity exist has a register.
  bool exists(std::uint32_t slot) const;
  // The record's `deleted`: a tombstone or a register holding true (page
  // links have no tombstones).
  bool isDeleted(std::uint32_t slot) const;

  bool isTombstone(std::uint32_t slot) const { return marks_[slot] & kTombstone; }
  void setTombstone(std::uint32_t slot) { marks_[slot] |= kTombstone; }

  void markDirty(std::uint32_t slot);
  std::span<const std::uint32_t> dirty() const { return dirty_; }
  void clearDirty();

 private:
  static constexpr std::uint8_t kTombstone = 1, kDirty = 2;

  EntityKind kind_;
  std::span<const FieldRule> fields_;
  std::vector<int> identifyingFields_;
  int deletedField_ = kNoField;
  StringIndex ids_;
  // Registers in blocks of 2^kSlotBits slots, so that growing never moves
  // (and copies) the registers already there.
  static constexpr std::uint32_t kSlotBits = 12, kSlotMask = (1u << kSlotBits) - 1;
  std::vector<std::unique_ptr<Register[]>> blocks_;  // per block: slot × fieldCount() + field
  std::vector<std::uint8_t> marks_;
  std::vector<std::uint32_t> dirty_;
};

}  // namespace wrenfield::data
