// engine/data/derived_rules.cc
//
// Every rule here is a walk up a `parentId` chain. The walk notices a loop
// with Brent's method (compare against a remembered record whose place moves
// ahead at power-of-two steps), so it needs no memory of the ids it met: a
// record in a loop may be visited again before the loop is noticed, which
// the questions asked here ("is any of them deleted?", "is this one among
// them?") do not mind.
#include "engine/data/derived_rules.h"

namespace wrenfield::data {
namespace {

using json::Json;

bool flagOf(const Json& record, std::string_view field) { return record.getBool(field).value_or(false); }

// The id a record's field names, or nothing for null (or a value no rule
// accepts there).
std::optional<std::string_view> idIn(const Json& record, std::string_view field) {
  const std::string* id = record.getString(field);
  if (!id) return std::nullopt;
  return *id;
}

const Json* parentOf(const RecordMap& map, const Json& record) {
  const std::optional<std::string_view> parentId = idIn(record, "parentId");
  return parentId ? map.find(*parentId) : nullptr;
}

enum class Step { kGoOn, kStop };
enum class WalkEnd { kStopped, kReachedTop, kLooped };

// Calls visit(record) for `record` and each record up its chain until visit
// says kStop, a parent is null or missing, or the chain loops.
template <typename Visit>
WalkEnd walkUp(const RecordMap& map, const Json* record, Visit&& visit) {
  const Json* anchor = record;
  std::size_t steps = 0;
  std::size_t stride = 1;
  while (record) {
    if (visit(*record) == Step::kStop) return WalkEnd::kStopped;
    record = parentOf(map, *record);
    if (record == anchor) return WalkEnd::kLooped;
    if (++steps == stride) {
      anchor = record;
      stride *= 2;
      steps = 0;
    }
  }
  return WalkEnd::kReachedTop;
}

// Whether any project from `projectId` up its chain has `flag` set.
bool anyUpChain(const State& state, std::string_view projectId, std::string_view flag) {
  const RecordMap& projects = state.projects();
  bool found = false;
  walkUp(projects, projects.find(projectId), [&](const Json& project) {
    found = flagOf(project, flag);
    return found ? Step::kStop : Step::kGoOn;
  });
  return found;
}

}  // namespace

bool isProjectDeleted(const State& state, std::string_view projectId) {
  return anyUpChain(state, projectId, "deleted");
}

bool isProjectArchived(const State& state, std::string_view projectId) {
  return anyUpChain(state, projectId, "archived");
}

bool isProjectHidden(const State& state, std::string_view projectId) {
  return isProjectDeleted(state, projectId) || isProjectArchived(state, projectId);
}

std::optional<std::string_view> effectiveProjectParent(const State& state, std::string_view projectId) {
  const RecordMap& projects = state.projects();
  const Json* project = projects.find(projectId);
  if (!project) return std::nullopt;
  const Json* parent = parentOf(projects, *project);
  if (!parent) return std::nullopt;
  const WalkEnd end = walkUp(projects, parent, [&](const Json& ancestor) {
    return &ancestor == project ? Step::kStop : Step::kGoOn;
  });
  if (end == WalkEnd::kStopped) return std::nullopt;  // the chain comes back to the project
  return idIn(*project, "parentId");
}

bool isTaskActive(const State& state, std::string_view taskId) {
  const Json* task = state.tasks().find(taskId);
  if (!task || flagOf(*task, "deleted")) return false;
  const std::optional<std::string_view> projectId = idIn(*task, "projectId");
  return !projectId || !isProjectDeleted(state, *projectId);
}

std::optional<std::string_view> effectivePageParent(const State& state, std::string_view pageId) {
  const RecordMap& pages = state.pages();
  const Json* page = pages.find(pageId);
  if (!page) return std::nullopt;
  const Json* parent = parentOf(pages, *page);
  if (!parent || idIn(*parent, "projectId") != idIn(*page, "projectId")) return std::nullopt;
  if (walkUp(pages, page, [](const Json&) { return Step::kGoOn; }) == WalkEnd::kLooped) return std::nullopt;
  return idIn(*page, "parentId");
}

bool isPageDeleted(const State& state, std::string_view pageId) {
  const RecordMap& pages = state.pages();
  const Json* page = pages.find(pageId);
  if (!page) return false;
  const std::optional<std::string_view> home = idIn(*page, "projectId");
  bool deleted = false;
  walkUp(pages, page, [&](const Json& ancestor) {
    if (idIn(ancestor, "projectId") != home) return Step::kStop;
    deleted = flagOf(ancestor, "deleted");
    return deleted ? Step::kStop : Step::kGoOn;
  });
  return deleted || (home && isProjectHidden(state, *home));
}

bool doesPageLinkCount(const State& state, std::string_view linkId) {
  const Json* link = state.pageLinks().find(linkId);
  if (!link || flagOf(*link, "deleted")) return false;
  const std::optional<std::string_view> projectId = idIn(*link, "projectId");
  if (!projectId || !state.projects().find(*projectId) || isProjectHidden(state, *projectId)) return false;

  const std::optional<std::string_view> pageId = idIn(*link, "pageId");
  const Json* page = pageId ? state.pages().find(*pageId) : nullptr;
  if (!page) return false;
  const Json* parentId = page->find("parentId");
  const bool storedRoot = !parentId || parentId->isNull();
  return storedRoot && idIn(*page, "projectId") != projectId && !isPageDeleted(state, *pageId);
}

}  // namespace wrenfield::data
