// engine/api/calls_store.cc
//
// The store as calls: store.open and store.load set up the session's state
// and clock (store.load answers {"skippedRows": N, "records": <every
// record>}, as a load of the log's text does; changes given as values are
// never skipped rows, so N is 0), store.state and store.pageContent read
// it, and each store.<operation> runs one operation against the current
// state. An operation that succeeds has its changes folded into the session
// at once and answers {"changes": [...], "result": <new id or null>,
// "records": <the records those changes rebuilt, as materializer.add
// reports them>}; one that fails answers its message and changes nothing.
// The UI appends the same changes to the change log.
//
// Arguments go by the operations' parameter names. Those an operation may
// go without can be left out; "or null" ones take null. A value whose rule
// belongs to the store (a priority, a due, a description) is handed on as
// it came, so that the store's own message answers it.
#include "engine/api/calls_store.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/hlc.h"
#include "engine/data/materializer.h"
#include "engine/data/store/order_placement.h"
#include "engine/data/store/page_operations.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/section_operations.h"
#include "engine/data/store/task_operations.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::api {
namespace {

using json::Json;
using store::NullableId;

// Reads the arguments of one call, keeping the first fault: after a fault
// each reader answers a harmless stand-in, so that a call reads all its
// arguments and then checks fault() once.
class ArgReader {
 public:
  // Keeps a reference to the arguments, so they must outlive the reader. The handlers below use it
  // as a local variable, within the life of their args parameter.
  explicit ArgReader(const Json& args) : args_(args) {}

  // A reader made by object() looks at its parent's fault, so asking either of the two gives the
  // same answer.
  const std::optional<Error>& fault() const { return parent_ ? parent_->fault_ : fault_; }

  // Required, any value.
  Json value(std::string_view name) {
    const Json* value = find(name, Presence::kRequired);
    return value ? *value : Json();
  }
  // Left out: not given.
  std::optional<Json> optionalValue(std::string_view name) {
    // A null that was sent comes back as a Json null, while an argument left out comes back as
    // nullopt. The operation can therefore tell {"due":null} from {}.
    const Json* value = find(name, Presence::kOptional);
    return value ? std::optional<Json>(*value) : std::nullopt;
  }
  // Required, a string.
  std::string text(std::string_view name) {
    const Json* value = find(name, Presence::kRequired);
    return value ? textOf(*value, name) : std::string();
  }
  // A string; left out: not given.
  std::optional<std::string> optionalText(std::string_view name) {
    const Json* value = find(name, Presence::kOptional);
    return value ? std::optional<std::string>(textOf(*value, name)) : std::nullopt;
  }
  // Required, null or a string.
  NullableId nullableText(std::string_view name) {
    const Json* value = find(name, Presence::kRequired);
    return value ? nullableTextOf(*value, name) : NullableId();
  }
  // Null or a string; left out: null.
  NullableId nullTextByDefault(std::string_view name) {
    // Absent and null come out the same here. Use optionalNullableText where the operation has to
    // tell them apart.
    const Json* value = find(name, Presence::kOptional);
    return value ? nullableTextOf(*value, name) : NullableId();
  }
  // Null or a string; left out: not given.
  std::optional<NullableId> optionalNullableText(std::string_view name) {
    const Json* value = find(name, Presence::kOptional);
    // Three outcomes: left out gives nullopt, null gives an optional holding a null id, and a
    // string gives an optional holding that string. So {} and {"icon":null} reach the operation as
    // different requests.
    return value ? std::optional<NullableId>(nullableTextOf(*value, name)) : std::nullopt;
  }
  // Required, true or false.
  bool flag(std::string_view name) {
    const Json* value = find(name, Presence::kRequired);
    if (value && !value->isBool()) wrong(name, "true or false");
    // Nothing is converted: 1 or "true" records a fault and reads as false, as does a missing
    // flag.
    return value && value->isBool() && value->asBool();
  }
  // Required, an object, whose members are read by the reader answered
  // (which records its faults here).
  ArgReader object(std::string_view name) {
    // Static because the reader returned keeps a reference to it; a local object would be gone by
    // the time its members are read.
    static const Json kEmpty = Json::object();
    const Json* value = find(name, Presence::kRequired);
    if (value && !value->isObject()) wrong(name, "an object");
    // After a fault the members are read from the empty object. Whatever they then report as
    // missing is dropped, since the earlier fault is already recorded.
    return ArgReader(value && value->isObject() ? *value : kEmpty, *this);
  }

