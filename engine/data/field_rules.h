// engine/data/field_rules.h
//
// The fields of each entity kind, the values each accepts, and the value a
// field takes while no change for it exists. A change whose value a field
// does not accept is ignored wherever changes are folded, whether made here
// or pulled from another device. Character counts are UTF-16 code units.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/data/entity_kind.h"
#include "engine/json/json.h"

namespace wrenfield::data {

// The longest task description; the description editor counts against it.
inline constexpr std::size_t kMaxTaskDescription = 5000;

struct FieldRule {
  std::string_view name;
  // JSON text of the value while no change exists; empty for the fields
  // that identify an entity (without a change to them it does not exist).
  std::string_view defaultJson;
};

// Every field of `kind`, in the order records list them (after "id").
std::span<const FieldRule> fieldsOf(EntityKind kind);
// The rule of `field` of `kind`, or null for a field the kind does not have.
const FieldRule* findField(EntityKind kind, std::string_view field);
// The fields that must have a change before the entity exists: "title" of
// tasks and pages, "name" of projects and sections, "pageId" and
// "projectId" of page links.
std::span<const std::string_view> identifyingFields(EntityKind kind);

// Whether `value` may be stored in `field` of `kind`.
bool isValidFieldValue(EntityKind kind, std::string_view field, const json::Json& value);
// The same with the entity named as in a change; unknown kinds are invalid.
bool isValidFieldValue(std::string_view entity, std::string_view field, const json::Json& value);
// The same for the field at `fieldIndex` in fieldsOf(kind), for callers that
// resolved the name once. REQUIRES: fieldIndex < fieldsOf(kind).size().
bool isValidFieldValue(EntityKind kind, std::size_t fieldIndex, const json::Json& value);
// The same for a string value given as its text, so that a reader of JSON
// text need not build a json::Json of every string.
bool isValidFieldString(EntityKind kind, std::size_t fieldIndex, std::string_view text);

// A task's due: {date "NNNN-NN-NN", time null|"HH:MM", recurrence null|object,
// endTime absent|null|"HH:MM" after a string time}.
bool isValidDue(const json::Json& value);

struct PaletteColour {
  std::string_view key;
  std::string_view name;
  std::string_view light;
  std::string_view dark;
};
std::span<const PaletteColour> palette();
// The palette row of `key`; nothing for an unknown key.
const PaletteColour* paletteColour(std::string_view key);

}  // namespace wrenfield::data
