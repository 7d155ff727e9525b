// engine/api/calls_notes.cc
//
// The page tree, page links and the URL finder as calls over the session's
// current state. A place is a project id, or null for "Pages"; pages and
// projects travel as ids (the UI holds the records from its snapshot).
// Trees are lists of rows in pre-order, each with its depth.
#include <string>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/materializer.h"
#include "engine/notes/link_changes.h"
#include "engine/notes/link_finder.h"
#include "engine/notes/link_target.h"
#include "engine/notes/page_index.h"
#include "engine/notes/page_link_url.h"
#include "engine/notes/page_texts.h"
#include "engine/notes/page_tree.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::api {
namespace {

using json::Json;
using notes::PageIndex;
using notes::Place;

// Reads the id by field name, so page and project records both go through here.
Json idOf(const Json& record) { return Json(schedule::textField(record, "id")); }

// Keeps the order and any duplicates of the list, and gives [] for an empty one. The pointers are
// dereferenced unchecked, so none may be null.
Json idsJson(const std::vector<const Json*>& records) {
  Json ids = Json::array();
  for (const Json* record : records) ids.push(idOf(*record));
  return ids;
}

Json textsJson(const std::vector<std::string_view>& texts) {
  Json out = Json::array();
  for (std::string_view text : texts) out.push(Json(text));
  return out;
}

// Tests whether a text is present, not whether it has characters: an empty text stays "", and only
// an absent one becomes null.
Json nullableText(std::optional<std::string_view> text) { return text ? Json(*text) : Json(); }

// The rows are flat; their order and depth alone carry the nesting, so they must be written in the
// order given. Whole and flattened trees both pass through here and so share one row shape.
Json treeJson(const notes::PageTree& tree) {
  Json rows = Json::array();
  for (const notes::TreeRow& row : tree) {
    Json out = Json::object();
    out.set("page", idOf(*row.page));
    out.set("depth", Json(row.depth));
    out.set("linked", row.linked);
    out.set("home", nullableText(row.home));
    out.set("hasChildren", row.hasChildren);
    rows.push(std::move(out));
  }
  return rows;
}

// Calls that ask about one page: {pageId}, answered from a fresh index.
template <Json (*Answer)(const PageIndex&, std::string_view pageId, Session&)>
Result<Json> callAboutPage(Session& session, const Json& args) {
  // Refuses a bad pageId before the index is asked for, so the answer functions can count on
  // having a text, though not on the page existing.
  Result<std::string_view> pageId = stringArgument(args, "pageId");
  if (!pageId.ok()) return pageId.error();
  // Answer is a template argument, so each instantiation is a plain function that the call table
  // can point to. It returns Json rather than a Result, so it has no way to refuse a page.
  return Answer(session.pageIndex(), *pageId, session);
}

// And the two that can refuse a page that is not live.
template <Result<Json> (*Answer)(const PageIndex&, std::string_view pageId)>
Result<Json> callAboutLivePage(Session& session, const Json& args) {
  Result<std::string_view> pageId = stringArgument(args, "pageId");
  if (!pageId.ok()) return pageId.error();
  // Answer's own Result is handed on unchanged, so its refusal becomes the error of the call.
  return Answer(session.pageIndex(), *pageId);
}

// The unnamed Session& is there to fit callAboutPage's template parameter. Only linkProjectsAnswer
// and pagePlaceAnswer use it, to reach the platform.
Json pagePathAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return idsJson(notes::pagePath(index, pageId));
}
Json pageChildrenAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return idsJson(index.childrenOf(pageId));
}
Json pageHeightAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return Json(notes::pageHeight(index, pageId));
}
Json pageDescendantsAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return idsJson(notes::pageDescendants(index, pageId));
}
Json linkProjectsAnswer(const PageIndex& index, std::string_view pageId, Session& session) {
  return idsJson(notes::linkProjects(index, pageId, session.platform()));
}
Json canAddSubPageAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return Json(notes::canAddSubPage(index, pageId));
}
Json isPageLiveAnswer(const PageIndex& index, std::string_view pageId, Session&) { return Json(index.isLive(pageId)); }
// Disabled targets are listed too, marked by their flag, so a caller must check "disabled" before
// offering a row as a choice.
Json moveTargetsAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  Json targets = Json::array();
  for (const notes::MoveTarget& target : notes::moveTargets(index, pageId)) {
    Json out = Json::object();
    out.set("page", idOf(*target.page));
    out.set("depth", Json(target.depth));
    out.set("disabled", target.disabled);
    targets.push(std::move(out));
  }
  return targets;
}
Json moveStartChoiceAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  return nullableText(notes::moveStartChoice(index, pageId));
}
Json breadcrumbPathAnswer(const PageIndex& index, std::string_view pageId, Session&) {
  Json crumbs = Json::array();
  for (const notes::Crumb& crumb : notes::breadcrumbPath(index, pageId)) {
    Json out = Json::object();
    out.set("label", crumb.label);
    using Target = notes::Crumb::Target;
    // Anything that is neither a project nor a page is written as "none", so a new Target value
    // would end up there unless it is added here.
    out.set("kind", crumb.target == Target::kProject ? "project" : crumb.target == Target::kPage ? "page" : "none");
    // A crumb that leads nowhere still has an "id" member, set to null, so all crumbs have the
    // same three members.
    out.set("id", crumb.target == Target::kNone ? Json() : Json(crumb.id));
    crumbs.push(std::move(out));
  }
  return crumbs;
}
// Gathers in one answer what describes where a page stands. "home" may be null, while "links" is a
// list and is [] when there are no links.
Json pagePlaceAnswer(const PageIndex& index, std::string_view pageId, Session& session) {
  const notes::PagePlace place = notes::pagePlace(index, pageId, session.platform());
  Json out = Json::object();
  out.set("home", nullableText(place.home));
  out.set("links", idsJson(place.links));
  out.set("rootId", Json(place.rootId));
  out.set("editable", place.editable);
  return out;
}

