// engine/api/calls_task_editing.cc
//
// The task editor's save and the Upcoming day's add row as calls:
// taskEditPatch answers the patch for the provider's edit (null when
// nothing changes) or the user's refusal; dueForDay the due of a task typed
// under a day.
#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/schedule/due_for_day.h"
#include "engine/schedule/task_edit_patch.h"

namespace wrenfield::api {
namespace {

using json::Json;

Result<const Json*> objectArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isObject()) return fail(quotedName(name) + " must be an object");
  return *value;
}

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

constexpr std::string_view kTaskEditPatchArgs[] = {"task", "form"};
constexpr std::string_view kDueForDayArgs[] = {"text", "day", "now"};

constexpr CallSpec kTaskEditingCalls[] = {
    {"taskEditPatch", kTaskEditPatchArgs, callTaskEditPatch},
    {"dueForDay", kDueForDayArgs, callDueForDay},
};

}  // namespace

std::span<const CallSpec> taskEditingCalls() { return kTaskEditingCalls; }

}  // namespace wrenfield::api
