// engine/shell/project_texts.h
//
// The confirmations of deleting a project or a section, which name what
// the deletion hides with it:
// - a project: `Delete project "N" and its 2 sub-projects? Their tasks will
//   disappear too.` (every live descendant counts, archived ones included),
//   or `Delete project "N"? Its tasks will disappear too.`; then, when the
//   project and its descendants hold live pages, ` 1 page in this project
//   will be hidden everywhere, including where it is linked.` (or "pages",
//   "they are");
// - a section: `Delete section "N"? Its tasks stay in the project.`
// Names stand as stored. Stateless.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/notes/page_index.h"
#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

// Fails with "Unknown project: " and the id for an id that names no project.
// `pages`: the page index of the forest's state.
Result<std::string> deleteProjectMessage(const ProjectForest& forest, const notes::PageIndex& pages,
                                         std::string_view projectId);
// Fails with "Unknown section: " and the id for an id that names no section.
Result<std::string> deleteSectionMessage(const data::State& state, std::string_view sectionId);

}  // namespace wrenfield::shell
