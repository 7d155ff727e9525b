// engine/shell/project_texts.cc
#include "engine/shell/project_texts.h"

#include <cstddef>
#include <unordered_set>

#include "engine/schedule/record_text.h"

namespace wrenfield::shell {
namespace {

using json::Json;
using schedule::stringField;
using schedule::textField;

// Composes the confirmation texts by reading the state, and changes nothing. For a project, the
// descendants are gathered first and counted, then the same list, with the project added, selects
// the pages to count. An unknown id gives an error instead of a text.
std::string counted(size_t count, std::string_view one, std::string_view many) {
  // The words bring their own leading space, so 2 with " sub-projects" gives "2 sub-projects".
  return std::to_string(count) + std::string(count == 1 ? one : many);
}

size_t livePagesIn(const data::State& state, const notes::PageIndex& pages, const ProjectIds& projects) {
  // A set keeps the test for each page cheap however many projects there are. It holds views only,
  // so the ids must outlive this call.
  const std::unordered_set<std::string_view> inside(projects.begin(), projects.end());
  size_t count = 0;
  state.pages().forEach([&](std::string_view id, const Json& page) {
    const std::optional<std::string_view> home = stringField(page, "projectId");
    // A page without a project is never counted, nor is one that the index does not hold live.
    if (home && inside.contains(*home) && pages.isLive(id)) ++count;
  });
  return count;
}

}  // namespace

Result<std::string> deleteProjectMessage(const ProjectForest& forest, const notes::PageIndex& pages,
                                         std::string_view projectId) {
  const Json* project = forest.chains().find(projectId);
  if (!project) return fail("Unknown project: " + std::string(projectId));
  ProjectIds subtree = projectDescendants(forest, projectId, true);
  // Taken before the project itself joins the list below, so that the message counts descendants
  // only.
  const size_t below = subtree.size();
  std::string message = "Delete project \"" + std::string(textField(*project, "name")) + "\"";
  message += below > 0 ? " and its " + counted(below, " sub-project", " sub-projects") +
                             "? Their tasks will disappear too."
                       : "? Its tasks will disappear too.";
  // Pages held directly by the project are hidden too. For home > garden > beds, the message names
  // 2 sub-projects while pages are sought in 3 projects.
  subtree.push_back(projectId);
  if (const size_t hidden = livePagesIn(forest.state(), pages, subtree); hidden > 0) {
    message += " " + counted(hidden, " page", " pages") +
               " in this project will be hidden everywhere, including where " + (hidden == 1 ? "it is" : "they are") +
               " linked.";
  }
  return message;
}

Result<std::string> deleteSectionMessage(const data::State& state, std::string_view sectionId) {
  const Json* section = state.sections().find(sectionId);
  if (!section) return fail("Unknown section: " + std::string(sectionId));
  return "Delete section \"" + std::string(textField(*section, "name")) + "\"? Its tasks stay in the project.";
}

}  // namespace wrenfield::shell
