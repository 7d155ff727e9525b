// engine/schedule/task_edit_patch.cc
#include "engine/schedule/task_edit_patch.h"

#include <string>

#include "engine/schedule/phrase_scanner.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::schedule {
namespace {

using json::Json;

// A member with a value: present and not null.
const Json* valueOf(const Json& record, std::string_view key) {
  const Json* value = record.find(key);
  return value && !value->isNull() ? value : nullptr;
}

// Two missing values are equal, since both pointers are null; a missing and a present one differ.
bool sameValue(const Json* a, const Json* b) { return a && b ? *a == *b : a == b; }

bool sameMember(const Json& a, const Json& b, std::string_view key) {
  return sameValue(valueOf(a, key), valueOf(b, key));
}

// Only an empty text is turned into no end time; a value of another type is kept and compared as
// it is.
const Json* endTimeOf(const Json& due) {
  const Json* end = valueOf(due, "endTime");
  return end && end->isString() && end->asString().empty() ? nullptr : end;
}

// The first pass compares each member of a with b. The second finds members that only b has, which
// count as a difference unless they hold null. Member order therefore does not matter.
bool sameRule(const Json* a, const Json* b) {
  if (!a || !b || !a->isObject() || !b->isObject()) return sameValue(a, b);
  for (const json::Member& member : a->asObject()) {
    if (!sameMember(*a, *b, member.key)) return false;
  }
  for (const json::Member& member : b->asObject()) {
    if (!a->find(member.key) && !member.value.isNull()) return false;
  }
  return true;
}

}  // namespace

bool sameDue(const Json& a, const Json& b) {
  if (a.isNull() || b.isNull() || !a.isObject() || !b.isObject()) return a == b;
  return sameMember(a, b, "date") && sameMember(a, b, "time") && sameValue(endTimeOf(a), endTimeOf(b)) &&
         sameRule(valueOf(a, "recurrence"), valueOf(b, "recurrence"));
}

Result<std::optional<Json>> taskEditPatch(const Json& task, const TaskEditForm& form) {
  const std::string_view title = trimWhitespace(form.title);
  // The title is checked before anything is compared, so an empty one fails even if other fields
  // changed.
  if (title.empty()) return fail("Title is required");
  const std::string_view description = trimWhitespace(form.description);
  const Json* due = task.find("due");

  Json patch = Json::object();
  if (title != textField(task, "title")) patch.set("title", title);
  if (task.getNumber("priority") != form.priority) patch.set("priority", form.priority);
  // Moving to the Inbox is written as an explicit null, because a member left out of the patch
  // means no change.
  if (stringField(task, "projectId") != form.projectId)
    patch.set("projectId", form.projectId ? Json(*form.projectId) : Json());
  if (description != textField(task, "description")) patch.set("description", description);
  if (!sameDue(due ? *due : Json(), form.due)) patch.set("due", form.due);
  // Nothing to save is a success holding no patch, which a caller can tell apart from the title
  // error.
  if (patch.size() == 0) return std::optional<Json>();
  return std::optional<Json>(std::move(patch));
}

}  // namespace wrenfield::schedule