 private:
  enum class Presence { kRequired, kOptional };

  // Private, so that a reader with a parent comes from object() alone. The parent must stay in
  // place while this reader is used, because its address is kept.
  ArgReader(const Json& args, ArgReader& parent) : args_(args), parent_(&parent) {}

  const Json* find(std::string_view name, Presence presence) {
    const Json* value = args_.find(name);
    if (!value && presence == Presence::kRequired) record(fail("missing argument " + quotedName(name)));
    return value;
  }
  std::string textOf(const Json& value, std::string_view name) {
    if (value.isString()) return value.asString();
    wrong(name, "a string");
    return std::string();
  }
  NullableId nullableTextOf(const Json& value, std::string_view name) {
    if (value.isString()) return value.asString();
    // Null is an accepted value and passes silently; a number, say, records a fault and then
    // yields the same null id.
    if (!value.isNull()) wrong(name, "null or a string");
    return NullableId();
  }
  void wrong(std::string_view name, std::string_view what) {
    record(fail(quotedName(name) + " must be " + std::string(what)));
  }
  void record(Error error) {
    std::optional<Error>& fault = parent_ ? parent_->fault_ : fault_;
    // The first fault wins. For store.addTask with {} the message is about "title", the first
    // argument read, and the later misses are dropped. The order in which a handler reads its
    // arguments thus decides which message the caller sees.
    if (!fault) fault = std::move(error);
  }

  // Not a copy: this refers to the call's arguments, to one member object of them, or to the
  // static empty object.
  const Json& args_;
  ArgReader* parent_ = nullptr;
  std::optional<Error> fault_;
};

// The records a fold rebuilt, in the report materializer.add answers.
Json rebuiltRecords(Session& session) {
  // changedRecordsAnswer gives its report as text, so it is parsed again and the part under "ok"
  // taken out. A report that doesn't parse or has no "ok" yields an empty object instead of
  // failing a call whose changes are already folded in. Call this after the fold, as it describes
  // what the fold rebuilt.
  Result<Json> answer = json::parseJson(changedRecordsAnswer(session));
  const Json* records = answer.ok() ? answer->find("ok") : nullptr;
  return records ? *records : Json::object();
}

// Runs `operation` on the session's state; on success folds its changes in.
template <typename Operation>
Result<Json> applied(Session& session, Operation&& operation) {
  // This refers to the session's own state, not to a snapshot. The operation gets it as const and
  // has finished before addParsed changes it.
  const data::State& state = session.materializer().state();
  const store::OperationContext context{session.clock(), session.platform()};
  Result<store::OperationOutcome> outcome = operation(state, context);
  // Leaving here, before the fold, is what keeps the state unchanged when an operation is refused.
  if (!outcome.ok()) return outcome.error();
  // The same Json is folded in and then answered, so the caller receives the very changes that the
  // session applied.
  Json changes = store::toJson(outcome->changes);
  if (Result<void> folded = session.materializer().addParsed(changes); !folded.ok()) return folded.error();
  Json answer = Json::object();
  // Moved only after addParsed has read it; swapping these steps would fold in a moved-from value.
  answer.set("changes", std::move(changes));
  // Null stands for an operation that reports no new id.
  answer.set("result", outcome->result ? Json(*outcome->result) : Json());
  answer.set("records", rebuiltRecords(session));
  return answer;
}

using State = data::State;
using Context = store::OperationContext;

Result<Json> callAddTask(Session& session, const Json& args) {
  ArgReader in(args);
  // Braces make the arguments be evaluated from left to right, which fixes the fault that is
  // reported first. With parentheses that order would be left open. The order must also match the
  // members of NewTask.
  const store::NewTask task{in.text("title"),
                            in.nullableText("projectId"),
                            in.value("priority"),
                            in.value("due"),
                            in.nullTextByDefault("sectionId"),
                            in.optionalValue("description")};
  if (in.fault()) return *in.fault();
  // Capturing by reference is enough, because applied runs the lambda before it returns and keeps
  // no hold on it.
  return applied(session, [&](const State& s, const Context& c) { return store::addTask(s, c, task); });
}

Result<Json> callCompleteTask(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string taskId = in.text("taskId");
  // Checked here for being a string and no more; whether it is a date isn't looked at in this
  // handler.
  const std::string today = in.text("today");
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return store::completeTask(s, c, taskId, today); });
}

