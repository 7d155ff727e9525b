// engine/data/store/project_operations.cc
#include "engine/data/store/project_operations.h"

#include <utility>

#include "engine/data/store/change_builder.h"
#include "engine/data/store/checks.h"
#include "engine/data/store/order_placement.h"
#include "engine/data/store/parent_fits.h"
#include "engine/data/store/record_fields.h"
#include "engine/data/store/text_rules.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;
using json::Json;

constexpr EntityKind kProject = EntityKind::kProject;

// Appends one `order` change per entry, keeping the order they came in. An empty list adds
// nothing, which covers both an add without `beforeId` and a placement that is already right.
void addOrders(ChangeBuilder& changes, const std::vector<OrderChange>& orders) {
  for (const OrderChange& order : orders) changes.add(kProject, order.id, "order", order.order);
}

// Shared body of the favourite and archive setters. The live check comes first, so an unknown or
// deleted project fails even if the flag would not change. `addIfChanged` compares with the stored
// record, so setting a flag twice yields an outcome with no changes the second time.
Result<OperationOutcome> setFlag(const data::State& state, const OperationContext& context, std::string_view projectId,
                                 std::string_view flag, bool value) {
  Result<RecordRef> project = requireLiveProject(state, projectId);
  if (!project.ok()) return project.error();
  ChangeBuilder changes;
  changes.addIfChanged(kProject, **project, flag, value);
  return std::move(changes).build(context.clock);
}

}  // namespace

Result<OperationOutcome> addProject(const data::State& state, const OperationContext& context,
                                    const NewProject& project) {
  Result<std::string> name = projectName(project.name);
  if (!name.ok()) return name.error();
  // Stays empty both when no description is given and when the given one trims to nothing; either
  // way the field is left out below.
  std::string description;
  if (project.description) {
    Result<std::string> text = projectDescription(*project.description);
    if (!text.ok()) return text.error();
    description = std::move(text.value());
  }
  // The optional tells "not given" from "given as null": a null colour is still engaged here and
  // gets written as `color=null`.
  std::optional<Json> color;
  if (project.color) {
    Result<Json> colour = projectColour(*project.color);
    if (!colour.ok()) return colour.error();
    color = std::move(colour.value());
  }
  const SiblingTree tree = projectTree(state, context.platform);
  const std::optional<std::string_view> parentId = viewOf(project.parentId);
  // With no moving id the chain walk cannot report a move into itself, and the height counts as 1.
  // A parent at depth 3 gives 3 + 1 = 4 and fits; one at depth 4 gives 5 and is refused.
  if (Result<void> fits = projectParentFits(state, tree, parentId, std::nullopt); !fits.ok()) return fits.error();

  // The id is drawn before the placement because `orderPlacement` needs it to name the newcomer
  // among the siblings, which the tree does not hold yet.
  std::string id = context.platform.newUuid();
  std::vector<OrderChange> orders;
  // Two levels of absence: no `beforeId` at all writes no `order`, while a given null asks for the
  // last place.
  if (project.beforeId) {
    Result<std::vector<OrderChange>> placed =
        orderPlacement(tree.childrenOf(parentId), id, viewOf(*project.beforeId), SiblingKind::kProject);
    if (!placed.ok()) return placed.error();
    orders = std::move(placed.value());
  }
  ChangeBuilder changes;
  changes.add(kProject, id, "name", std::move(name.value()))
      .add(kProject, id, "deleted", false)
      .add(kProject, id, "parentId", idOrNull(project.parentId));
  if (color) changes.add(kProject, id, "color", std::move(*color));
  if (!description.empty()) changes.add(kProject, id, "description", std::move(description));
  // Orders come after the project's own fields and may renumber siblings too, so this can write to
  // other projects than the new one.
  addOrders(changes, orders);
  // `id` is moved out only here, since the calls above still read it.
  return std::move(changes).build(context.clock, std::move(id));
}

