// engine/notes/page_tree.cc
//
// Every walk down a tree keeps its own stack of pages still to visit, and
// every walk up follows effective parents, which never loop.
#include "engine/notes/page_tree.h"

#include <algorithm>
#include <unordered_set>

#include "engine/json/utf.h"
#include "engine/notes/page_order.h"
#include "engine/notes/page_texts.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
namespace {

using json::Json;
using schedule::stringField;
using schedule::textField;

// Answers questions about page trees on top of a PageIndex: the rows of a place, folding, paths,
// heights, move targets, breadcrumbs and selection. Downward walks go through walkDown, which
// turns childrenOf into a pre-order visit, and pagePath climbs effectiveParent to the root. Other
// functions combine these, as moveTargets does when it filters the rows of treeOfPlace by the
// page's height and descendants.
std::string_view idOf(const Json& record) { return textField(record, "id"); }

// Calls visit(page, depth) for each page below the roots, in pre-order, the
// roots at `rootDepth`.
template <typename Visit>
void walkDown(const PageIndex& index, const PageList& roots, size_t rootDepth, Visit&& visit) {
  std::vector<std::pair<const Json*, size_t>> pending;
  // Pushed in reverse, so that the first root ends on top of the stack and is visited first.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) pending.emplace_back(*root, rootDepth);
  while (!pending.empty()) {
    // Copied before the pop, since a reference into the vector would dangle after it.
    const auto [page, depth] = pending.back();
    pending.pop_back();
    visit(*page, depth);
    const PageList& children = index.childrenOf(idOf(*page));
    // Children land on top of the siblings still waiting, so a whole subtree is finished before
    // the next sibling: a with child a1, then b, is visited as a, a1, b.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.emplace_back(*child, depth + 1);
  }
}

bool contains(const PageTree& tree, std::string_view pageId) {
  return std::any_of(tree.begin(), tree.end(), [&](const TreeRow& row) { return idOf(*row.page) == pageId; });
}

}  // namespace

ChildrenMap childrenMapOfPlace(const PageIndex& index, Place place) {
  ChildrenMap map{index.rootsOf(place), {}};
  walkDown(index, map.roots, 1, [&](const Json& page, size_t) {
    const PageList& children = index.childrenOf(idOf(page));
    // A page without a group is therefore a leaf.
    if (!children.empty()) map.groups.push_back(PageGroup{idOf(page), children});
  });
  return map;
}

PageTree treeOfPlace(const PageIndex& index, Place place) {
  PageList roots = index.rootsOf(place);
  // Used when the place is no project; being a named local, it lives as long as the reference
  // `linked`.
  const PageList pagesHaveNoLinks;
  const PageList& linked = place ? index.linkedInto(*place) : pagesHaveNoLinks;
  std::unordered_set<const Json*> linkedRoots(linked.begin(), linked.end());
  if (!linked.empty()) {
    roots.insert(roots.end(), linked.begin(), linked.end());
    // The linked pages were appended at the end, so the joined list needs sorting again: own
    // orders 1 and 3 with a linked 2 become 1, 2, 3.
    sortPages(roots);
  }
  PageTree tree;
  walkDown(index, roots, 1, [&](const Json& page, size_t depth) {
    // Sub-pages under a linked root are not marked, but they carry their own `projectId` as home,
    // by which moveTargets leaves them out.
    tree.push_back(TreeRow{&page, depth, depth == 1 && linkedRoots.contains(&page), stringField(page, "projectId"),
                           !index.childrenOf(idOf(page)).empty()});
  });
  return tree;
}

PageTree flattenTree(const PageTree& tree, const schedule::IdSet& collapsed) {
  PageTree rows;
  std::optional<size_t> foldedDepth;  // rows deeper than this are inside a collapsed page
  for (const TreeRow& row : tree) {
    // In pre-order a page's descendants follow it directly. With a fold at depth 1, rows at depths
    // 2 and 3 are skipped, and the next row at depth 1 ends the fold.
    if (foldedDepth && row.depth > *foldedDepth) continue;
    foldedDepth.reset();
    rows.push_back(row);
    // The collapsed page's own row is already kept. A collapsed page inside a fold never gets
    // here, so the outer fold stays in force.
    if (collapsed.contains(idOf(*row.page))) foldedDepth = row.depth;
  }
  return rows;
}

