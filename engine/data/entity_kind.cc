/*
 * Converts kinds to and from their two spellings by indexing parallel name tables with the enum's
 * value.
 */
#include "engine/data/entity_kind.h"

namespace wrenfield::data {
namespace {

// Both tables follow the enumerator order: kPage, value 3, gives "page" and "pages".
constexpr std::string_view kEntityNames[] = {"task", "project", "section", "page", "pagelink"};
constexpr std::string_view kMapNames[] = {"tasks", "projects", "sections", "pages", "pageLinks"};

}  // namespace

std::optional<EntityKind> parseEntityKind(std::string_view entity) {
  for (EntityKind kind : kEntityKinds) {
    if (kEntityNames[indexOf(kind)] == entity) return kind;
  }
  return std::nullopt;
}

std::string_view entityName(EntityKind kind) { return kEntityNames[indexOf(kind)]; }

std::string_view snapshotMapName(EntityKind kind) { return kMapNames[indexOf(kind)]; }

}  // namespace wrenfield::data
