// engine/data/store/page_operations.cc
#include "engine/data/store/page_operations.h"

#include <utility>
#include <vector>

#include "engine/data/store/change_builder.h"
#include "engine/data/store/checks.h"
#include "engine/data/store/iso_timestamp.h"
#include "engine/data/store/order_placement.h"
#include "engine/data/store/parent_fits.h"
#include "engine/data/store/record_fields.h"
#include "engine/data/store/sibling_tree.h"
#include "engine/data/store/text_rules.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;
using json::Json;

constexpr EntityKind kPage = EntityKind::kPage;
constexpr EntityKind kPageLink = EntityKind::kPageLink;

// The id follows from the pair alone, so linking the same page and project again finds the same
// record and revives it instead of making a second one.
std::string linkIdOf(std::string_view pageId, std::string_view projectId) {
  return std::string(pageId) + "|" + std::string(projectId);
}

// Goes by the parentId field as stored, without looking at the parent itself.
bool isStoredRoot(const Json& page) { return fieldValue(page, "parentId").isNull(); }

// Deletes the page's links that are not deleted, into `projectId` only
// when one is given.
void deleteLiveLinks(ChangeBuilder& changes, const data::State& state, std::string_view pageId,
                     std::optional<std::string_view> projectId = std::nullopt) {
  // Walks the state while adding to the builder. The state stays as it is, so the walk is not
  // disturbed by its own deletions.
  state.pageLinks().forEach([&](std::string_view linkId, const Json& link) {
    // Links already deleted are skipped, so they get no second change.
    if (idField(link, "pageId") != pageId || flagField(link, "deleted")) return;
    if (projectId && idField(link, "projectId") != projectId) return;
    changes.add(kPageLink, linkId, "deleted", true);
  });
}

}  // namespace

Result<OperationOutcome> addPage(const data::State& state, const OperationContext& context, const NewPage& page) {
  Result<std::string> title = newPageTitle(page.title);
  if (!title.ok()) return title.error();
  if (Result<void> icon = checkPageIcon(page.icon); !icon.ok()) return icon.error();
  // The empty document stands in for content that was not given. Content given as an empty string
  // stays empty.
  std::string content = page.content.value_or(std::string(kEmptyPageContent));
  if (Result<void> fits = checkPageContent(content); !fits.ok()) return fits.error();
  const std::optional<std::string_view> projectId = viewOf(page.projectId);
  if (projectId) {
    if (Result<RecordRef> project = requireActiveProject(state, *projectId); !project.ok()) return project.error();
  }
  // The tree covers one project, or the pages outside any project when projectId is null, so the
  // parent is judged within the new page's own home.
  const SiblingTree tree = pageTree(state, projectId);
  if (Result<void> fits = pageParentFits(state, tree, projectId, viewOf(page.parentId), std::nullopt); !fits.ok()) {
    return fits.error();
  }

  // The id is drawn after the last check, so a refused page uses none up.
  std::string id = context.platform.newUuid();
  ChangeBuilder changes;
  changes.add(kPage, id, "projectId", idOrNull(page.projectId))
      .add(kPage, id, "parentId", idOrNull(page.parentId))
      .add(kPage, id, "title", std::move(title.value()))
      .add(kPage, id, "icon", idOrNull(page.icon))
      .add(kPage, id, "content", std::move(content))
      .add(kPage, id, "createdAt", isoTimestamp(context.platform.nowMs()))
      .add(kPage, id, "deleted", false);
  // The id is handed over last, since each add above still needs it.
  return std::move(changes).build(context.clock, std::move(id));
}

