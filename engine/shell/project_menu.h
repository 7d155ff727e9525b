// engine/shell/project_menu.h
//
// The actions menu of a project row: its items in groups (a divider between
// groups) and where it opens.
// - A row of the tree or of the favourites: "Add project above", "Add
//   project below", and "Add sub-project" while the project's path is
//   shorter than the nesting limit; "Edit" and the favourites toggle;
//   "Move to…"; "Archive"; "Delete" (dangerous).
// - A row of the Archived group: only "Delete".
// - Placement: at the pointer, or 4 px below the "…" button with the menu's
//   right edge on the button's, then moved left to stay 4 px inside the
//   window and up to stay 4 px above its bottom.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shell/popover_placement.h"
#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

enum class ProjectAction { kAddAbove, kAddBelow, kAddSubProject, kEdit, kFavorite, kMove, kArchive, kDelete };

struct MenuItem {
  ProjectAction action;
  std::string_view label;
  bool dangerous;
};
using MenuGroup = std::vector<MenuItem>;

// The action's key in calls: "addAbove", "addBelow", "addSubProject",
// "edit", "favorite", "move", "archive", "delete".
std::string_view actionKey(ProjectAction action);

// None for an id that names no project.
std::vector<MenuGroup> projectMenu(const ProjectForest& forest, std::string_view projectId, bool archivedGroup);
// The menu's accessible label: the name followed by " actions".
std::string menuLabel(std::string_view name);

struct MenuPosition {
  double top = 0;
  double left = 0;
  friend bool operator==(const MenuPosition&, const MenuPosition&) = default;
};
// `pointer`: where a right click happened (top and left of a point), else
// none and the menu opens under `button`. `width`, `height`: the menu's size.
MenuPosition placeMenu(const std::optional<MenuPosition>& pointer, const Rect& button, double width, double height,
                       double windowWidth, double windowHeight);

}  // namespace wrenfield::shell
