// engine/data/entity_kind.h
//
// The five kinds of synced entity, as named in a change's `entity` and in
// the state snapshot's maps. Every other name is unknown and its changes are
// ignored wherever changes are folded.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wrenfield::data {

enum class EntityKind : unsigned char { kTask, kProject, kSection, kPage, kPageLink };

inline constexpr std::array<EntityKind, 5> kEntityKinds = {EntityKind::kTask, EntityKind::kProject,
                                                           EntityKind::kSection, EntityKind::kPage,
                                                           EntityKind::kPageLink};

// "task", "project", "section", "page", "pagelink" → the kind; anything else → nothing.
std::optional<EntityKind> parseEntityKind(std::string_view entity);
// The change's name of the kind ("pagelink").
std::string_view entityName(EntityKind kind);
// The snapshot's map of the kind ("pageLinks").
std::string_view snapshotMapName(EntityKind kind);

inline constexpr size_t indexOf(EntityKind kind) { return static_cast<size_t>(kind); }

}  // namespace wrenfield::data
