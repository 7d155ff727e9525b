// engine/schedule/project_task_groups.cc
#include "engine/schedule/project_task_groups.h"

#include <algorithm>
#include <unordered_map>

#include "engine/json/utf.h"
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
using json::Json;

std::vector<const Json*> projectSections(const data::State& state, const ProjectChains& projects,
                                         std::string_view projectId) {
  // Only deletion empties the list; an archived project still shows its sections.
  if (projects.isDeleted(projectId)) return {};
  std::vector<const Json*> sections;
  state.sections().forEach([&](const std::string&, const Json& section) {
    if (textField(section, "projectId") == projectId && !section.getBool("deleted").value_or(false)) {
      sections.push_back(&section);
    }
  });
  // Equal createdAt texts fall through to the id, so sections with different ids never depend on
  // the order forEach visits them.
  std::sort(sections.begin(), sections.end(), [](const Json* a, const Json* b) {
    if (int c = json::compareUtf16(textField(*a, "createdAt"), textField(*b, "createdAt"))) return c < 0;
    return json::compareUtf16(textField(*a, "id"), textField(*b, "id")) < 0;
  });
  return sections;
}

ProjectTaskGroups projectTaskGroups(const data::State& state, const ProjectChains& projects,
                                    std::string_view projectId) {
  ProjectTaskGroups groups;
  // Maps a section id to its position in groups.sections. A position stays right while that vector
  // grows, where a pointer to an element might not.
  std::unordered_map<std::string_view, size_t> placeOfSection;
  for (const Json* section : projectSections(state, projects, projectId)) {
    // Taken before the push, so the first section gets 0, the next 1. Sections without tasks stay
    // in the result with an empty list.
    placeOfSection.emplace(textField(*section, "id"), groups.sections.size());
    groups.sections.push_back(SectionTasks{section, {}});
  }
  for (const Json* task : projectTasks(state, projects, projectId)) {
    const std::optional<std::string_view> sectionId = taskSectionId(*task);
    // A task with no section id and one whose id is not in the map both end up at end(), so one
    // test covers both. Appending in turn keeps the order of projectTasks within each group.
    auto place = sectionId ? placeOfSection.find(*sectionId) : placeOfSection.end();
    if (place == placeOfSection.end()) {
      groups.unsectioned.push_back(task);
    } else {
      groups.sections[place->second].tasks.push_back(task);
    }
  }
  return groups;
}

}  // namespace wrenfield::schedule
