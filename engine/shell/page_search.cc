/*
 * Collects page rows place by place, first the pages outside projects and then those of each
 * project in the forest's tree. pageSearchGroups turns the query into one needle, and rowsOf
 * flattens the tree of a place and keeps the rows that match it. The row titles are owned strings,
 * but ids and icons point into the page values, which must outlive the result.
 */
#include "engine/shell/page_search.h"

#include "engine/notes/page_texts.h"
#include "engine/notes/page_tree.h"
#include "engine/notes/white_space.h"
#include "engine/schedule/letter_case.h"

namespace wrenfield::shell {
namespace {

std::vector<PageSearchRow> rowsOf(const notes::PageIndex& index, notes::Place place, const std::string& needle) {
  std::vector<PageSearchRow> rows;
  for (const notes::TreeRow& row : notes::flattenTree(notes::treeOfPlace(index, place), {})) {
    if (row.linked) continue;
    const std::string* title = row.page->getString("title");
    std::string display = notes::displayTitle(title ? *title : "");
    // The display title is searched, so a blank title is found by the text shown in its place.
    // Rows are tested one by one, so a child can match without its parent.
    if (!needle.empty() && schedule::lowerCased(display).find(needle) == std::string::npos) continue;
    const json::Json* icon = row.page->find("icon");
    const std::string* id = row.page->getString("id");
    // A match may be listed without its parent, so its tree depth is kept only when nothing is
    // filtered. An icon that is not a string counts as none.
    rows.push_back({id ? std::string_view(*id) : std::string_view(), std::move(display),
                    icon && icon->isString() ? icon : nullptr, needle.empty() ? row.depth : 1});
  }
  return rows;
}

}  // namespace

std::vector<PageSearchGroup> pageSearchGroups(const ProjectForest& forest, const notes::PageIndex& index,
                                              std::string_view query) {
  // A blank query becomes an empty needle, which turns the filter off.
  const std::string needle =
      schedule::lowerCased(notes::withoutTrailingWhiteSpace(notes::withoutLeadingWhiteSpace(query)));
  std::vector<PageSearchGroup> groups;
  const auto add = [&](std::string_view key, std::string_view label, notes::Place place) {
    std::vector<PageSearchRow> rows = rowsOf(index, place, needle);
    if (!rows.empty()) groups.push_back({key, label, std::move(rows)});
  };
  add("pages", "Pages", std::nullopt);
  for (const TreeRow& row : projectTree(forest)) {
    // A project without a name still gets its group, with an empty label.
    const json::Json* project = forest.state().projects().find(row.project);
    const std::string* name = project ? project->getString("name") : nullptr;
    add(row.project, name ? std::string_view(*name) : std::string_view(), row.project);
  }
  return groups;
}

}  // namespace wrenfield::shell
