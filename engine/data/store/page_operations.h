// engine/data/store/page_operations.h
//
// The store's operations on pages and page links. Each checks first, in the
// order listed, and answers the first failing check's message with no
// changes; otherwise the changes to append, stamped in order
// (operation.h). Pages nest at most 6 levels within their project and
// never under themselves (parent_fits.h). A page link is shown only for a
// root page, so a move that puts a page under another deletes its links;
// moving a page to another project takes its sub-pages along. Deleting a
// page writes one change: its sub-pages follow by the derived rules.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/state.h"
#include "engine/data/store/operation.h"

namespace wrenfield::store {

struct NewPage {
  NullableId projectId = {};  // null: a page outside any project
  std::string title = {};
  NullableId parentId = {};
  NullableId icon = {};
  std::optional<std::string> content = {};  // the empty page document when not given
};

// Checks: the title (trimmed, "Untitled" when empty), icon and content; the
// project is active (if not null); the parent fits. Writes projectId,
// parentId, title, icon, content, createdAt now, deleted false. Result: the
// new page's id.
Result<OperationOutcome> addPage(const data::State& state, const OperationContext& context, const NewPage& page);

struct PageUpdate {
  std::optional<std::string> title = {};
  std::optional<NullableId> icon = {};
  std::optional<std::string> content = {};
};

// Checks the rules of what is given, then that the page is live. Writes
// title, icon, content, each only when given and different.
Result<OperationOutcome> updatePage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                    const PageUpdate& update);

// Moves the page under `parentId` (within its project) and before
// `beforeId` (last for null): parentId when it differs; when the page stops
// being a root page, deleted on each of its live links; then the
// placement's orders. Placing a page before itself writes nothing where it
// stays, and fails with "Unknown page: <id>" as a move.
Result<OperationOutcome> movePage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                  const NullableId& parentId, const NullableId& beforeId);

// Moves a root page, and its sub-pages, to another project (or none):
// projectId on the page, then on each sub-page (depth first, in sibling
// order), then deleted on its live link into the new home, which would
// otherwise show the page twice there. Writes nothing when the project is
// already the page's.
Result<OperationOutcome> setPageHome(const data::State& state, const OperationContext& context, std::string_view pageId,
                                     const NullableId& projectId);

// Shows a root page in another active project, through the link
// "<pageId>|<projectId>": pageId, projectId, deleted false, unless that
// link is live already.
Result<OperationOutcome> linkPage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                  std::string_view projectId);

// Deletes the link "<pageId>|<projectId>" when it is live; no checks.
Result<OperationOutcome> unlinkPage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                    std::string_view projectId);

// Marks the page deleted (again, if it already is).
Result<OperationOutcome> deletePage(const data::State& state, const OperationContext& context, std::string_view pageId);

// The page's content text, or none for a page not in the state. The view
// points into the state.
std::optional<std::string_view> pageContent(const data::State& state, std::string_view pageId);

}  // namespace wrenfield::store