PageList pagePath(const PageIndex& index, std::string_view pageId) {
  PageList path;
  for (const Json* page = index.find(pageId); page;) {
    path.push_back(page);
    const std::optional<std::string_view> parent = index.effectiveParent(idOf(*page));
    page = parent ? index.find(*parent) : nullptr;
  }
  // Collected from the page upward, so it is turned round to start at the root.
  std::reverse(path.begin(), path.end());
  return path;
}

size_t pageHeight(const PageIndex& index, std::string_view pageId) {
  const Json* page = index.find(pageId);
  if (!page) return 0;
  size_t deepest = 1;
  // The page is walked as if it were a root, so the greatest depth seen is its height: p4 over p5
  // over p6 gives 3.
  walkDown(index, PageList{page}, 1, [&](const Json&, size_t depth) { deepest = std::max(deepest, depth); });
  return deepest;
}

PageList pageDescendants(const PageIndex& index, std::string_view pageId) {
  PageList below;
  // Starting at the children leaves the page itself out, so deletePageMessage and moveHomeNote can
  // use the size as their count of sub-pages.
  walkDown(index, index.childrenOf(pageId), 1, [&](const Json& page, size_t) { below.push_back(&page); });
  return below;
}

std::vector<const Json*> linkProjects(const PageIndex& index, std::string_view pageId, Platform& platform) {
  // Only a live root without a stored parent has live links at all.
  struct Named {
    const Json* project;
    std::u16string name;
  };
  std::vector<Named> projects;
  for (std::string_view projectId : index.linkProjectsOf(pageId)) {
    const Json* project = index.projects().find(projectId);
    // Converted once per project here, so that the comparisons in the sort need not repeat it.
    projects.push_back(Named{project, json::toUtf16(textField(*project, "name"))});
  }
  std::sort(projects.begin(), projects.end(), [&](const Named& a, const Named& b) {
    if (int c = platform.collate(a.name, b.name)) return c < 0;
    // Names that collate as equal fall back to the id, which gives projects of the same name a
    // fixed order.
    return json::compareUtf16(idOf(*a.project), idOf(*b.project)) < 0;
  });
  std::vector<const Json*> sorted;
  for (const Named& named : projects) sorted.push_back(named.project);
  return sorted;
}

bool canAddSubPage(const PageIndex& index, std::string_view pageId) {
  // A path of 5 leaves room for a sixth level, a path of 6 does not. An unknown id has an empty
  // path and so gives true.
  return pagePath(index, pageId).size() < kMaxPageDepth;
}

Place placeOfParent(const PageIndex& index, std::optional<std::string_view> parentId, Place fallback) {
  const Json* parent = parentId ? index.find(*parentId) : nullptr;
  // A parent that exists without a `projectId` gives no project, not the fallback.
  return parent ? stringField(*parent, "projectId") : fallback;
}

std::vector<MoveTarget> moveTargets(const PageIndex& index, std::string_view pageId) {
  const Json* page = index.find(pageId);
  if (!page) return {};
  const Place home = stringField(*page, "projectId");
  const size_t height = pageHeight(index, pageId);
  // A page moved under itself or its own descendant would form a loop.
  std::unordered_set<const Json*> moving{page};
  for (const Json* below : pageDescendants(index, pageId)) moving.insert(below);

  std::vector<MoveTarget> targets;
  for (const TreeRow& row : treeOfPlace(index, home)) {
    if (row.home != home || moving.contains(row.page)) continue;
    // The moved page lands one level below the row, so its lowest page reaches row.depth + height:
    // height 2 under depth 4 gives 6 and fits, under depth 5 it gives 7 and is disabled.
    targets.push_back(MoveTarget{row.page, row.depth, row.depth + height > kMaxPageDepth});
  }
  return targets;
}

