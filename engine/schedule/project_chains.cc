// engine/schedule/project_chains.cc
#include "engine/schedule/project_chains.h"

#include "engine/schedule/parent_chains.h"

namespace wrenfield::schedule {
namespace {

constexpr uint8_t kDeleted = 1;
constexpr uint8_t kArchived = 2;

// A flag that getBool has no value for counts as false. The results combine as bits: 0 for
// neither, 3 for a project both deleted and archived.
uint8_t ownFlags(const json::Json& project) {
  return (project.getBool("deleted").value_or(false) ? kDeleted : 0) |
         (project.getBool("archived").value_or(false) ? kArchived : 0);
}

}  // namespace

ProjectChains::ProjectChains(const data::State& state) {
  const data::RecordMap& projects = state.projects();
  entries_.reserve(projects.size());
  index_.reserve(projects.size());
  projects.forEach([&](const std::string& id, const json::Json& project) {
    // The size is read before the push, so it is the position the new entry is about to take;
    // swapping the two lines would shift every index by one.
    index_.emplace(id, static_cast<uint32_t>(entries_.size()));
    entries_.push_back(Entry{id, &project, 0, std::nullopt});
  });

  std::vector<uint32_t> parents(entries_.size(), kNoParent);
  std::vector<uint8_t> flags(entries_.size());
  // Parents are resolved in a second pass because a child may be visited before its parent, and
  // index_ must be full by then. A parentId that names no project leaves kNoParent.
  for (size_t i = 0; i < entries_.size(); ++i) {
    flags[i] = ownFlags(*entries_[i].record);
    if (const std::string* parentId = entries_[i].record->getString("parentId")) {
      if (auto found = index_.find(*parentId); found != index_.end()) parents[i] = found->second;
    }
  }
  const std::vector<ChainFacts> facts = foldParentChains(parents, flags);
  for (size_t i = 0; i < entries_.size(); ++i) {
    entries_[i].flagsUpChain = facts[i].flagsUpChain;
    // Only the parent link is dropped for a project on a loop; its folded flags are still kept. If
    // A and B name each other, both become top level.
    if (parents[i] != kNoParent && !facts[i].onLoop) entries_[i].parent = entries_[parents[i]].id;
  }
}

// The pointer stays good for the life of the object, since entries_ no longer changes after
// construction.
const ProjectChains::Entry* ProjectChains::entryOf(std::string_view projectId) const {
  auto found = index_.find(projectId);
  return found == index_.end() ? nullptr : &entries_[found->second];
}

const json::Json* ProjectChains::find(std::string_view projectId) const {
  const Entry* entry = entryOf(projectId);
  return entry ? entry->record : nullptr;
}

bool ProjectChains::isDeleted(std::string_view projectId) const {
  const Entry* entry = entryOf(projectId);
  return entry && (entry->flagsUpChain & kDeleted);
}

bool ProjectChains::isArchived(std::string_view projectId) const {
  const Entry* entry = entryOf(projectId);
  return entry && (entry->flagsUpChain & kArchived);
}

bool ProjectChains::isHidden(std::string_view projectId) const {
  const Entry* entry = entryOf(projectId);
  return entry && entry->flagsUpChain != 0;
}

std::optional<std::string_view> ProjectChains::effectiveParent(std::string_view projectId) const {
  const Entry* entry = entryOf(projectId);
  return entry ? entry->parent : std::nullopt;
}

// Inverts the parent links into child lists on each call, then walks down from the id with a
// stack. The cost therefore grows with all projects, not just those below. Deleted and archived
// projects are included.
IdSet ProjectChains::subtree(std::string_view projectId) const {
  std::unordered_map<std::string_view, std::vector<std::string_view>> children;
  for (const Entry& entry : entries_) {
    if (entry.parent) children[*entry.parent].push_back(entry.id);
  }
  IdSet below{projectId};
  std::vector<std::string_view> pending{projectId};
  while (!pending.empty()) {
    const std::string_view at = pending.back();
    pending.pop_back();
    auto found = children.find(at);
    if (found == children.end()) continue;
    for (std::string_view child : found->second) {
      // Only an id that is new to the set is pushed, so no project is expanded twice.
      if (below.insert(child).second) pending.push_back(child);
    }
  }
  return below;
}

}  // namespace wrenfield::schedule
