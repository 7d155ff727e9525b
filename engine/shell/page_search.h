// engine/shell/page_search.h
//
// The rows of the "Insert page link" search: a group "Pages" (the pages of
// no project), then one for every project of the active tree in tree
// order, labelled with its name. Each group lists the pages of its own tree
// (linked roots belong to their home's group) flattened with nothing
// folded. With a query that is not blank (trimmed, compared in lower case)
// only the pages whose display title contains it are listed, all at depth
// 1. A group without rows is left out.
// Pure.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/notes/page_index.h"
#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

struct PageSearchRow {
  std::string_view pageId;
  std::string title;            // the display title
  const json::Json* icon;       // the page's icon value, null when it has none
  std::size_t depth;
};

struct PageSearchGroup {
  std::string_view key;    // "pages", or the project's id
  std::string_view label;  // "Pages", or the project's name
  std::vector<PageSearchRow> rows;
};

std::vector<PageSearchGroup> pageSearchGroups(const ProjectForest& forest, const notes::PageIndex& index,
                                              std::string_view query);

}  // namespace wrenfield::shell