Result<Json> callEditTask(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string taskId = in.text("taskId");
  // Faults found inside the patch are recorded in `in`, so the single check below covers both
  // readers.
  ArgReader patch = in.object("patch");
  // Each member is optional, and absence is passed on as such: {"title":"x"} hands on a title and
  // leaves the other five as not given. projectId and sectionId may also be null, which is a value
  // of its own.
  store::TaskPatch fields{patch.optionalText("title"),
                          patch.optionalNullableText("projectId"),
                          patch.optionalNullableText("sectionId"),
                          patch.optionalValue("priority"),
                          patch.optionalValue("due"),
                          patch.optionalValue("description")};
  if (in.fault()) return *in.fault();
  return applied(session,
                 [&](const State& s, const Context& c) { return store::editTask(s, c, taskId, std::move(fields)); });
}

// The calls that take one id and nothing else.
template <Result<store::OperationOutcome> (*operation)(const State&, const Context&, std::string_view)>
Result<Json> callOnId(std::string_view idName, Session& session, const Json& args) {
  // The operation is a template argument, so each use gets its own function with the same reading
  // and checking. The id is held in a local string because the operation receives it as a view.
  ArgReader in(args);
  const std::string id = in.text(idName);
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return operation(s, c, id); });
}

// The table needs functions that take the session and the arguments alone, so small wrappers like
// this one supply the argument name. That name also appears in the error, as in: missing argument
// "taskId".
Result<Json> callUncompleteTask(Session& session, const Json& args) {
  return callOnId<store::uncompleteTask>("taskId", session, args);
}
Result<Json> callDeleteTask(Session& session, const Json& args) {
  return callOnId<store::deleteTask>("taskId", session, args);
}
Result<Json> callDeleteProject(Session& session, const Json& args) {
  return callOnId<store::deleteProject>("projectId", session, args);
}
Result<Json> callDeleteSection(Session& session, const Json& args) {
  return callOnId<store::deleteSection>("sectionId", session, args);
}
Result<Json> callDeletePage(Session& session, const Json& args) {
  return callOnId<store::deletePage>("pageId", session, args);
}

Result<Json> callAddProject(Session& session, const Json& args) {
  ArgReader in(args);
  // beforeId has three states here: left out, null or an id. parentId has two, as leaving it out
  // means null.
  const store::NewProject project{in.text("name"), in.nullTextByDefault("parentId"), in.optionalValue("color"),
                                  in.optionalText("description"), in.optionalNullableText("beforeId")};
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return store::addProject(s, c, project); });
}

Result<Json> callUpdateProject(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string projectId = in.text("projectId");
  // Name and description must be strings when given, while a colour of any kind is handed on for
  // the store to judge.
  const store::ProjectUpdate update{in.optionalText("name"), in.optionalText("description"), in.optionalValue("color")};
  if (in.fault()) return *in.fault();
  return applied(session,
                 [&](const State& s, const Context& c) { return store::updateProject(s, c, projectId, update); });
}

