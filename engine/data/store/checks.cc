// engine/data/store/checks.cc
#include "engine/data/store/checks.h"

#include <string>

#include "engine/data/derived_rules.h"
#include "engine/data/store/record_fields.h"

namespace wrenfield::store {
namespace {

// The shared wording for absent records and for those a check rejects, so a deleted page reads the
// same as one that never existed.
Error unknown(std::string_view what, std::string_view id) {
  return fail("Unknown " + std::string(what) + ": " + std::string(id));
}

// Turns a null lookup into the error. It looks at nothing else, which is why the checks built on
// it alone let deleted records through.
Result<RecordRef> found(RecordRef record, std::string_view what, std::string_view id) {
  if (!record) return unknown(what, id);
  return record;
}

}  // namespace

Result<RecordRef> requireTask(const data::State& state, std::string_view taskId) {
  // The State owns the record behind the pointer. A later put of the same id can free it, so
  // finish reading before writing.
  return found(state.tasks().find(taskId), "task", taskId);
}

Result<RecordRef> requireProject(const data::State& state, std::string_view projectId) {
  return found(state.projects().find(projectId), "project", projectId);
}

Result<RecordRef> requireActiveProject(const data::State& state, std::string_view projectId) {
  RecordRef project = state.projects().find(projectId);
  // The null test comes first, so the chain is only consulted for a project that exists.
  if (!project || data::isProjectHidden(state, projectId)) {
    return unknown("project", projectId);
  }
  return project;
}

Result<RecordRef> requireLiveProject(const data::State& state, std::string_view projectId) {
  RecordRef project = state.projects().find(projectId);
  if (!project || data::isProjectDeleted(state, projectId)) return unknown("project", projectId);
  return project;
}

Result<RecordRef> requireSectionInProject(const data::State& state, std::string_view sectionId,
                                          std::optional<std::string_view> projectId) {
  RecordRef section = state.sections().find(sectionId);
  // A missing projectId fails before the comparison, whatever the section's own field holds. A
  // live section "s1" of project "a" asked for under "b" gives "Unknown section: s1".
  if (!section || flagField(*section, "deleted") || !projectId || idField(*section, "projectId") != projectId) {
    return unknown("section", sectionId);
  }
  return section;
}

Result<RecordRef> requireSection(const data::State& state, std::string_view sectionId) {
  return found(state.sections().find(sectionId), "section", sectionId);
}

Result<RecordRef> requirePage(const data::State& state, std::string_view pageId) {
  return found(state.pages().find(pageId), "page", pageId);
}

Result<RecordRef> requireLivePage(const data::State& state, std::string_view pageId) {
  RecordRef page = state.pages().find(pageId);
  // Deletion is asked of the whole state here, not read from the record's own flag as for
  // sections.
  if (!page || data::isPageDeleted(state, pageId)) return unknown("page", pageId);
  return page;
}

}  // namespace wrenfield::store
