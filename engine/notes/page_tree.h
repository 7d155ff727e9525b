// engine/notes/page_tree.h
//
// The page trees the sidebar's "Pages" and a project's Notes tab show, and
// the questions their menus and dialogs ask, over a PageIndex of one state.
//
// - The tree of a place holds the place's roots and, for a project that is
//   not hidden, the pages of the live links into it as linked roots, all in
//   page order; every node's children come from its own home, so a linked
//   page brings its sub-pages along (not marked as linked). Trees are lists
//   of rows in pre-order with their depth (1 for roots), never nested, so a
//   chain of any length costs no stack.
// - flattenTree leaves out the rows below a page whose id is collapsed; the
//   page's row still says it has children.
// - pagePath runs from the root down to the page by effective parents.
// - Heights and depths count pages: a page without children has height 1,
//   a root is at depth 1; pages nest at most kMaxPageDepth levels.
// A page id that names no page gives an empty path, no children, height 0.
// Records and views point into the index's state. Stateless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/json.h"
#include "engine/notes/page_index.h"
#include "engine/platform/platform.h"
#include "engine/schedule/project_chains.h"

namespace wrenfield::notes {

inline constexpr size_t kMaxPageDepth = 6;

struct TreeRow {
  const json::Json* page;
  size_t depth;
  bool linked;  // a linked root
  Place home;   // the page's `projectId`
  bool hasChildren;
};
using PageTree = std::vector<TreeRow>;

struct PageGroup {
  std::string_view parentId;
  PageList children;
};
// A place's pages by effective parent: its roots, then for each page of the
// place that has children, in tree order, that page's children.
struct ChildrenMap {
  PageList roots;
  std::vector<PageGroup> groups;
};

ChildrenMap childrenMapOfPlace(const PageIndex& index, Place place);
PageTree treeOfPlace(const PageIndex& index, Place place);
PageTree flattenTree(const PageTree& tree, const schedule::IdSet& collapsed);

PageList pagePath(const PageIndex& index, std::string_view pageId);
size_t pageHeight(const PageIndex& index, std::string_view pageId);
// All pages below the page in its home, in pre-order.
PageList pageDescendants(const PageIndex& index, std::string_view pageId);
// The projects of a root page's live links, by name in the platform's
// locale order, then by id; none unless the page exists, has no stored
// `parentId` and is live.
std::vector<const json::Json*> linkProjects(const PageIndex& index, std::string_view pageId, Platform& platform);
// The page's path is shorter than kMaxPageDepth.
bool canAddSubPage(const PageIndex& index, std::string_view pageId);
// The parent's `projectId` when the parent exists; otherwise `fallback`.
Place placeOfParent(const PageIndex& index, std::optional<std::string_view> parentId, Place fallback);

// Where the page can be put in "Move page": the rows of its home's tree
// that are pages of its own project, without the page and its descendants,
// each disabled when its depth plus the page's height exceeds
// kMaxPageDepth. None for a missing page.
struct MoveTarget {
  const json::Json* page;
  size_t depth;
  bool disabled;
};
std::vector<MoveTarget> moveTargets(const PageIndex& index, std::string_view pageId);
// The dialog's first choice: the page's effective parent when it is an
// enabled target; none (the top level) otherwise.
std::optional<std::string_view> moveStartChoice(const PageIndex& index, std::string_view pageId);

// The trail above a page: "Pages" when its `projectId` is none or names a
// missing project, else "My Projects" and the projects from the top down to
// its home; then its ancestor pages by display title.
struct Crumb {
  enum class Target { kNone, kProject, kPage };
  std::string label;
  Target target;
  std::string_view id;  // of the project or page opened; empty for kNone
};
std::vector<Crumb> breadcrumbPath(const PageIndex& index, std::string_view pageId);

// `collapsed` without the page's ancestors (the page itself stays as it
// was), each id once.
std::vector<std::string_view> expandTo(const PageIndex& index, std::string_view pageId,
                                       const std::vector<std::string_view>& collapsed);

// What the page view needs of where a page lives: its root's home and
// link projects, the root, and whether the page is itself a root. A
// missing page has no home, no links, itself as root, and is not editable.
struct PagePlace {
  Place home;
  std::vector<const json::Json*> links;
  std::string_view rootId;
  bool editable;
};
PagePlace pagePlace(const PageIndex& index, std::string_view pageId, Platform& platform);

// The page a Notes tab selects: `asked` when it is in the place's tree
// (folding ignored), else `lastPage` when it is, else the tree's first
// page; none for an empty tree.
std::optional<std::string_view> selectedPage(const PageIndex& index, Place place, std::optional<std::string_view> asked,
                                             std::optional<std::string_view> lastPage);

}  // namespace wrenfield::notes
