// engine/shell/project_menu.cc
#include "engine/shell/project_menu.h"

#include <algorithm>

#include "engine/data/store/parent_fits.h"

namespace wrenfield::shell {
namespace {

// Builds the menu of a project row from the forest as it stands, and separately works out where
// that menu opens from plain measurements. An unknown id is turned away first, because the later
// steps look the project up again without checking.
constexpr double kMenuGap = 4;     // below the button
constexpr double kMenuMargin = 4;  // from the window's right and bottom edges

bool isFavorite(const ProjectForest& forest, std::string_view projectId) {
  // The id must name a project, since the lookup is dereferenced unchecked; projectMenu returns
  // early otherwise. A record without the field is no favourite.
  return forest.chains().find(projectId)->getBool("favorite").value_or(false);
}

}  // namespace

std::string_view actionKey(ProjectAction action) {
  switch (action) {
    case ProjectAction::kAddAbove: return "addAbove";
    case ProjectAction::kAddBelow: return "addBelow";
    case ProjectAction::kAddSubProject: return "addSubProject";
    case ProjectAction::kEdit: return "edit";
    case ProjectAction::kFavorite: return "favorite";
    case ProjectAction::kMove: return "move";
    case ProjectAction::kArchive: return "archive";
    case ProjectAction::kDelete: return "delete";
  }
  // Reached only by a value outside the enumerators. With no default case, a compiler can warn
  // when a new action lacks its key.
  return "";
}

std::vector<MenuGroup> projectMenu(const ProjectForest& forest, std::string_view projectId, bool archivedGroup) {
  if (!forest.chains().find(projectId)) return {};
  const MenuGroup deleteGroup{{ProjectAction::kDelete, "Delete", true}};
  if (archivedGroup) return {deleteGroup};
  MenuGroup adding{{ProjectAction::kAddAbove, "Add project above", false},
                   {ProjectAction::kAddBelow, "Add project below", false}};
  // The path includes the project itself, so its size is the project's depth: 1 at the top level.
  // At the limit a child would be one level too deep, so the item is left out.
  if (projectPath(forest, projectId).size() < static_cast<size_t>(store::kMaxProjectDepth)) {
    adding.push_back({ProjectAction::kAddSubProject, "Add sub-project", false});
  }
  const std::string_view favoriteLabel = isFavorite(forest, projectId) ? "Remove from favorites" : "Add to favorites";
  return {adding,
          {{ProjectAction::kEdit, "Edit", false}, {ProjectAction::kFavorite, favoriteLabel, false}},
          {{ProjectAction::kMove, "Move to…", false}},
          {{ProjectAction::kArchive, "Archive", false}},
          deleteGroup};
}

std::string menuLabel(std::string_view name) { return std::string(name) + " actions"; }

MenuPosition placeMenu(const std::optional<MenuPosition>& pointer, const Rect& button, double width, double height,
                       double windowWidth, double windowHeight) {
  // With the button's bottom at 100 and right edge at 300, a menu 200 wide opens at top 104, left
  // 100.
  MenuPosition at = pointer ? *pointer : MenuPosition{button.bottom + kMenuGap, button.right - width};
  // In a window 800 wide, a menu 200 wide starts at 596 at most, so a click at 700 moves it to
  // 596.
  at.left = std::min(at.left, windowWidth - kMenuMargin - width);
  at.top = std::min(at.top, windowHeight - kMenuMargin - height);
  return at;
}

}  // namespace wrenfield::shell