Result<Json> deletePageMessageAnswer(const PageIndex& index, std::string_view pageId) {
  Result<std::string> message = notes::deletePageMessage(index, pageId);
  if (!message.ok()) return message.error();
  return Json(*message);
}
// Has three outcomes: an error when the note is refused, null when there is nothing to note, and
// otherwise the text.
Result<Json> moveHomeNoteAnswer(const PageIndex& index, std::string_view pageId) {
  Result<std::optional<std::string>> note = notes::moveHomeNote(index, pageId);
  if (!note.ok()) return note.error();
  // The first star opens the Result and the second the optional. The condition tests the optional,
  // so an empty note would still be answered as "".
  return *note ? Json(**note) : Json();
}

// Groups go out as a list of {parentId, children} rather than an object keyed by id, which keeps
// their order explicit. With root a and one group holding b and c under a, the answer is
// {"roots":["a"],"groups":[{"parentId":"a","children":["b","c"]}]}.
Result<Json> callChildrenMapOfPlace(Session& session, const Json& args) {
  // Null is a real value here, the place "Pages", so it must not be treated as a missing argument.
  Result<Place> place = nullableStringArgument(args, "place");
  if (!place.ok()) return place.error();
  const notes::ChildrenMap map = notes::childrenMapOfPlace(session.pageIndex(), *place);
  Json groups = Json::array();
  for (const notes::PageGroup& group : map.groups) {
    Json out = Json::object();
    out.set("parentId", Json(group.parentId));
    out.set("children", idsJson(group.children));
    groups.push(std::move(out));
  }
  Json out = Json::object();
  out.set("roots", idsJson(map.roots));
  out.set("groups", std::move(groups));
  return out;
}

Result<Json> callTreeOfPlace(Session& session, const Json& args) {
  Result<Place> place = nullableStringArgument(args, "place");
  if (!place.ok()) return place.error();
  return treeJson(notes::treeOfPlace(session.pageIndex(), *place));
}

Result<Json> callFlattenTree(Session& session, const Json& args) {
  Result<Place> place = nullableStringArgument(args, "place");
  if (!place.ok()) return place.error();
  // Both arguments are read before the tree is built, so a bad list costs no tree work.
  Result<std::vector<std::string_view>> collapsed = stringListArgument(args, "collapsed");
  if (!collapsed.ok()) return collapsed.error();
  const notes::PageTree tree = notes::treeOfPlace(session.pageIndex(), *place);
  // Starts from the same tree that treeOfPlace answers and passes the collapsed ids as an IdSet.
  // The set is built from the argument on each call; the session remembers nothing about what is
  // collapsed.
  return treeJson(notes::flattenTree(tree, schedule::IdSet(collapsed->begin(), collapsed->end())));
}

Result<Json> callExpandTo(Session& session, const Json& args) {
  Result<std::string_view> pageId = stringArgument(args, "pageId");
  if (!pageId.ok()) return pageId.error();
  Result<std::vector<std::string_view>> collapsed = stringListArgument(args, "collapsed");
  if (!collapsed.ok()) return collapsed.error();
  // Here the collapsed ids go in as the list they arrived as, not as a set, and a list of texts
  // comes back.
  return textsJson(notes::expandTo(session.pageIndex(), *pageId, *collapsed));
}

