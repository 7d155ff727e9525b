// engine/schedule/task_edit_patch.h
//
// What saving the task editor changes on a task: the fields of the form
// that differ from the task as it stands when saving, so that a title,
// priority or project changed elsewhere while the dialog was open is set
// back to the dialog's, while the due and the description keep the newer
// value unless the user touched them.
// - the title is trimmed and must not be empty ("Title is required");
// - the description is trimmed; a task without one has the empty text;
// - two dues are the same when their date, time, rule and end time are: an
//   empty or missing end time is none, members holding null or missing
//   count alike, rules compare member by member (lists element by
//   element), and other members of a due are not compared.
// Trimming removes what JavaScript's trim() does. Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::schedule {

struct TaskEditForm {
  std::string_view title;
  std::string_view description;
  double priority;
  std::optional<std::string_view> projectId;  // none: the Inbox
  const json::Json& due;                      // a due value, or null
};

// The patch {title?, priority?, projectId?, description?, due?} for a task
// record, or none when nothing changes.
Result<std::optional<json::Json>> taskEditPatch(const json::Json& task, const TaskEditForm& form);

// Whether two due values (null for none) are the same by the rule above.
bool sameDue(const json::Json& a, const json::Json& b);

}  // namespace wrenfield::schedule
