// engine/api/calls_project_tree.cc
//
// The project tree as calls over the session's current state: the tree
// and its rows, paths, descendants, favourites and the Archived group, the
// marks, parent choices, drop zones and verdicts, the actions menu, the
// project dialogs' choices and the delete confirmations. Projects travel
// as ids (the UI holds the records from its snapshot). A drop target is
// null (none), {"kind":"top"}, or {"kind":"project","id":…,"zone":"before"
// | "after" | "inside"}; a verdict is {"verdict":"none" | "invalid" |
// "noop"}, or {"verdict":"move","parentId":…,"beforeId":…}, the arguments
// of placeProject.
#include <array>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/api/geometry_call_args.h"
#include "engine/data/materializer.h"
#include "engine/notes/page_index.h"
#include "engine/shell/page_search.h"
#include "engine/shell/parent_choices.h"
#include "engine/shell/project_dialogs.h"
#include "engine/shell/project_drop.h"
#include "engine/shell/project_marks.h"
#include "engine/shell/project_menu.h"
#include "engine/shell/project_texts.h"
#include "engine/shell/project_tree.h"

namespace wrenfield::api {
namespace {

using json::Json;
using shell::ParentId;
using shell::ProjectForest;
using shell::ProjectIds;

// Answers questions about the project tree by reading JSON arguments, running one shell function
// and writing its result back as JSON. Calls that need the tree get a new ProjectForest from
// forestOf, built from the session's current state, so no forest is carried over from an earlier
// call. Two templates serve the calls that take no argument or just an id, while the others read
// their own arguments and stop at the first error. Calls on colours, marks and screen positions
// work from their arguments alone. The table kProjectTreeCalls ties it all to the call names.
ProjectForest forestOf(Session& session) { return ProjectForest(session.materializer().state(), session.platform()); }

// An empty optional becomes JSON null. The colour choices use this too, since they have the same
// shape of optional text.
Json nullableId(ParentId id) { return id ? Json(*id) : Json(); }

Json idsJson(const ProjectIds& ids) {
  Json out = Json::array();
  for (std::string_view id : ids) out.push(Json(id));
  return out;
}

// The tree travels as a flat list in which depth alone tells the nesting, so the order of the rows
// must be kept. The full tree and the folded one are both written here.
Json rowsJson(const shell::ProjectTree& tree) {
  Json rows = Json::array();
  for (const shell::TreeRow& row : tree) {
    Json out = Json::object();
    out.set("project", row.project);
    out.set("depth", Json(row.depth));
    out.set("hasChildren", row.hasChildren);
    rows.push(std::move(out));
  }
  return rows;
}

// An object of the named numbers, read in the order of `names`.
template <size_t N>
Result<std::array<double, N>> numbersOf(const Json& object, const std::string_view (&names)[N]) {
  // The array starts without values. That is sound because a failed read returns at once, so the
  // array leaves this function only when all N places are filled. N comes from the list of names,
  // which ties the size of the result to it.
  std::array<double, N> values;
  for (size_t i = 0; i < N; ++i) {
    Result<double> value = numberArgument(object, names[i]);
    if (!value.ok()) return value.error();
    values[i] = *value;
  }
  return values;
}

// Calls that ask only about the state.
template <Json (*Answer)(const ProjectForest&, Session&)>
Result<Json> callAboutTree(Session& session, const Json&) {
  // Answer is a template argument, so each use in the table becomes a plain function of its own
  // with the signature the table needs. The temporary forest lives until Answer has returned.
  return Answer(forestOf(session), session);
}

Json treeAnswer(const ProjectForest& forest, Session&) { return rowsJson(shell::projectTree(forest)); }
Json favoritesAnswer(const ProjectForest& forest, Session& session) {
  return idsJson(shell::favoriteProjects(forest, session.platform()));
}
Json archivedAnswer(const ProjectForest& forest, Session& session) {
  return idsJson(shell::archivedProjects(forest, session.platform()));
}

// Calls that ask about one project: {id}.
template <Result<Json> (*Answer)(const ProjectForest&, std::string_view id)>
Result<Json> callAboutProject(Session& session, const Json& args) {
  // Only the type of the id is checked here. What an id without a project means is left to the
  // Answer function, which is why it returns a Result and can fail.
  Result<std::string_view> id = stringArgument(args, "id");
  if (!id.ok()) return id.error();
  return Answer(forestOf(session), *id);
}

Result<Json> pathAnswer(const ProjectForest& forest, std::string_view id) {
  return idsJson(shell::projectPath(forest, id));
}
Result<Json> heightAnswer(const ProjectForest& forest, std::string_view id) {
  return Json(shell::subtreeHeight(forest, id));
}
// The choice may be empty, and then the reply is null.
Result<Json> moveStartAnswer(const ProjectForest& forest, std::string_view id) {
  return nullableId(shell::projectMoveStartChoice(forest, id));
}
// An Answer function receives the forest but not the session, so the page index is built here from
// the forest's state, whereas callPageSearchGroups takes the one the session offers. A failure
// becomes the error of the call.
Result<Json> deleteMessageAnswer(const ProjectForest& forest, std::string_view id) {
  Result<std::string> message = shell::deleteProjectMessage(forest, notes::PageIndex(forest.state()), id);
  if (!message.ok()) return message.error();
  return Json(std::move(message.value()));
}

// The groups go out as a list of {parentId, children} and not as an object keyed by parent,
// because parentId can be null and a JSON key must be a string.
Result<Json> callProjectChildren(Session& session, const Json& args) {
  Result<bool> includeArchived = boolArgument(args, "includeArchived");
  if (!includeArchived.ok()) return includeArchived.error();
  Json groups = Json::array();
  for (const shell::ProjectGroup& group : shell::projectChildren(forestOf(session), *includeArchived)) {
    Json out = Json::object();
    out.set("parentId", nullableId(group.parentId));
    out.set("children", idsJson(group.children));
    groups.push(std::move(out));
  }
  return groups;
}

Result<Json> callFlattenProjectTree(Session& session, const Json& args) {
  Result<std::vector<std::string_view>> folded = stringListArgument(args, "folded");
  if (!folded.ok()) return folded.error();
  // The set holds views of the strings read from the arguments, not copies, so it must not outlive
  // them. An id listed twice counts once.
  const std::unordered_set<std::string_view> foldedSet(folded->begin(), folded->end());
  // Folding works on the finished tree, so the rows come from projectTree first and are then
  // thinned out. The temporary forest and tree both last until rowsJson has written the rows.
  return rowsJson(shell::flattenProjectTree(shell::projectTree(forestOf(session)), foldedSet));
}

// The id is read first, so when both arguments are bad the error names the id.
Result<Json> callProjectDescendants(Session& session, const Json& args) {
  Result<std::string_view> id = stringArgument(args, "id");
  if (!id.ok()) return id.error();
  Result<bool> includeArchived = boolArgument(args, "includeArchived");
  if (!includeArchived.ok()) return includeArchived.error();
  return idsJson(shell::projectDescendants(forestOf(session), *id, *includeArchived));
}

// Null is accepted for moving and reaches parentChoices as an empty optional; leaving the argument
// out is an error.
Result<Json> callParentChoices(Session& session, const Json& args) {
  Result<std::optional<std::string_view>> moving = nullableStringArgument(args, "moving");
  if (!moving.ok()) return moving.error();
  Json choices = Json::array();
  for (const shell::ParentChoice& choice : shell::parentChoices(forestOf(session), *moving)) {
    Json out = Json::object();
    out.set("project", choice.project);
    out.set("depth", Json(choice.depth));
    out.set("disabled", choice.disabled);
    // The indent is worked out from the depth here, so the caller need not know the rule.
    out.set("indent", shell::choiceIndent(choice.depth));
    choices.push(std::move(out));
  }
  return choices;
}

// The id is not looked up in the state, so a mark can be asked for a project that is not there. A
// null color is accepted, but the argument must be present.
Result<Json> callProjectMark(Session&, const Json& args) {
  Result<std::optional<std::string_view>> color = nullableStringArgument(args, "color");
  if (!color.ok()) return color.error();
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const shell::ProjectMark mark = shell::projectMark(*color, *projectId);
  Json out = Json::object();
  out.set("light", mark.light);
  out.set("dark", mark.dark);
  out.set("derived", mark.derived);
  return out;
}

// One table serves both directions, from name to zone in targetArgument and from zone to name in
// zoneName, so the two cannot drift apart.
constexpr std::pair<std::string_view, shell::DropZone> kZones[] = {
    {"before", shell::DropZone::kBefore}, {"after", shell::DropZone::kAfter}, {"inside", shell::DropZone::kInside}};

// A zone that is not in the table gives an empty name.
std::string_view zoneName(shell::DropZone zone) {
  for (const auto& [name, value] : kZones) {
    if (value == zone) return name;
  }
  return "";
}

// There are three outcomes to keep apart: an error, success with an empty optional for null, and
// success with a target. Callers must test ok() first and may still find no target inside.
Result<std::optional<shell::DropTarget>> targetArgument(const Json& args) {
  Result<const Json*> target = argument(args, "target");
  if (!target.ok()) return target.error();
  if ((*target)->isNull()) return std::optional<shell::DropTarget>();
  constexpr std::string_view kShape =
      "\"target\" must be null, {\"kind\":\"top\"} or {\"kind\":\"project\",\"id\",\"zone\"}";
  if (!(*target)->isObject()) return fail(std::string(kShape));
  // From here on the fields are read from the target object, so an absent one is reported by its
  // own name, such as "zone", and not as a bad target.
  Result<std::string_view> kind = stringArgument(**target, "kind");
  if (!kind.ok()) return kind.error();
  // The top has no project id, so the empty id is what marks it; the zone is set to inside.
  if (*kind == "top") return std::optional(shell::DropTarget{std::nullopt, shell::DropZone::kInside});
  if (*kind != "project") return fail(std::string(kShape));
  Result<std::string_view> id = stringArgument(**target, "id");
  if (!id.ok()) return id.error();
  Result<std::string_view> zone = stringArgument(**target, "zone");
  if (!zone.ok()) return zone.error();
  for (const auto& [name, value] : kZones) {
    // The target takes the view of the id as read from the arguments, so it is meant for use while
    // those are alive.
    if (name == *zone) return std::optional(shell::DropTarget{*id, value});
  }
  return fail("\"zone\" must be \"before\", \"after\" or \"inside\"");
}

// In the order of DropVerdict::Kind.
constexpr std::string_view kVerdictNames[] = {"none", "invalid", "noop", "move"};

Result<Json> callDropVerdict(Session& session, const Json& args) {
  Result<std::string_view> moving = stringArgument(args, "moving");
  if (!moving.ok()) return moving.error();
  Result<std::optional<shell::DropTarget>> target = targetArgument(args);
  if (!target.ok()) return target.error();
  const shell::DropVerdict verdict = shell::dropVerdict(forestOf(session), *moving, *target);
  Json out = Json::object();
  // The kind is used directly as an index. Adding or reordering kinds without changing
  // kVerdictNames would give wrong names, or read past its end, without a compile error.
  out.set("verdict", kVerdictNames[static_cast<size_t>(verdict.kind)]);
  // Only a move carries the two ids, and either can be null in the reply. For the other verdicts
  // the keys are absent, so a reader should look at the verdict first.
  if (verdict.kind == shell::DropVerdict::Kind::kMove) {
    out.set("parentId", nullableId(verdict.parentId));
    out.set("beforeId", nullableId(verdict.beforeId));
  }
  return out;
}

Result<Json> callDropZone(Session&, const Json& args) {
  constexpr std::string_view kNames[] = {"pointerY", "rowTop", "rowHeight"};
  Result<std::array<double, 3>> values = numbersOf(args, kNames);
  if (!values.ok()) return values.error();
  // The indexes follow the order of kNames: pointer, row top, row height. All three are doubles,
  // so a changed order would still compile and give wrong zones.
  return Json(zoneName(shell::dropZone((*values)[0], (*values)[1], (*values)[2])));
}

Result<Json> callProjectMenu(Session& session, const Json& args) {
  Result<std::string_view> id = stringArgument(args, "id");
  if (!id.ok()) return id.error();
  Result<bool> archivedGroup = boolArgument(args, "archivedGroup");
  if (!archivedGroup.ok()) return archivedGroup.error();
  // The forest is kept in a variable because the project pointer found in it is used again for the
  // label, after the menu has been built.
  const ProjectForest forest = forestOf(session);
  const Json* project = forest.chains().find(*id);
  // The check comes before the menu is built, so an unknown id gives an error and not an empty
  // menu.
  if (!project) return fail("Unknown project: " + std::string(*id));
  Json groups = Json::array();
  for (const shell::MenuGroup& group : shell::projectMenu(forest, *id, *archivedGroup)) {
    // Items stay nested in their groups, so the reply keeps the divisions of the menu as a list of
    // lists.
    Json items = Json::array();
    for (const shell::MenuItem& item : group) {
      Json out = Json::object();
      out.set("action", shell::actionKey(item.action));
      out.set("label", item.label);
      out.set("dangerous", item.dangerous);
      items.push(std::move(out));
    }
    groups.push(std::move(items));
  }
  Json out = Json::object();
  const std::string* name = project->getString("name");
  // A project without a text name passes an empty string to menuLabel, which keeps a null pointer
  // from being dereferenced.
  out.set("label", shell::menuLabel(name ? std::string_view(*name) : std::string_view()));
  out.set("groups", std::move(groups));
  return out;
}

Result<Json> callPlaceMenu(Session&, const Json& args) {
  Result<const Json*> pointerArg = objectArgument(args, "pointer", true);
  if (!pointerArg.ok()) return pointerArg.error();
  // Stays empty when the pointer argument is null, and placeMenu then has only the button to go
  // by. The button is required in both cases.
  std::optional<shell::MenuPosition> pointer;
  if (!(*pointerArg)->isNull()) {
    constexpr std::string_view kPoint[] = {"top", "left"};
    Result<std::array<double, 2>> at = numbersOf(**pointerArg, kPoint);
    if (!at.ok()) return at.error();
    // The values are given by position, so kPoint must list top before left, the same order as the
    // fields of MenuPosition.
    pointer = shell::MenuPosition{(*at)[0], (*at)[1]};
  }
  Result<shell::Rect> button = rectArgument(args, "button");
  if (!button.ok()) return button.error();
  constexpr std::string_view kSizes[] = {"width", "height", "windowWidth", "windowHeight"};
  Result<std::array<double, 4>> sizes = numbersOf(args, kSizes);
  if (!sizes.ok()) return sizes.error();
  // The names are bound by position and must follow kSizes. Swapping, say, width and height in one
  // place only would go unnoticed by the compiler.
  const auto& [width, height, windowWidth, windowHeight] = *sizes;
  const shell::MenuPosition at = shell::placeMenu(pointer, *button, width, height, windowWidth, windowHeight);
  Json out = Json::object();
  out.set("top", at.top);
  out.set("left", at.left);
  return out;
}

Result<Json> callNewProjectPlace(Session& session, const Json& args) {
  Result<std::string_view> referenceId = stringArgument(args, "referenceId");
  if (!referenceId.ok()) return referenceId.error();
  Result<std::string_view> place = stringArgument(args, "place");
  if (!place.ok()) return place.error();
  // Checked before the conversion below, which would otherwise read any other word as "below".
  if (*place != "above" && *place != "below") return fail("\"place\" must be \"above\" or \"below\"");
  Result<bool> preset = boolArgument(args, "parentLeftAsPreset");
  if (!preset.ok()) return preset.error();
  const shell::AddPlace where = *place == "above" ? shell::AddPlace::kAbove : shell::AddPlace::kBelow;
  const std::optional<shell::NewProjectPlace> placed =
      shell::newProjectPlace(forestOf(session), *referenceId, where, *preset);
  // Two replies look alike but differ: null means there is no place at all, while
  // {"beforeId":null} means there is a place with no project to go before.
  if (!placed) return Json();
  Json out = Json::object();
  out.set("beforeId", nullableId(placed->beforeId));
  return out;
}

Result<Json> callColourChoices(Session&, const Json& args) {
  Result<bool> editing = boolArgument(args, "editing");
  if (!editing.ok()) return editing.error();
  // The outer optional tells whether a project is being edited, the inner one whether that project
  // has a colour. For example, editing true with color null gives a filled outer and an empty
  // inner optional.
  std::optional<std::optional<std::string_view>> edited;
  // The color is read only in this case, so with editing false its value plays no part and is not
  // checked.
  if (*editing) {
    Result<std::optional<std::string_view>> color = nullableStringArgument(args, "color");
    if (!color.ok()) return color.error();
    edited = *color;
  }
  Json choices = Json::array();
  for (const std::optional<std::string_view>& choice : shell::colourChoices(edited)) choices.push(nullableId(choice));
  return choices;
}

Result<Json> callPlaceColourList(Session&, const Json& args) {
  constexpr std::string_view kNames[] = {"buttonTop", "buttonBottom", "windowHeight"};
  Result<std::array<double, 3>> values = numbersOf(args, kNames);
  if (!values.ok()) return values.error();
  // The order top, bottom, window height comes from kNames and has to match the parameters of
  // placeColourList.
  const shell::ColourListPlacement placed = shell::placeColourList((*values)[0], (*values)[1], (*values)[2]);
  Json out = Json::object();
  out.set("above", placed.above);
  out.set("maxHeight", placed.maxHeight);
  return out;
}

// Sections need no tree, so this goes straight to the state without building a forest. A failed
// lookup of the message is passed on as the error of the call.
Result<Json> callDeleteSectionMessage(Session& session, const Json& args) {
  Result<std::string_view> sectionId = stringArgument(args, "sectionId");
  if (!sectionId.ok()) return sectionId.error();
  Result<std::string> message = shell::deleteSectionMessage(session.materializer().state(), *sectionId);
  if (!message.ok()) return message.error();
  return Json(std::move(message.value()));
}

// These lists repeat the names that the functions above read, and nothing but care keeps the two
// in step.
constexpr std::string_view kIdArgs[] = {"id"};
constexpr std::string_view kIncludeArchivedArgs[] = {"includeArchived"};
constexpr std::string_view kFoldedArgs[] = {"folded"};
constexpr std::string_view kDescendantsArgs[] = {"id", "includeArchived"};
constexpr std::string_view kMovingArgs[] = {"moving"};
constexpr std::string_view kMarkArgs[] = {"color", "projectId"};
constexpr std::string_view kDropVerdictArgs[] = {"moving", "target"};
// The page-link dialog's search: [{key, label, rows: [{pageId, title, icon, depth}]}].
Result<Json> callPageSearchGroups(Session& session, const Json& args) {
  Result<std::string_view> query = stringArgument(args, "query");
  if (!query.ok()) return query.error();
  // The forest has a name here so that it is still alive while the loop below reads the groups and
  // rows made from it.
  const ProjectForest forest = forestOf(session);
  Json groups = Json::array();
  for (const shell::PageSearchGroup& group : shell::pageSearchGroups(forest, session.pageIndex(), *query)) {
    Json rows = Json::array();
    for (const shell::PageSearchRow& row : group.rows) {
      Json out = Json::object();
      out.set("pageId", row.pageId);
      out.set("title", row.title);
      // The icon can be absent, and the key is then sent as null, so a row has the same four keys
      // in both cases.
      out.set("icon", row.icon ? *row.icon : Json());
      out.set("depth", Json(static_cast<double>(row.depth)));
      rows.push(std::move(out));
    }
    Json out = Json::object();
    out.set("key", group.key);
    out.set("label", group.label);
    out.set("rows", std::move(rows));
    groups.push(std::move(out));
  }
  return groups;
}

constexpr std::string_view kDropZoneArgs[] = {"pointerY", "rowTop", "rowHeight"};
constexpr std::string_view kMenuArgs[] = {"id", "archivedGroup"};
constexpr std::string_view kPlaceMenuArgs[] = {"pointer", "button", "width", "height", "windowWidth", "windowHeight"};
constexpr std::string_view kNewPlaceArgs[] = {"referenceId", "place", "parentLeftAsPreset"};
// The list names color although callColourChoices reads it only when editing is true.
constexpr std::string_view kColourChoicesArgs[] = {"editing", "color"};
constexpr std::string_view kColourListArgs[] = {"buttonTop", "buttonBottom", "windowHeight"};
constexpr std::string_view kSectionArgs[] = {"sectionId"};
constexpr std::string_view kQueryArgs[] = {"query"};

// Names on the left are what callers use, and some differ from the function behind them, as with
// placeProjectMenu and callPlaceMenu. Entries with a template name the Answer function in angle
// brackets; a new call about a single id needs just such a function and a row here.
constexpr CallSpec kProjectTreeCalls[] = {
    {"projectChildren", kIncludeArchivedArgs, callProjectChildren},
    {"projectTree", {}, callAboutTree<treeAnswer>},
    {"flattenProjectTree", kFoldedArgs, callFlattenProjectTree},
    {"projectPath", kIdArgs, callAboutProject<pathAnswer>},
    {"projectDescendants", kDescendantsArgs, callProjectDescendants},
    {"subtreeHeight", kIdArgs, callAboutProject<heightAnswer>},
    {"favoriteProjects", {}, callAboutTree<favoritesAnswer>},
    {"archivedProjects", {}, callAboutTree<archivedAnswer>},
    {"parentChoices", kMovingArgs, callParentChoices},
    {"projectMoveStartChoice", kIdArgs, callAboutProject<moveStartAnswer>},
    {"projectMark", kMarkArgs, callProjectMark},
    {"dropZone", kDropZoneArgs, callDropZone},
    {"dropVerdict", kDropVerdictArgs, callDropVerdict},
    {"projectMenu", kMenuArgs, callProjectMenu},
    {"placeProjectMenu", kPlaceMenuArgs, callPlaceMenu},
    {"newProjectPlace", kNewPlaceArgs, callNewProjectPlace},
    {"colourChoices", kColourChoicesArgs, callColourChoices},
    {"placeColourList", kColourListArgs, callPlaceColourList},
    {"deleteProjectMessage", kIdArgs, callAboutProject<deleteMessageAnswer>},
    {"deleteSectionMessage", kSectionArgs, callDeleteSectionMessage},
    {"pageSearchGroups", kQueryArgs, callPageSearchGroups},
};

}  // namespace

// The span refers to the static table, so callers may keep it without copying.
std::span<const CallSpec> projectTreeCalls() { return kProjectTreeCalls; }

}  // namespace wrenfield::api