Result<Json> callPlaceOfParent(Session& session, const Json& args) {
  Result<std::optional<std::string_view>> parentId = nullableStringArgument(args, "parentId");
  if (!parentId.ok()) return parentId.error();
  Result<Place> fallback = nullableStringArgument(args, "fallback");
  if (!fallback.ok()) return fallback.error();
  // The answer is a place, so null stands for "Pages" and does not mean that nothing was found.
  return nullableText(notes::placeOfParent(session.pageIndex(), *parentId, *fallback));
}

// The caller supplies both the page asked for and the last page, and either may be null. A null
// answer means that no page is selected.
Result<Json> callSelectedPage(Session& session, const Json& args) {
  Result<Place> place = nullableStringArgument(args, "place");
  if (!place.ok()) return place.error();
  Result<std::optional<std::string_view>> asked = nullableStringArgument(args, "asked");
  if (!asked.ok()) return asked.error();
  Result<std::optional<std::string_view>> lastPage = nullableStringArgument(args, "lastPage");
  if (!lastPage.ok()) return lastPage.error();
  // asked and lastPage have the same type, so swapping them would still compile; their order here
  // has to follow selectedPage's parameters.
  return nullableText(notes::selectedPage(session.pageIndex(), *place, *asked, *lastPage));
}

// Works from its arguments alone: the session is unnamed and unused, so the caller must send the
// full lists each time.
Result<Json> callLinkChanges(Session&, const Json& args) {
  Result<std::vector<std::string_view>> listed = stringListArgument(args, "listed");
  if (!listed.ok()) return listed.error();
  Result<std::optional<std::string_view>> home = nullableStringArgument(args, "home");
  if (!home.ok()) return home.error();
  Result<std::vector<std::string_view>> starting = stringListArgument(args, "starting");
  if (!starting.ok()) return starting.error();
  Result<std::vector<std::string_view>> checked = stringListArgument(args, "checked");
  if (!checked.ok()) return checked.error();
  // listed, starting and checked are all lists of the same type, so the compiler would not notice
  // two of them changing places.
  const notes::LinkChanges changes = notes::linkChanges(*listed, *home, *starting, *checked);
  Json out = Json::object();
  out.set("link", textsJson(changes.link));
  out.set("unlink", textsJson(changes.unlink));
  return out;
}

Result<Json> callDisplayTitle(Session&, const Json& args) {
  Result<std::string_view> title = stringArgument(args, "title");
  if (!title.ok()) return title.error();
  return Json(notes::displayTitle(*title));
}

Result<Json> callMakeLink(Session&, const Json& args) {
  Result<std::string_view> pageId = stringArgument(args, "pageId");
  if (!pageId.ok()) return pageId.error();
  // Making a link can fail for a given id, unlike displayTitle, so the error is passed on before
  // the text is read.
  Result<std::string> link = notes::makeLink(*pageId);
  if (!link.ok()) return link.error();
  return Json(*link);
}

// Any value: only a page link URL has an id.
Result<Json> callParseLink(Session&, const Json& args) {
  // Read with argument rather than stringArgument, so a value of another type is not an error; an
  // absent "text" still is.
  Result<const Json*> text = argument(args, "text");
  if (!text.ok()) return text.error();
  // The number 7 and a text that is no page link both answer null, so a caller can't tell the two
  // apart.
  return (*text)->isString() ? nullableText(notes::parseLink((*text)->asString())) : Json();
}

// Passes the raw JSON value on without checking its type, so a href that is not a string is left
// to classifyTarget to judge.
Result<Json> callClassifyTarget(Session& session, const Json& args) {
  Result<const Json*> href = argument(args, "href");
  if (!href.ok()) return href.error();
  const PageIndex& index = session.pageIndex();
  const notes::LinkTarget target =
      notes::classifyTarget(**href, [&](std::string_view pageId) { return index.isLive(pageId); });
  Json out = Json::object();
  out.set("kind", Json(notes::linkTargetKindName(target.kind)));
  // target.value means different things by kind, so it is written as "pageId" or as "url". For the
  // remaining kinds only "kind" is sent.
  if (target.kind == notes::LinkTarget::Kind::kPage) out.set("pageId", target.value);
  if (target.kind == notes::LinkTarget::Kind::kExternal) out.set("url", target.value);
  return out;
}

// Insists on a string, where classifyTarget takes any value, and needs no session, so it can't
// tell whether a linked page is live.
Result<Json> callAcceptLinkTarget(Session&, const Json& args) {
  Result<std::string_view> href = stringArgument(args, "href");
  if (!href.ok()) return href.error();
  return Json(notes::acceptLinkTarget(*href));
}