Result<OperationOutcome> updatePage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                    const PageUpdate& update) {
  // Holds the checked title until the page is known to be live. The rules for the given texts run
  // first, so a title that is too long is reported even when the page is unknown.
  std::optional<std::string> title;
  if (update.title) {
    Result<std::string> text = pageTitle(*update.title);
    if (!text.ok()) return text.error();
    title = std::move(text.value());
  }
  // The icon has two levels of absence: no outer value leaves the icon alone, while an outer value
  // holding null clears it.
  if (update.icon) {
    if (Result<void> icon = checkPageIcon(*update.icon); !icon.ok()) return icon.error();
  }
  if (update.content) {
    if (Result<void> content = checkPageContent(*update.content); !content.ok()) return content.error();
  }
  Result<RecordRef> page = requireLivePage(state, pageId);
  if (!page.ok()) return page.error();

  // Each given field is compared with the stored record, so an update that changes nothing
  // succeeds with an empty list.
  ChangeBuilder changes;
  if (title) changes.addIfChanged(kPage, **page, "title", std::move(*title));
  if (update.icon) changes.addIfChanged(kPage, **page, "icon", idOrNull(*update.icon));
  if (update.content) changes.addIfChanged(kPage, **page, "content", *update.content);
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> movePage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                  const NullableId& parentId, const NullableId& beforeId) {
  Result<RecordRef> page = requireLivePage(state, pageId);
  if (!page.ok()) return page.error();
  // The destination project is the page's own, not an argument, so a parent in another project is
  // refused by the fit check.
  const std::optional<std::string_view> projectId = idField(**page, "projectId");
  const bool parentChanges = viewOf(parentId) != idField(**page, "parentId");
  const SiblingTree tree = pageTree(state, projectId);
  // Reordering under the same parent skips this check, as the page's depth does not change.
  if (parentChanges) {
    if (Result<void> fits = pageParentFits(state, tree, projectId, viewOf(parentId), pageId); !fits.ok()) {
      return fits.error();
    }
  }
  // Has to come before orderPlacement, which takes the moving page out of the group and would
  // answer "Unknown page" even where the page simply stays put.
  if (viewOf(beforeId) == pageId) {
    if (!parentChanges) return nothingToWrite();
    return fail("Unknown page: " + std::string(pageId));
  }
  // The group is the new parent's children before the move. If r2 goes before r1 under the same
  // parent and neither has an order, this answers r2=0 and r1=1000.
  Result<std::vector<OrderChange>> orders =
      orderPlacement(tree.childrenOf(viewOf(parentId)), pageId, viewOf(beforeId), SiblingKind::kPage);
  if (!orders.ok()) return orders.error();

  ChangeBuilder changes;
  if (parentChanges) changes.add(kPage, pageId, "parentId", idOrNull(parentId));
  // A move to the top level has no parentId and leaves the links as they are: those still live go
  // on working, those deleted earlier are not revived.
  if (parentChanges && parentId) deleteLiveLinks(changes, state, pageId);
  for (const OrderChange& order : orders.value()) changes.add(kPage, order.id, "order", order.order);
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> setPageHome(const data::State& state, const OperationContext& context, std::string_view pageId,
                                     const NullableId& projectId) {
  Result<RecordRef> page = requireLivePage(state, pageId);
  if (!page.ok()) return page.error();
  if (!isStoredRoot(**page)) return fail("Only a root page can change its home project");
  if (projectId) {
    if (Result<RecordRef> project = requireActiveProject(state, *projectId); !project.ok()) return project.error();
  }
  // The old home is read from the unchanged state and is needed again below to find the sub-pages.
  const std::optional<std::string_view> home = idField(**page, "projectId");
  if (viewOf(projectId) == home) return nothingToWrite();

  ChangeBuilder changes;
  changes.add(kPage, pageId, "projectId", idOrNull(projectId));
  // The tree is built for the old home because nothing has been applied yet, so the sub-pages are
  // still there. For r with child r1 and grandchild r1a the changes go to r, r1, r1a. Leaving out
  // a sub-page would part it from its parent's project.
  for (std::string_view descendant : pageTree(state, home).descendantsOf(pageId)) {
    changes.add(kPage, descendant, "projectId", idOrNull(projectId));
  }
  // Links into other projects stay, since the page is still a guest there.
  if (projectId) deleteLiveLinks(changes, state, pageId, *projectId);
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> linkPage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                  std::string_view projectId) {
  Result<RecordRef> page = requireLivePage(state, pageId);
  if (!page.ok()) return page.error();
  if (!isStoredRoot(**page)) return fail("Only a root page can be linked");
  if (Result<RecordRef> project = requireActiveProject(state, projectId); !project.ok()) return project.error();
  // A page outside any project has no projectId to match, so it can be linked into any active one.
  if (idField(**page, "projectId") == projectId) return fail("The page already belongs to that project");

  const std::string linkId = linkIdOf(pageId, projectId);
  const Json* link = state.pageLinks().find(linkId);
  // A deleted link falls through and gets all its fields written again, ending with deleted false,
  // just like a link that never existed.
  if (link && !flagField(*link, "deleted")) return nothingToWrite();
  ChangeBuilder changes;
  changes.add(kPageLink, linkId, "pageId", pageId)
      .add(kPageLink, linkId, "projectId", projectId)
      .add(kPageLink, linkId, "deleted", false);
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> unlinkPage(const data::State& state, const OperationContext& context, std::string_view pageId,
                                    std::string_view projectId) {
  const std::string linkId = linkIdOf(pageId, projectId);
  const Json* link = state.pageLinks().find(linkId);
  // A link that never existed and one already deleted are treated alike. The page and project are
  // not looked up, so a link can be removed even after its project was archived.
  if (!link || flagField(*link, "deleted")) return nothingToWrite();
  ChangeBuilder changes;
  changes.add(kPageLink, linkId, "deleted", true);
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> deletePage(const data::State& state, const OperationContext& context,
                                    std::string_view pageId) {
  // Asks that the page exists, not that it is live, so deleting it again succeeds and writes a
  // fresh change with a newer HLC.
  if (Result<RecordRef> page = requirePage(state, pageId); !page.ok()) return page.error();
  ChangeBuilder changes;
  changes.add(kPage, pageId, "deleted", true);
  return std::move(changes).build(context.clock);
}

// Reads the record directly, without asking whether the page is deleted. A page whose record holds
// no content string also answers none.
std::optional<std::string_view> pageContent(const data::State& state, std::string_view pageId) {
  const Json* page = state.pages().find(pageId);
  const std::string* content = page ? page->getString("content") : nullptr;
  return content ? std::optional<std::string_view>(*content) : std::nullopt;
}

}  // namespace wrenfield::store
