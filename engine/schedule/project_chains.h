// engine/schedule/project_chains.h
//
// What the task views need to know about every project of one state, found
// once per question instead of once per task: whether the project is
// deleted or archived by its chain, its effective parent, and which projects
// lie below it. The rules are those of engine/data/derived_rules.h; this
// only answers them for all projects in one linear pass.
//
// An unknown project id is neither deleted nor archived and has no parent.
// The views returned point into the state's records and ids: valid while
// the state keeps them. Immutable once built.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/data/state.h"
#include "engine/json/json.h"

namespace wrenfield::schedule {

using IdSet = std::unordered_set<std::string_view>;

class ProjectChains {
 public:
  explicit ProjectChains(const data::State& state);

  // The project's record; null for an unknown id.
  const json::Json* find(std::string_view projectId) const;
  // The project, or any project up its `parentId` chain, is deleted (archived).
  bool isDeleted(std::string_view projectId) const;
  bool isArchived(std::string_view projectId) const;
  // Deleted or archived by chain.
  bool isHidden(std::string_view projectId) const;
  // The `parentId` when that project exists and the project is not in a
  // loop of parents; nothing (top level) otherwise.
  std::optional<std::string_view> effectiveParent(std::string_view projectId) const;
  // The project's id and the ids of every project below it by effective
  // parent; just the id itself when it names no project.
  IdSet subtree(std::string_view projectId) const;

 private:
  struct Entry {
    std::string_view id;
    const json::Json* record;
    uint8_t flagsUpChain;
    std::optional<std::string_view> parent;
  };
  const Entry* entryOf(std::string_view projectId) const;

  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, uint32_t> index_;
};

}  // namespace wrenfield::schedule
