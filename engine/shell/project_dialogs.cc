// engine/shell/project_dialogs.cc
#include "engine/shell/project_dialogs.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "engine/data/field_rules.h"

namespace wrenfield::shell {
namespace {

// Answers three separate questions for the project dialog: where a new project goes among its
// siblings, which colours to offer and on which side their list opens. The first reads the forest,
// the second the palette, and the third only numbers and the limits here.
constexpr double kListEdgeRoom = 12;   // kept free between the list and the window's edge
constexpr double kListMinRoom = 180;   // below this the list may open above
constexpr double kListMaxHeight = 260;

}  // namespace

std::optional<NewProjectPlace> newProjectPlace(const ProjectForest& forest, std::string_view referenceId,
                                               AddPlace place, bool parentLeftAsPreset) {
  if (!parentLeftAsPreset || !forest.siblings().contains(referenceId)) return std::nullopt;
  if (place == AddPlace::kAbove) return NewProjectPlace{referenceId};
  const std::span<const store::Sibling> siblings =
      forest.siblings().childrenOf(forest.chains().effectiveParent(referenceId));
  const auto reference = std::find_if(siblings.begin(), siblings.end(),
                                      [&](const store::Sibling& sibling) { return sibling.id == referenceId; });
  // Stepping past end() would be undefined, so a reference missing from the list counts as the
  // last sibling.
  const auto next = reference == siblings.end() ? reference : std::next(reference);
  return NewProjectPlace{next == siblings.end() ? ParentId() : ParentId(next->id)};
}

std::vector<std::optional<std::string_view>> colourChoices(
    const std::optional<std::optional<std::string_view>>& editedColour) {
  std::vector<std::optional<std::string_view>> choices;
  // Default is also offered for a colour key the palette does not know, such as "mauve". The outer
  // optional is tested first because it is empty in add mode.
  if (editedColour && !(*editedColour && data::paletteColour(**editedColour))) choices.push_back(std::nullopt);
  for (const data::PaletteColour& colour : data::palette()) choices.push_back(colour.key);
  return choices;
}

ColourListPlacement placeColourList(double buttonTop, double buttonBottom, double windowHeight) {
  const double below = windowHeight - buttonBottom - kListEdgeRoom;
  const double above = buttonTop - kListEdgeRoom;
  // With 158 below and 88 above, the list still opens below.
  const bool opensAbove = below < kListMinRoom && above > below;
  return ColourListPlacement{opensAbove, std::clamp(opensAbove ? above : below, 0.0, kListMaxHeight)};
}

}  // namespace wrenfield::shell