// Any value: a text that is not a string has no pieces.
Result<Json> callFindLinksInText(Session&, const Json& args) {
  Result<const Json*> text = argument(args, "text");
  if (!text.ok()) return text.error();
  Json pieces = Json::array();
  // Answers the still empty list, so the caller can loop over the result without a special case.
  if (!(*text)->isString()) return pieces;
  for (const notes::LinkPiece& piece : notes::findLinksInText((*text)->asString())) {
    Json out = Json::object();
    using Kind = notes::LinkPiece::Kind;
    out.set("kind", piece.kind == Kind::kText ? "text" : piece.kind == Kind::kUrl ? "url" : "page");
    out.set("text", piece.text);
    // Only links carry a target, named by kind. A plain piece "see " is written as
    // {"kind":"text","text":"see "}, a URL piece adds "href" and a page piece adds "pageId".
    if (piece.kind == Kind::kUrl) out.set("href", piece.target);
    if (piece.kind == Kind::kPage) out.set("pageId", piece.target);
    pieces.push(std::move(out));
  }
  return pieces;
}

// These arrays name the arguments under the same names, and in the same order, as the functions
// read them; a change to one side has to be made on the other.
constexpr std::string_view kPageArgs[] = {"pageId"};
constexpr std::string_view kPlaceArgs[] = {"place"};
constexpr std::string_view kFlattenArgs[] = {"place", "collapsed"};
constexpr std::string_view kExpandArgs[] = {"pageId", "collapsed"};
constexpr std::string_view kPlaceOfParentArgs[] = {"parentId", "fallback"};
constexpr std::string_view kSelectedPageArgs[] = {"place", "asked", "lastPage"};
constexpr std::string_view kLinkChangesArgs[] = {"listed", "home", "starting", "checked"};
constexpr std::string_view kTitleArgs[] = {"title"};
constexpr std::string_view kTextArgs[] = {"text"};
constexpr std::string_view kHrefArgs[] = {"href"};

// The quoted names are what callers use, so renaming one breaks them even though the C++ still
// builds. makeLink shares kPageArgs but has its own function, because it needs no index and can
// fail.
constexpr CallSpec kNotesCalls[] = {
    {"childrenMapOfPlace", kPlaceArgs, callChildrenMapOfPlace},
    {"treeOfPlace", kPlaceArgs, callTreeOfPlace},
    {"flattenTree", kFlattenArgs, callFlattenTree},
    {"pagePath", kPageArgs, callAboutPage<pagePathAnswer>},
    {"pageChildren", kPageArgs, callAboutPage<pageChildrenAnswer>},
    {"pageHeight", kPageArgs, callAboutPage<pageHeightAnswer>},
    {"pageDescendants", kPageArgs, callAboutPage<pageDescendantsAnswer>},
    {"linkProjects", kPageArgs, callAboutPage<linkProjectsAnswer>},
    {"canAddSubPage", kPageArgs, callAboutPage<canAddSubPageAnswer>},
    {"isPageLive", kPageArgs, callAboutPage<isPageLiveAnswer>},
    {"moveTargets", kPageArgs, callAboutPage<moveTargetsAnswer>},
    {"moveStartChoice", kPageArgs, callAboutPage<moveStartChoiceAnswer>},
    {"breadcrumbPath", kPageArgs, callAboutPage<breadcrumbPathAnswer>},
    {"pagePlace", kPageArgs, callAboutPage<pagePlaceAnswer>},
    {"deletePageMessage", kPageArgs, callAboutLivePage<deletePageMessageAnswer>},
    {"moveHomeNote", kPageArgs, callAboutLivePage<moveHomeNoteAnswer>},
    {"expandTo", kExpandArgs, callExpandTo},
    {"placeOfParent", kPlaceOfParentArgs, callPlaceOfParent},
    {"selectedPage", kSelectedPageArgs, callSelectedPage},
    {"linkChanges", kLinkChangesArgs, callLinkChanges},
    {"displayTitle", kTitleArgs, callDisplayTitle},
    {"makeLink", kPageArgs, callMakeLink},
    {"parseLink", kTextArgs, callParseLink},
    {"classifyTarget", kHrefArgs, callClassifyTarget},
    {"acceptLinkTarget", kHrefArgs, callAcceptLinkTarget},
    {"findLinksInText", kTextArgs, callFindLinksInText},
};

}  // namespace

// The table has static storage, so the returned span stays valid for as long as the program runs.
std::span<const CallSpec> notesCalls() { return kNotesCalls; }

}  // namespace wrenfield::api