std::optional<std::string_view> moveStartChoice(const PageIndex& index, std::string_view pageId) {
  const std::optional<std::string_view> parent = index.effectiveParent(pageId);
  if (!parent) return std::nullopt;
  for (const MoveTarget& target : moveTargets(index, pageId)) {
    // The current parent can be disabled when the chain is already too long: a leaf at depth 7 has
    // its parent at depth 6, and 6 + 1 exceeds the limit.
    if (idOf(*target.page) == *parent) return target.disabled ? std::nullopt : parent;
  }
  return std::nullopt;
}

std::vector<Crumb> breadcrumbPath(const PageIndex& index, std::string_view pageId) {
  std::vector<Crumb> crumbs;
  const Json* page = index.find(pageId);
  const Place home = page ? stringField(*page, "projectId") : std::nullopt;
  const schedule::ProjectChains& projects = index.projects();
  // A missing page has no home and so also takes this branch.
  if (!home || !projects.find(*home)) {
    crumbs.push_back(Crumb{"Pages", Crumb::Target::kNone, {}});
  } else {
    crumbs.push_back(Crumb{"My Projects", Crumb::Target::kNone, {}});
    std::vector<Crumb> projectCrumbs;
    for (std::optional<std::string_view> at = idOf(*projects.find(*home)); at; at = projects.effectiveParent(*at)) {
      const Json& project = *projects.find(*at);
      projectCrumbs.push_back(Crumb{std::string(textField(project, "name")), Crumb::Target::kProject, idOf(project)});
    }
    // Gathered from the home project upward, so reverse iterators put the topmost project first.
    crumbs.insert(crumbs.end(), projectCrumbs.rbegin(), projectCrumbs.rend());
  }
  const PageList path = pagePath(index, pageId);
  // Leaves out the page itself. Adding to `i` instead of subtracting from the unsigned size keeps
  // an empty path from wrapping round.
  for (size_t i = 0; i + 1 < path.size(); ++i) {
    crumbs.push_back(Crumb{displayTitle(textField(*path[i], "title")), Crumb::Target::kPage, idOf(*path[i])});
  }
  return crumbs;
}

std::vector<std::string_view> expandTo(const PageIndex& index, std::string_view pageId,
                                       const std::vector<std::string_view>& collapsed) {
  const PageList path = pagePath(index, pageId);
  std::unordered_set<std::string_view> dropped;
  for (size_t i = 0; i + 1 < path.size(); ++i) dropped.insert(idOf(*path[i]));
  std::vector<std::string_view> kept;
  for (std::string_view id : collapsed) {
    // One set does two jobs: it starts with the ancestors, so the insert fails both for them and
    // for an id already kept.
    if (dropped.insert(id).second) kept.push_back(id);
  }
  return kept;
}

PagePlace pagePlace(const PageIndex& index, std::string_view pageId, Platform& platform) {
  const PageList path = pagePath(index, pageId);
  // Here rootId is the caller's own view, not one into the index's records.
  if (path.empty()) return PagePlace{std::nullopt, {}, pageId, false};
  const Json& root = *path.front();
  // Links are looked up for the root, so a sub-page reports those of the tree it sits in.
  return PagePlace{stringField(root, "projectId"), linkProjects(index, idOf(root), platform), idOf(root),
                   path.size() == 1};
}

std::optional<std::string_view> selectedPage(const PageIndex& index, Place place, std::optional<std::string_view> asked,
                                             std::optional<std::string_view> lastPage) {
  const PageTree tree = treeOfPlace(index, place);
  if (asked && contains(tree, *asked)) return asked;
  // The remembered page may have left this tree, so it is checked just like the asked one.
  if (lastPage && contains(tree, *lastPage)) return lastPage;
  if (tree.empty()) return std::nullopt;
  return idOf(*tree.front().page);
}

}  // namespace wrenfield::notes