Result<Json> callMoveProject(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string projectId = in.text("projectId");
  // Null is allowed but has to be written out, so a forgotten parentId is answered with an error
  // and is not taken for null.
  const NullableId parentId = in.nullableText("parentId");
  if (in.fault()) return *in.fault();
  return applied(session,
                 [&](const State& s, const Context& c) { return store::moveProject(s, c, projectId, parentId); });
}

Result<Json> callPlaceProject(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string projectId = in.text("projectId");
  const NullableId parentId = in.nullableText("parentId");
  // Required as well, unlike the beforeId of store.movePage, which may be left out and then counts
  // as null.
  const NullableId beforeId = in.nullableText("beforeId");
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) {
    return store::placeProject(s, c, projectId, parentId, beforeId);
  });
}

// The calls that take an id and a text: renames, sections, page links.
template <Result<store::OperationOutcome> (*operation)(const State&, const Context&, std::string_view,
                                                       std::string_view)>
Result<Json> callOnIdAndText(std::string_view idName, std::string_view textName, Session& session, const Json& args) {
  // The id is read before the text, so a call lacking both complains about the id. The two names
  // must be passed in the order of the operation's parameters: both are strings, and the compiler
  // would not notice a swap.
  ArgReader in(args);
  const std::string id = in.text(idName);
  const std::string text = in.text(textName);
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return operation(s, c, id, text); });
}

Result<Json> callRenameProject(Session& session, const Json& args) {
  return callOnIdAndText<store::renameProject>("projectId", "name", session, args);
}
// The id here is that of the project, not of a section; the new section's id comes back as the
// answer's "result".
Result<Json> callAddSection(Session& session, const Json& args) {
  return callOnIdAndText<store::addSection>("projectId", "name", session, args);
}
Result<Json> callRenameSection(Session& session, const Json& args) {
  return callOnIdAndText<store::renameSection>("sectionId", "name", session, args);
}
// The second text is an id as well. It must be a string, so null is refused here, whereas
// store.setPageHome accepts null for its projectId.
Result<Json> callLinkPage(Session& session, const Json& args) {
  return callOnIdAndText<store::linkPage>("pageId", "projectId", session, args);
}
Result<Json> callUnlinkPage(Session& session, const Json& args) {
  return callOnIdAndText<store::unlinkPage>("pageId", "projectId", session, args);
}

// A project's flags.
template <Result<store::OperationOutcome> (*operation)(const State&, const Context&, std::string_view, bool)>
Result<Json> callOnFlag(std::string_view flagName, Session& session, const Json& args) {
  ArgReader in(args);
  const std::string projectId = in.text("projectId");
  // The name passed in is both the argument looked up and the one named in the error, so
  // "favorite" and "archived" each get a fitting message.
  const bool flag = in.flag(flagName);
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return operation(s, c, projectId, flag); });
}

Result<Json> callSetProjectFavorite(Session& session, const Json& args) {
  return callOnFlag<store::setProjectFavorite>("favorite", session, args);
}
Result<Json> callSetProjectArchived(Session& session, const Json& args) {
  return callOnFlag<store::setProjectArchived>("archived", session, args);
}

Result<Json> callAddPage(Session& session, const Json& args) {
  ArgReader in(args);
  // Reads projectId ahead of title, so that is the fault reported when both are missing. projectId
  // must be given, if only as null, while parentId and icon may be left out.
  const store::NewPage page{in.nullableText("projectId"), in.text("title"), in.nullTextByDefault("parentId"),
                            in.nullTextByDefault("icon"), in.optionalText("content")};
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return store::addPage(s, c, page); });
}