Result<OperationOutcome> updateProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId, const ProjectUpdate& update) {
  // Values are checked before the project is looked up, so a blank name for an unknown project
  // reports the name. Nothing is built until every given value has passed.
  std::optional<std::string> name;
  if (update.name) {
    Result<std::string> text = projectName(*update.name);
    if (!text.ok()) return text.error();
    name = std::move(text.value());
  }
  std::optional<std::string> description;
  if (update.description) {
    Result<std::string> text = projectDescription(*update.description);
    if (!text.ok()) return text.error();
    description = std::move(text.value());
  }
  std::optional<Json> color;
  if (update.color) {
    Result<Json> colour = projectColour(*update.color);
    if (!colour.ok()) return colour.error();
    color = std::move(colour.value());
  }
  Result<RecordRef> project = requireLiveProject(state, projectId);
  if (!project.ok()) return project.error();

  ChangeBuilder changes;
  if (name) changes.addIfChanged(kProject, **project, "name", std::move(*name));
  // Unlike in `addProject`, a description that trims to empty is still passed on, so an update can
  // clear a stored one.
  if (description) changes.addIfChanged(kProject, **project, "description", std::move(*description));
  if (color) changes.addIfChanged(kProject, **project, "color", std::move(*color));
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> moveProject(const data::State& state, const OperationContext& context,
                                     std::string_view projectId, const NullableId& parentId) {
  Result<RecordRef> project = requireLiveProject(state, projectId);
  if (!project.ok()) return project.error();
  // Compared with the stored parent, and before the fit check: a project whose stored parent is
  // part of a loop can be "moved" to that same parent without an error.
  if (viewOf(parentId) == idField(**project, "parentId")) return nothingToWrite();
  const SiblingTree tree = projectTree(state, context.platform);
  // Passing the project's id makes the check count its whole subtree. A project with one child has
  // height 2: under a parent at depth 2 it fits (2 + 2 = 4), at depth 3 it does not (5).
  if (Result<void> fits = projectParentFits(state, tree, viewOf(parentId), projectId); !fits.ok()) {
    return fits.error();
  }
  ChangeBuilder changes;
  changes.add(kProject, projectId, "parentId", idOrNull(parentId));
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> placeProject(const data::State& state, const OperationContext& context,
                                      std::string_view projectId, const NullableId& parentId,
                                      const NullableId& beforeId) {
  Result<RecordRef> project = requireLiveProject(state, projectId);
  if (!project.ok()) return project.error();
  const bool parentChanges = viewOf(parentId) != idField(**project, "parentId");
  const SiblingTree tree = projectTree(state, context.platform);
  // Skipped for a pure reorder, so siblings can still be rearranged where the stored tree already
  // breaks a limit.
  if (parentChanges) {
    if (Result<void> fits = projectParentFits(state, tree, viewOf(parentId), projectId); !fits.ok()) {
      return fits.error();
    }
  }
  // Handled before `orderPlacement`, since a project cannot serve as its own landmark. It follows
  // the fit check, so an unfit parent is reported first.
  if (viewOf(beforeId) == projectId) {
    if (!parentChanges) return nothingToWrite();
    return fail("Unknown project: " + std::string(projectId));
  }
  // Siblings come from the tree as it was before the move. With a at 1000 and x at 2000, placing
  // old before x writes just old=1500; if both were at 1000 there is no room, and all three become
  // 0, 1000 and 2000.
  Result<std::vector<OrderChange>> orders =
      orderPlacement(tree.childrenOf(viewOf(parentId)), projectId, viewOf(beforeId), SiblingKind::kProject);
  if (!orders.ok()) return orders.error();

  ChangeBuilder changes;
  if (parentChanges) changes.add(kProject, projectId, "parentId", idOrNull(parentId));
  addOrders(changes, orders.value());
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> renameProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId, std::string_view name) {
  Result<std::string> text = projectName(name);
  if (!text.ok()) return text.error();
  Result<RecordRef> project = requireLiveProject(state, projectId);
  if (!project.ok()) return project.error();
  ChangeBuilder changes;
  // The checked text is compared, not the raw input, so " A " for a project named "A" writes
  // nothing.
  changes.addIfChanged(kProject, **project, "name", std::move(text.value()));
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> setProjectFavorite(const data::State& state, const OperationContext& context,
                                            std::string_view projectId, bool favorite) {
  return setFlag(state, context, projectId, "favorite", favorite);
}

Result<OperationOutcome> setProjectArchived(const data::State& state, const OperationContext& context,
                                            std::string_view projectId, bool archived) {
  return setFlag(state, context, projectId, "archived", archived);
}

Result<OperationOutcome> deleteProject(const data::State& state, const OperationContext& context,
                                       std::string_view projectId) {
  // Accepts a project that is already deleted, unlike the other operations here; an unknown id
  // still fails.
  Result<RecordRef> project = requireProject(state, projectId);
  if (!project.ok()) return project.error();
  ChangeBuilder changes;
  // `add` rather than `addIfChanged`, so a repeated delete writes a fresh change instead of an
  // empty outcome.
  changes.add(kProject, projectId, "deleted", true);
  return std::move(changes).build(context.clock);
}

}  // namespace wrenfield::store
