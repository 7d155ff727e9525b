// engine/shell/project_marks.cc
#include "engine/shell/project_marks.h"

#include <iterator>

#include "engine/data/field_rules.h"
#include "engine/json/utf.h"

namespace wrenfield::shell {
namespace {

// Settles the light and dark colours of a project, falling back to a hash of its id when the
// palette lookup finds no swatch.
constexpr uint32_t kFnvOffsetBasis = 2166136261u;
constexpr uint32_t kFnvPrime = 16777619u;

// The order and number of entries take part in the choice, so changing either recolours projects
// without a palette colour.
constexpr std::string_view kDerivedColours[] = {"#dc4c3e", "#eb8909", "#e0b400", "#7ecc48", "#51912b",
                                                "#2a9d8f", "#4aa8d8", "#316fea", "#7c4fd0", "#e07fdf"};

}  // namespace

uint32_t markHash(std::string_view projectId) {
  uint32_t hash = kFnvOffsetBasis;
  // Unsigned arithmetic wraps at 32 bits, as the hash needs. An empty id returns the offset basis.
  for (const char16_t unit : json::toUtf16(projectId)) hash = (hash ^ unit) * kFnvPrime;
  return hash;
}

ProjectMark projectMark(std::optional<std::string_view> colour, std::string_view projectId) {
  if (const data::PaletteColour* swatch = colour ? data::paletteColour(*colour) : nullptr) {
    return ProjectMark{swatch->light, swatch->dark, false};
  }
  // For "abc" the hash 440920331 leaves remainder 1, giving "#eb8909".
  const std::string_view derived = kDerivedColours[markHash(projectId) % std::size(kDerivedColours)];
  return ProjectMark{derived, derived, true};
}

}  // namespace wrenfield::shell
