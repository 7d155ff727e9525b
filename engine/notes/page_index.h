// engine/notes/page_index.h
//
// The page rules of one state, answered for every page in one linear pass
// (plus one sort per group of siblings), so that no tree walks a chain of
// parents once per page:
// - hidden project: a set project id that is deleted or archived by chain;
// - deleted in its chain: some page from the page up through `parentId`,
//   while the pages met share the page's `projectId`, is deleted;
// - hidden page: deleted in its chain, or its `projectId` is hidden; a live
//   page exists and is not hidden;
// - effective parent: `parentId` when that page exists, has the same
//   `projectId`, and the chain from it (through pages of any project) never
//   comes back to a page already met; otherwise the page is a root. Every
//   page whose chain runs into a loop is a root, so the effective parents
//   never form a loop;
// - live link: a page link that is not deleted, whose project exists and is
//   not hidden, whose page exists, lives in another project, has no stored
//   `parentId` at all, and is live.
// Siblings (the children of a page, the roots of a place) are the pages not
// deleted in their chain whose project is not hidden, in page order.
//
// A place is a project id, or none for "Pages". Records and views point
// into the state: valid while it keeps them. Immutable once built.
#pragma once

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/state.h"
#include "engine/json/json.h"
#include "engine/schedule/project_chains.h"

namespace wrenfield::notes {

using Place = std::optional<std::string_view>;
using PageList = std::vector<const json::Json*>;

class PageIndex {
 public:
  explicit PageIndex(const data::State& state);

  const schedule::ProjectChains& projects() const { return projects_; }

  // The page's record; null for an unknown id.
  const json::Json* find(std::string_view pageId) const;
  bool isLive(std::string_view pageId) const;
  std::optional<std::string_view> effectiveParent(std::string_view pageId) const;
  bool isHiddenPlace(Place place) const;

  // The page's children; empty for a missing or hidden page.
  const PageList& childrenOf(std::string_view pageId) const;
  // The root pages of a place; empty for a hidden project.
  const PageList& rootsOf(Place place) const;
  // The pages of the live links into a project, each once, unordered.
  const PageList& linkedInto(std::string_view projectId) const;
  // The projects a page's live links lead to, each once, unordered.
  const std::vector<std::string_view>& linkProjectsOf(std::string_view pageId) const;

 private:
  struct Entry {
    const json::Json* record;
    bool live;
    std::optional<std::string_view> parent;
  };
  const Entry* entryOf(std::string_view pageId) const;
  void indexLiveLinks(const data::State& state);

  schedule::ProjectChains projects_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string_view, uint32_t> index_;
  std::unordered_map<std::string_view, PageList> children_;
  std::unordered_map<std::string_view, PageList> projectRoots_;
  PageList pagesRoots_;
  std::unordered_map<std::string_view, PageList> linkedInto_;
  std::unordered_map<std::string_view, std::vector<std::string_view>> linkProjects_;
};

}  // namespace wrenfield::notes
