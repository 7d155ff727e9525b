// engine/notes/page_index.cc
#include "engine/notes/page_index.h"

#include <string>
#include <unordered_set>

#include "engine/notes/page_order.h"
#include "engine/schedule/parent_chains.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
namespace {

using json::Json;
using schedule::ChainFacts;
using schedule::kNoParent;
using schedule::stringField;

// Answers page questions from tables that the constructor fills once. Each page gets a position in
// entries_, which lets the parent chains be plain arrays of positions that are folded together
// instead of being walked page by page. The folds settle each entry's live flag and parent, live
// pages are then filed under a parent, a project or pagesRoots_ and sorted, and links come last
// because they depend on the live flags. The lookups afterwards only read, and a list lookup that
// finds nothing returns a reference to one of the shared empty lists.
const PageList kNoPages;
const std::vector<std::string_view> kNoProjects;

bool flagOf(const Json& record, std::string_view field) { return record.getBool(field).value_or(false); }

}  // namespace

PageIndex::PageIndex(const data::State& state) : projects_(state) {
  const data::RecordMap& pages = state.pages();
  entries_.reserve(pages.size());
  index_.reserve(pages.size());
  std::vector<std::string_view> ids;
  ids.reserve(pages.size());
  pages.forEach([&](const std::string& id, const Json& page) {
    // The size is read before the push_back below, so it is the position this page is about to
    // take; ids follows the same order.
    index_.emplace(id, static_cast<uint32_t>(entries_.size()));
    entries_.push_back(Entry{&page, false, std::nullopt});
    ids.push_back(id);
  });

  // Two chains per page: through every parent (for loops), and through
  // parents of the same project only (for deletion).
  const size_t count = entries_.size();
  std::vector<uint32_t> anyParent(count, kNoParent);
  std::vector<uint32_t> sameProjectParent(count, kNoParent);
  std::vector<uint8_t> deleted(count);
  for (size_t i = 0; i < count; ++i) {
    const Json& page = *entries_[i].record;
    deleted[i] = flagOf(page, "deleted");
    const std::optional<std::string_view> parentId = stringField(page, "parentId");
    auto parent = parentId ? index_.find(*parentId) : index_.end();
    // A parentId that names no page leaves both chains at kNoParent, which makes the page a root.
    if (parent == index_.end()) continue;
    anyParent[i] = parent->second;
    // Optionals are compared, so two pages without a projectId match, and one with a project never
    // matches one without.
    if (stringField(*entries_[parent->second].record, "projectId") == stringField(page, "projectId")) {
      sameProjectParent[i] = parent->second;
    }
  }
  // The flags are all zero because only reachesLoop is used from this fold.
  const std::vector<ChainFacts> loops = schedule::foldParentChains(anyParent, std::vector<uint8_t>(count));
  const std::vector<ChainFacts> deletion = schedule::foldParentChains(sameProjectParent, deleted);

  for (size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    const Place home = stringField(*entry.record, "projectId");
    entry.live = !deletion[i].flagsUpChain && !isHiddenPlace(home);
    // Both chains are needed. If A and B share a project, B's parent C is in another and C's
    // parent is B, the same-project chain from A ends at B, but the full chain loops, so A becomes
    // a root.
    if (sameProjectParent[i] != kNoParent && !loops[i].reachesLoop) entry.parent = ids[sameProjectParent[i]];
    // A page that is not live keeps the parent set above but enters no list, so effectiveParent
    // still answers for it.
    if (!entry.live) continue;
    if (entry.parent) {
      children_[*entry.parent].push_back(entry.record);
    } else if (home) {
      projectRoots_[*home].push_back(entry.record);
    } else {
      pagesRoots_.push_back(entry.record);
    }
  }
  for (auto& [parent, children] : children_) sortPages(children);
  for (auto& [project, roots] : projectRoots_) sortPages(roots);
  sortPages(pagesRoots_);
  // Must follow the loop above, since it reads the live flags set there.
  indexLiveLinks(state);
}

void PageIndex::indexLiveLinks(const data::State& state) {
  // Two link records may name the same page and project; the pair counts once.
  std::unordered_set<std::string> pairs;
  state.pageLinks().forEach([&](const std::string&, const Json& link) {
    const std::optional<std::string_view> pageId = stringField(link, "pageId");
    const std::optional<std::string_view> projectId = stringField(link, "projectId");
    if (flagOf(link, "deleted") || !pageId || !projectId) return;
    // Also guarantees that the project lookup dereferenced below is not null.
    if (!projects_.find(*projectId) || projects_.isHidden(*projectId)) return;
    const Entry* page = entryOf(*pageId);
    // Skips a link into the page's own project, where the page already has its place.
    if (!page || !page->live || stringField(*page->record, "projectId") == projectId) return;
    // The stored value counts, not the effective parent: a page whose parentId names a missing
    // page is a root, yet its links are left out. A JSON null counts as no parent.
    const Json* storedParent = page->record->find("parentId");
    if (storedParent && !storedParent->isNull()) return;
    const std::string_view pageKey = schedule::textField(*page->record, "id");
    const std::string_view projectKey = schedule::textField(*projects_.find(*projectId), "id");
    // The length prefix keeps pairs apart: "ab" with "c" gives "2:abc" and "a" with "bc" gives
    // "1:abc", where plain joining would give "abc" for both.
    const std::string pair = std::to_string(pageKey.size()) + ':' + std::string(pageKey) + std::string(projectKey);
    if (!pairs.insert(pair).second) return;
    linkProjects_[pageKey].push_back(projectKey);
    linkedInto_[projectKey].push_back(page->record);
  });
}

const PageIndex::Entry* PageIndex::entryOf(std::string_view pageId) const {
  auto found = index_.find(pageId);
  // The pointer stays good because entries_ does not grow after the constructor's first pass.
  return found == index_.end() ? nullptr : &entries_[found->second];
}

const Json* PageIndex::find(std::string_view pageId) const {
  const Entry* entry = entryOf(pageId);
  return entry ? entry->record : nullptr;
}

bool PageIndex::isLive(std::string_view pageId) const {
  const Entry* entry = entryOf(pageId);
  return entry && entry->live;
}

std::optional<std::string_view> PageIndex::effectiveParent(std::string_view pageId) const {
  const Entry* entry = entryOf(pageId);
  // An empty result means either a root or an unknown id; find tells them apart.
  return entry ? entry->parent : std::nullopt;
}

bool PageIndex::isHiddenPlace(Place place) const { return place && projects_.isHidden(*place); }

const PageList& PageIndex::childrenOf(std::string_view pageId) const {
  const Entry* entry = entryOf(pageId);
  if (!entry || !entry->live) return kNoPages;
  auto found = children_.find(pageId);
  return found == children_.end() ? kNoPages : found->second;
}

const PageList& PageIndex::rootsOf(Place place) const {
  if (!place) return pagesRoots_;
  auto found = projectRoots_.find(*place);
  // A hidden project ends here with the empty list, because none of its pages was live when the
  // roots were filed.
  return found == projectRoots_.end() ? kNoPages : found->second;
}

const PageList& PageIndex::linkedInto(std::string_view projectId) const {
  auto found = linkedInto_.find(projectId);
  return found == linkedInto_.end() ? kNoPages : found->second;
}

const std::vector<std::string_view>& PageIndex::linkProjectsOf(std::string_view pageId) const {
  auto found = linkProjects_.find(pageId);
  return found == linkProjects_.end() ? kNoProjects : found->second;
}

}  // namespace wrenfield::notes
