/*
 * Keeps one kind's registers in blocks, a row of fields per slot; interning an id first creates
 * the storage and mark byte the other slot calls use.
 */
#include "engine/data/entity_registers.h"

#include "engine/data/text_equality.h"

namespace wrenfield::data {

EntityRegisters::EntityRegisters(EntityKind kind) : kind_(kind), fields_(fieldsOf(kind)) {
  deletedField_ = fieldIndex("deleted");
  for (std::string_view name : identifyingFields(kind)) identifyingFields_.push_back(fieldIndex(name));
}

int EntityRegisters::fieldIndex(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (sameText(fields_[i].name, name)) return static_cast<int>(i);
  }
  return kNoField;
}

std::uint32_t EntityRegisters::intern(std::string_view id) {
  const std::uint32_t slot = ids_.intern(id);
  // A slot equal to marks_.size() is new; a block is added only when its low bits are zero, so one
  // allocation serves kSlotMask + 1 slots.
  if (slot == marks_.size()) {
    if ((slot & kSlotMask) == 0) blocks_.push_back(std::make_unique<Register[]>((kSlotMask + 1) * fields_.size()));
    marks_.push_back(0);
  }
  return slot;
}

bool EntityRegisters::exists(std::uint32_t slot) const {
  for (int field : identifyingFields_) {
    if (at(slot, field).empty()) return false;
  }
  return true;
}

bool EntityRegisters::isDeleted(std::uint32_t slot) const {
  const Register& deleted = at(slot, deletedField_);
  // A tombstone does not count for a page link; only its deleted register does.
  return (kind_ != EntityKind::kPageLink && isTombstone(slot)) || (!deleted.empty() && sameText(deleted.value(), "true"));
}

void EntityRegisters::markDirty(std::uint32_t slot) {
  // The flag keeps a slot listed once in dirty_, however often it is marked.
  if (marks_[slot] & kDirty) return;
  marks_[slot] |= kDirty;
  dirty_.push_back(slot);
}

void EntityRegisters::clearDirty() {
  for (std::uint32_t slot : dirty_) marks_[slot] &= static_cast<std::uint8_t>(~kDirty);
  dirty_.clear();
}

}  // namespace wrenfield::data
