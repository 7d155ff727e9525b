// engine/api/calls_task_editing.cc
//
// The task editor's save and the composers' adds as calls: taskEditPatch
// answers the patch for the provider's edit (null when nothing changes) or
// the user's refusal; dueForDay the due of a task typed under a day;
// quickAddTask what a typed line adds with the choices made beside it,
// over the session's state (the projects a tag may name).
#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/data/materializer.h"
#include "engine/schedule/due_for_day.h"
#include "engine/schedule/quick_add.h"
#include "engine/schedule/task_edit_patch.h"

namespace wrenfield::api {
namespace {

using json::Json;

// The form's members, read like a call's arguments. Its due is null or an
// object, handed on as it came: the store's edit checks it, and an empty
// end time (a cleared time field) must reach the comparison.
Result<Json> callTaskEditPatch(Session&, const Json& args) {
  Result<const Json*> task = objectArgument(args, "task");
  if (!task.ok()) return task.error();
  Result<const Json*> form = objectArgument(args, "form");
  if (!form.ok()) return form.error();
  const Json& fields = **form;
  Result<std::string_view> title = stringArgument(fields, "title");
  if (!title.ok()) return title.error();
  Result<std::string_view> description = stringArgument(fields, "description");
  if (!description.ok()) return description.error();
  Result<int64_t> priority = integerArgument(fields, "priority", 1, 4);
  if (!priority.ok()) return priority.error();
  Result<std::optional<std::string_view>> projectId = nullableStringArgument(fields, "projectId");
  if (!projectId.ok()) return projectId.error();
  Result<const Json*> due = argument(fields, "due");
  if (!due.ok()) return due.error();
  if (!(*due)->isNull() && !(*due)->isObject()) return fail("\"due\" must be null or a due object");

  const schedule::TaskEditForm values{*title, *description, static_cast<double>(*priority), *projectId, **due};
  Result<std::optional<Json>> patch = schedule::taskEditPatch(**task, values);
  if (!patch.ok()) return patch.error();
  return patch->value_or(Json());
}

Result<Json> callDueForDay(Session& session, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<schedule::CivilDate> day = dateArgument(args, "day");
  if (!day.ok()) return day.error();
  Result<schedule::CivilDate> today = localDateOfNowArgument(session, args);
  if (!today.ok()) return today.error();
  return schedule::dueToJson(schedule::dueForDay(*text, *day, *today));
}

// `overrides` holds what was chosen: a priority, and a projectId (null for
// the Inbox) when a project was; either may be left out.
Result<schedule::QuickAddChoices> quickAddChoicesArgument(const Json& args) {
  Result<std::optional<schedule::Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  Result<const Json*> overrides = objectArgument(args, "overrides");
  if (!overrides.ok()) return overrides.error();
  schedule::QuickAddChoices choices{*due, std::nullopt, std::nullopt};
  if ((*overrides)->find("priority")) {
    Result<int64_t> priority = integerArgument(**overrides, "priority", 1, 4);
    if (!priority.ok()) return priority.error();
    choices.priority = static_cast<int>(*priority);
  }
  if ((*overrides)->find("projectId")) {
    Result<std::optional<std::string_view>> projectId = nullableStringArgument(**overrides, "projectId");
    if (!projectId.ok()) return projectId.error();
    choices.projectId = *projectId ? std::optional<std::string>(std::string(**projectId)) : std::nullopt;
  }
  return choices;
}

Json nullableText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

Result<Json> callQuickAddTask(Session& session, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<schedule::CivilDate> today = localDateOfNowArgument(session, args);
  if (!today.ok()) return today.error();
  Result<std::optional<std::string_view>> defaultProjectId = nullableStringArgument(args, "defaultProjectId");
  if (!defaultProjectId.ok()) return defaultProjectId.error();
  Result<std::optional<std::string_view>> sectionId = nullableStringArgument(args, "sectionId");
  if (!sectionId.ok()) return sectionId.error();
  Result<schedule::QuickAddChoices> choices = quickAddChoicesArgument(args);
  if (!choices.ok()) return choices.error();
  const schedule::QuickAddTask task = schedule::composeQuickAdd(*text, *today, session.materializer().state(),
                                                                *choices, *defaultProjectId, *sectionId);
  Json result = Json::object();
  result.set("title", task.parsed.title);
  result.set("due", dueJson(task.due));
  result.set("priority", task.priority);
  result.set("projectId", nullableText(task.projectId));
  result.set("sectionId", nullableText(task.sectionId));
  result.set("spans", spansJson(task.parsed.spans));
  return result;
}

constexpr std::string_view kTaskEditPatchArgs[] = {"task", "form"};
constexpr std::string_view kDueForDayArgs[] = {"text", "day", "now"};
constexpr std::string_view kQuickAddTaskArgs[] = {"text", "now", "defaultProjectId", "due", "sectionId", "overrides"};

constexpr CallSpec kTaskEditingCalls[] = {
    {"taskEditPatch", kTaskEditPatchArgs, callTaskEditPatch},
    {"dueForDay", kDueForDayArgs, callDueForDay},
    {"quickAddTask", kQuickAddTaskArgs, callQuickAddTask},
};

}  // namespace

std::span<const CallSpec> taskEditingCalls() { return kTaskEditingCalls; }

}  // namespace wrenfield::api