Result<Json> callUpdatePage(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string pageId = in.text("pageId");
  // The icon alone accepts null as a value; a null title or content is refused as not being a
  // string.
  const store::PageUpdate update{in.optionalText("title"), in.optionalNullableText("icon"), in.optionalText("content")};
  if (in.fault()) return *in.fault();
  return applied(session, [&](const State& s, const Context& c) { return store::updatePage(s, c, pageId, update); });
}

Result<Json> callMovePage(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string pageId = in.text("pageId");
  const NullableId parentId = in.nullableText("parentId");
  // Left out and null mean the same here, so a caller with no sibling to name can omit it.
  const NullableId beforeId = in.nullTextByDefault("beforeId");
  if (in.fault()) return *in.fault();
  return applied(session,
                 [&](const State& s, const Context& c) { return store::movePage(s, c, pageId, parentId, beforeId); });
}

Result<Json> callSetPageHome(Session& session, const Json& args) {
  ArgReader in(args);
  const std::string pageId = in.text("pageId");
  const NullableId projectId = in.nullableText("projectId");
  if (in.fault()) return *in.fault();
  return applied(session,
                 [&](const State& s, const Context& c) { return store::setPageHome(s, c, pageId, projectId); });
}

Result<Json> callOpen(Session& session, const Json& args) {
  Result<std::string_view> nodeId = stringArgument(args, "nodeId");
  if (!nodeId.ok()) return nodeId.error();
  // Refused before the session is touched, so a bad id leaves an already open session as it was.
  if (!data::isValidNodeId(*nodeId)) return fail("\"nodeId\" must be one or more characters without a line break");
  session.open(std::string(*nodeId));
  // A null result, which the caller sees as {"ok":null}.
  return Json();
}

Result<Json> callLoad(Session& session, const Json& args) {
  Result<const Json*> changes = argument(args, "changes");
  if (!changes.ok()) return changes.error();
  if (!(*changes)->isArray()) return fail("\"changes\" must be an array");
  // The changes are folded into a fresh materializer, so a load that fails halfway leaves the
  // session's state alone, and one that succeeds replaces the old state instead of adding to it.
  data::Materializer folded;
  if (Result<void> added = folded.addParsed(**changes); !added.ok()) return added.error();
  // Read before the move below, after which `folded` must no longer be asked.
  const std::size_t skippedRows = folded.skippedRows();
  session.replaceState(std::move(folded));
  Json answer = Json::object();
  answer.set("skippedRows", skippedRows);
  // Comes after replaceState because it reads from the session. With a state built from nothing,
  // the records rebuilt are all those of the load.
  answer.set("records", rebuiltRecords(session));
  return answer;
}

// The state as materializer.state answers it: the store's state is the
// session's materializer.
Result<Json> callState(Session& session, const Json& args) {
  // Looks the other call up by name and runs its handler, so both calls give the same answer. If
  // materializer.state were renamed in its table, the loop would find nothing and the error below
  // would be answered.
  for (const CallSpec& spec : materializerCalls()) {
    if (spec.name == "materializer.state") return spec.run(session, args);
  }
  return fail("unknown call: materializer.state");
}

Result<Json> callPageContent(Session& session, const Json& args) {
  Result<std::string_view> pageId = stringArgument(args, "pageId");
  if (!pageId.ok()) return pageId.error();
  const std::optional<std::string_view> content = store::pageContent(session.materializer().state(), *pageId);
  // Null when the store has no content to give for the id, so this is an answer and not an error.
  return content ? Json(*content) : Json();
}

