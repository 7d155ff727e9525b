// engine/shell/project_dialogs.h
//
// The project dialog's choices that depend on the data:
// - where "Add project above/below" puts the new project: before the
//   reference itself ("above"), or before the sibling that follows it in
//   sibling order ("below"; the end when it is the last), but only while
//   the reference still exists and is not deleted and the parent was left
//   as preset; otherwise the project is added without a place (no `order`,
//   it sorts by name);
// - the colour list: the palette keys in palette order, preceded by
//   "Default" (no colour) when editing a project without a palette colour;
// - where the colour list opens: under its button unless the room below
//   is under 180 px and the room above is larger; at most 260 px high or
//   the room on its side.
// Stateless.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

enum class AddPlace { kAbove, kBelow };

struct NewProjectPlace {
  ParentId beforeId;  // none: at the end
};
// Nothing: add without a place.
std::optional<NewProjectPlace> newProjectPlace(const ProjectForest& forest, std::string_view referenceId,
                                               AddPlace place, bool parentLeftAsPreset);

// Each choice is a palette key; none stands for "Default".
// `editedColour`: the edited project's `color`; nothing in add mode.
std::vector<std::optional<std::string_view>> colourChoices(
    const std::optional<std::optional<std::string_view>>& editedColour);

struct ColourListPlacement {
  bool above;
  double maxHeight;  // never negative
  friend bool operator==(const ColourListPlacement&, const ColourListPlacement&) = default;
};
ColourListPlacement placeColourList(double buttonTop, double buttonBottom, double windowHeight);

}  // namespace wrenfield::shell
