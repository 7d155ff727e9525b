// engine/data/store/task_operations.cc
#include "engine/data/store/task_operations.h"

#include <utility>

#include "engine/data/store/change_builder.h"
#include "engine/data/store/checks.h"
#include "engine/data/store/iso_timestamp.h"
#include "engine/data/store/record_fields.h"
#include "engine/data/store/text_rules.h"
#include "engine/data/store/written_values.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/recurrence.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;
using json::Json;

constexpr EntityKind kTask = EntityKind::kTask;

// The task's due after completing it on `date`, when it repeats by a rule
// that can advance; none when the task is simply done.
std::optional<schedule::Due> repeatedDue(const Json& task, const schedule::CivilDate& date) {
  const std::optional<schedule::Due> due = schedule::dueFromJson(fieldValue(task, "due"));
  // The order matters: the rule is read only once a due and its recurrence are known to exist, and
  // nextDue is asked only about a valid rule. An interval of 0, for example, ends here and the
  // task is completed for good.
  if (!due || !due->recurrence || !schedule::isValidRecurrence(*due->recurrence)) return std::nullopt;
  // This can still be none: a daily rule on 9999-12-31 has no next date, so the caller completes
  // the task instead.
  return schedule::nextDue(*due, date);
}

}  // namespace

// Everything that can refuse comes before the first use of the platform and the clock, so a
// refused task takes no id and builds no changes. The title and description written are the texts
// the rules answer, not the ones passed in.
Result<OperationOutcome> addTask(const data::State& state, const OperationContext& context, const NewTask& task) {
  Result<std::string> title = taskTitle(task.title);
  if (!title.ok()) return title.error();
  std::string description;
  if (task.description) {
    Result<std::string> text = taskDescription(*task.description);
    if (!text.ok()) return text.error();
    description = std::move(text.value());
  }
  if (Result<void> priority = checkWritable(kTask, "priority", task.priority); !priority.ok()) return priority.error();
  if (Result<void> due = checkWritable(kTask, "due", task.due); !due.ok()) return due.error();
  if (task.projectId) {
    if (Result<RecordRef> project = requireActiveProject(state, *task.projectId); !project.ok()) {
      return project.error();
    }
  }
  if (task.sectionId) {
    // The section is checked against the task's own project, so a section given with a null
    // project is refused, as the Inbox has none.
    Result<RecordRef> section = requireSectionInProject(state, *task.sectionId, viewOf(task.projectId));
    if (!section.ok()) return section.error();
  }

  std::string id = context.platform.newUuid();
  ChangeBuilder changes;
  // The order of these calls is the order of the changes and of their stamps.
  changes.add(kTask, id, "title", std::move(title.value()))
      .add(kTask, id, "projectId", idOrNull(task.projectId))
      .add(kTask, id, "priority", task.priority)
      .add(kTask, id, "due", task.due)
      .add(kTask, id, "completedAt", Json())
      .add(kTask, id, "createdAt", isoTimestamp(context.platform.nowMs()))
      .add(kTask, id, "deleted", false);
  if (task.sectionId) changes.add(kTask, id, "sectionId", *task.sectionId);
  // A description of blanks comes back from its check as an empty text and is left out, just like
  // one not given.
  if (!description.empty()) changes.add(kTask, id, "description", std::move(description));
  // The id is given up only here, since each change above names it.
  return std::move(changes).build(context.clock, std::move(id));
}