// Siblings as [{id, order}], order a number or null.
Result<std::vector<store::Sibling>> siblingsArgument(const Json& args) {
  Result<const Json*> value = argument(args, "siblings");
  if (!value.ok()) return value.error();
  // One message serves every fault in the list's shape; it doesn't say which entry was wrong.
  const auto bad = [] { return fail("\"siblings\" must be an array of {id, order}, order a number or null"); };
  if (!(*value)->isArray()) return bad();
  std::vector<store::Sibling> siblings;
  for (const Json& sibling : (*value)->asArray()) {
    const std::string* id = sibling.getString("id");
    const Json* order = sibling.find("order");
    // A missing order passes just like null, but a string such as "5" is refused. One bad entry
    // refuses the whole list.
    if (!id || (order && !order->isNull() && !order->isNumber())) return bad();
    // {"id":"a"} and {"id":"a","order":null} both become a sibling without an order, while
    // {"id":"a","order":0} keeps its 0, which is an order like any other.
    siblings.push_back(
        store::Sibling{*id, order && order->isNumber() ? std::optional(order->asNumber()) : std::nullopt});
  }
  return siblings;
}

// A plain calculation on the siblings sent along: the session isn't used, and nothing is folded in
// or changed.
Result<Json> callOrderPlacement(Session&, const Json& args) {
  // Read ahead of the other arguments, so a fault in the list is reported before a missing
  // movingId.
  Result<std::vector<store::Sibling>> siblings = siblingsArgument(args);
  if (!siblings.ok()) return siblings.error();
  ArgReader in(args);
  const std::string movingId = in.text("movingId");
  const NullableId beforeId = in.nullableText("beforeId");
  const std::string kindName = in.text("kind");
  if (in.fault()) return *in.fault();
  if (kindName != "project" && kindName != "page") return fail("\"kind\" must be \"project\" or \"page\"");
  // Anything but "project" becomes kPage here, which holds only because the line above has refused
  // all other names. A third kind would need both lines changed.
  const store::SiblingKind kind = kindName == "project" ? store::SiblingKind::kProject : store::SiblingKind::kPage;

  Result<std::vector<store::OrderChange>> orders =
      store::orderPlacement(siblings.value(), movingId, store::viewOf(beforeId), kind);
  if (!orders.ok()) return orders.error();
  Json answer = Json::object();
  // The answer maps each id to its new order. The loop variable is not const, so the id can be
  // moved out of the list, which isn't used afterwards.
  for (store::OrderChange& order : orders.value()) answer.set(std::move(order.id), order.order);
  return answer;
}

// These lists repeat the names that the handlers read, and nothing at compile time ties the two
// together. An argument added to a handler has to be added to its list too.
constexpr std::string_view kNodeIdArgs[] = {"nodeId"};
constexpr std::string_view kChangesArgs[] = {"changes"};
constexpr std::string_view kPageIdArgs[] = {"pageId"};
constexpr std::string_view kAddTaskArgs[] = {"title", "projectId", "priority", "due", "sectionId", "description"};
constexpr std::string_view kCompleteTaskArgs[] = {"taskId", "today"};
// Shared by the calls that take a task id and nothing else; adding a name here would change the
// entry of each of them.
constexpr std::string_view kTaskIdArgs[] = {"taskId"};
// Names the patch as a whole. The members allowed inside it are found only in callEditTask.
constexpr std::string_view kEditTaskArgs[] = {"taskId", "patch"};
constexpr std::string_view kAddProjectArgs[] = {"name", "parentId", "color", "description", "beforeId"};
constexpr std::string_view kUpdateProjectArgs[] = {"projectId", "name", "description", "color"};
constexpr std::string_view kMoveProjectArgs[] = {"projectId", "parentId"};
constexpr std::string_view kPlaceProjectArgs[] = {"projectId", "parentId", "beforeId"};
constexpr std::string_view kRenameProjectArgs[] = {"projectId", "name"};
constexpr std::string_view kFavoriteArgs[] = {"projectId", "favorite"};
constexpr std::string_view kArchivedArgs[] = {"projectId", "archived"};
constexpr std::string_view kProjectIdArgs[] = {"projectId"};
constexpr std::string_view kAddSectionArgs[] = {"projectId", "name"};
constexpr std::string_view kRenameSectionArgs[] = {"sectionId", "name"};
constexpr std::string_view kSectionIdArgs[] = {"sectionId"};
constexpr std::string_view kAddPageArgs[] = {"projectId", "title", "parentId", "icon", "content"};
constexpr std::string_view kUpdatePageArgs[] = {"pageId", "title", "icon", "content"};
constexpr std::string_view kMovePageArgs[] = {"pageId", "parentId", "beforeId"};
constexpr std::string_view kPageProjectArgs[] = {"pageId", "projectId"};
constexpr std::string_view kOrderPlacementArgs[] = {"siblings", "movingId", "beforeId", "kind"};

// Ties each public name to its argument list and handler. store.state takes no arguments, hence
// the empty list. orderPlacement has no "store." in front and, unlike the operations, leaves the
// state alone.
constexpr CallSpec kStoreCalls[] = {
    {"store.open", kNodeIdArgs, callOpen},
    {"store.load", kChangesArgs, callLoad},
    {"store.state", {}, callState},
    {"store.pageContent", kPageIdArgs, callPageContent},
    {"store.addTask", kAddTaskArgs, callAddTask},
    {"store.completeTask", kCompleteTaskArgs, callCompleteTask},
    {"store.uncompleteTask", kTaskIdArgs, callUncompleteTask},
    {"store.editTask", kEditTaskArgs, callEditTask},
    {"store.deleteTask", kTaskIdArgs, callDeleteTask},
    {"store.addProject", kAddProjectArgs, callAddProject},
    {"store.updateProject", kUpdateProjectArgs, callUpdateProject},
    {"store.moveProject", kMoveProjectArgs, callMoveProject},
    {"store.placeProject", kPlaceProjectArgs, callPlaceProject},
    {"store.renameProject", kRenameProjectArgs, callRenameProject},
    {"store.setProjectFavorite", kFavoriteArgs, callSetProjectFavorite},
    {"store.setProjectArchived", kArchivedArgs, callSetProjectArchived},
    {"store.deleteProject", kProjectIdArgs, callDeleteProject},
    {"store.addSection", kAddSectionArgs, callAddSection},
    {"store.renameSection", kRenameSectionArgs, callRenameSection},
    {"store.deleteSection", kSectionIdArgs, callDeleteSection},
    {"store.addPage", kAddPageArgs, callAddPage},
    {"store.updatePage", kUpdatePageArgs, callUpdatePage},
    {"store.movePage", kMovePageArgs, callMovePage},
    {"store.setPageHome", kPageProjectArgs, callSetPageHome},
    {"store.linkPage", kPageProjectArgs, callLinkPage},
    {"store.unlinkPage", kPageProjectArgs, callUnlinkPage},
    {"store.deletePage", kPageIdArgs, callDeletePage},
    {"orderPlacement", kOrderPlacementArgs, callOrderPlacement},
};

}  // namespace

// The table is a constant that lives as long as the program, so the span stays valid for whoever
// keeps it.
std::span<const CallSpec> storeCalls() { return kStoreCalls; }

// Does the work of store.load for changes that come as text, with the same replacement of the
// state on success. Here rows can be skipped, so the count may be above 0, and the rebuilt records
// are not part of the answer.
std::string loadTextAnswer(Session& session, std::string_view text, FoldInput input) {
  data::Materializer folded;
  // The input kind picks the reader of the text: addRows for kRows, add for anything else.
  const Result<void> added = input == FoldInput::kRows ? folded.addRows(text) : folded.add(text);
  // The answer is put together as text, so the message goes through stringify, which adds the
  // quotes and escapes those inside it. Returning here leaves the session's state as it was.
  if (!added.ok()) return "{\"error\":" + json::stringify(Json(added.message())) + "}";
  // Taken before the materializer is moved into the session.
  const std::size_t skippedRows = folded.skippedRows();
  session.replaceState(std::move(folded));
  return "{\"ok\":{\"skippedRows\":" + std::to_string(skippedRows) + "}}";
}

}  // namespace wrenfield::api