Result<OperationOutcome> completeTask(const data::State& state, const OperationContext& context,
                                      std::string_view taskId, std::string_view today) {
  // The date is read before the task is looked up, so a bad date is the message even when the task
  // is unknown too.
  const std::optional<schedule::CivilDate> date = schedule::parseCalendarDate(today);
  if (!date) return fail("Invalid date: " + std::string(today));
  Result<RecordRef> task = requireTask(state, taskId);
  if (!task.ok()) return task.error();

  ChangeBuilder changes;
  // Exactly one field is written. A weekly Monday task due 2025-03-10 and completed on 2025-03-12
  // gets the due 2025-03-17, and completedAt stays untouched.
  if (const std::optional<schedule::Due> next = repeatedDue(**task, *date)) {
    changes.add(kTask, taskId, "due", schedule::dueToJson(*next));
  } else {
    // The moment comes from the platform's clock; `today` serves only to advance a rule.
    changes.add(kTask, taskId, "completedAt", isoTimestamp(context.platform.nowMs()));
  }
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> uncompleteTask(const data::State& state, const OperationContext& context,
                                        std::string_view taskId) {
  Result<RecordRef> task = requireTask(state, taskId);
  if (!task.ok()) return task.error();
  // Without this test, each repeated call would append one more change that clears an already
  // clear field.
  if (fieldValue(**task, "completedAt").isNull()) return nothingToWrite();
  ChangeBuilder changes;
  changes.add(kTask, taskId, "completedAt", Json());
  return std::move(changes).build(context.clock);
}

// The patch is taken by value because a move may add a cleared section to it, and its values are
// moved into the changes at the end. No change is built until every given field has passed.
Result<OperationOutcome> editTask(const data::State& state, const OperationContext& context, std::string_view taskId,
                                  TaskPatch patch) {
  Result<RecordRef> task = requireTask(state, taskId);
  if (!task.ok()) return task.error();
  std::optional<std::string> title;
  if (patch.title) {
    Result<std::string> text = taskTitle(*patch.title);
    if (!text.ok()) return text.error();
    title = std::move(text.value());
  }
  std::optional<std::string> description;
  if (patch.description) {
    Result<std::string> text = taskDescription(*patch.description);
    if (!text.ok()) return text.error();
    description = std::move(text.value());
  }
  if (patch.priority) {
    if (Result<void> priority = checkWritable(kTask, "priority", *patch.priority); !priority.ok()) {
      return priority.error();
    }
  }
  if (patch.due) {
    if (Result<void> due = checkWritable(kTask, "due", *patch.due); !due.ok()) return due.error();
  }
  // A task that moves must land in a project the lists show, as a new task
  // must; one that stays keeps its project even if that was archived since.
  const std::optional<std::string_view> currentProject = idField(**task, "projectId");
  // The outer optional tells whether the field was given, the inner one whether it names a project
  // or the Inbox. For a task in "home", a patch to "home" is no move, while "work" and null both
  // are.
  const bool movesProject = patch.projectId && viewOf(*patch.projectId) != currentProject;
  // A move to the Inbox has no project to look up, so it skips this check.
  if (movesProject && *patch.projectId) {
    if (Result<RecordRef> project = requireActiveProject(state, **patch.projectId); !project.ok()) {
      return project.error();
    }
  }
  // Otherwise the task would keep a section of the project it left. The null goes into the patch,
  // so it is written below like a section the caller cleared.
  if (movesProject && !patch.sectionId) patch.sectionId = NullableId();
  if (patch.sectionId && *patch.sectionId) {
    // The section must fit where the task ends up: the patch's project if one is given, else the
    // current one. Clearing the section needs no check.
    const std::optional<std::string_view> project = patch.projectId ? viewOf(*patch.projectId) : currentProject;
    if (Result<RecordRef> section = requireSectionInProject(state, **patch.sectionId, project); !section.ok()) {
      return section.error();
    }
  }

  ChangeBuilder changes;
  // The checked text is written here, not the patch's own, so " Task " is stored as "Task".
  if (title) changes.add(kTask, taskId, "title", std::move(*title));
  if (patch.projectId) changes.add(kTask, taskId, "projectId", idOrNull(*patch.projectId));
  if (patch.sectionId) changes.add(kTask, taskId, "sectionId", idOrNull(*patch.sectionId));
  if (patch.priority) changes.add(kTask, taskId, "priority", std::move(*patch.priority));
  if (patch.due) changes.add(kTask, taskId, "due", std::move(*patch.due));
  if (description) changes.add(kTask, taskId, "description", std::move(*description));
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> deleteTask(const data::State& state, const OperationContext& context,
                                    std::string_view taskId) {
  Result<RecordRef> task = requireTask(state, taskId);
  if (!task.ok()) return task.error();
  ChangeBuilder changes;
  // The flag is written without looking at its present value, so each call appends a change.
  changes.add(kTask, taskId, "deleted", true);
  return std::move(changes).build(context.clock);
}

}  // namespace wrenfield::store
