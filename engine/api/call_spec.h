// engine/api/call_spec.h
//
// One entry of the call table: a name, the names of its arguments (for
// listing and for error texts) and the function that decodes the arguments,
// calls the subsystem and encodes its answer. Entries hold no rules of their
// own; a rule that shows up here belongs in its subsystem.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "engine/api/session.h"
#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::api {

using CallFn = Result<json::Json> (*)(Session& session, const json::Json& args);

struct CallSpec {
  std::string_view name;
  std::span<const std::string_view> argNames;
  CallFn run;
};

// Each subsystem contributes its entries through one function.
std::span<const CallSpec> metaCalls();
std::span<const CallSpec> testCalls();          // test.setNow, test.queueIds, test.setNodeId
std::span<const CallSpec> clockCalls();         // parseHlc, formatHlc, isValidHlc, compareHlc, clock.*
std::span<const CallSpec> fieldRuleCalls();     // isValidFieldValue, isValidDue, paletteColour, palette
std::span<const CallSpec> derivedRuleCalls();   // isProjectDeleted, isProjectArchived, isPageDeleted
std::span<const CallSpec> materializerCalls();  // materializer.*, pruneSuperseded
std::span<const CallSpec> dueLanguageCalls();   // parseTaskInput, parseDue, formatDueLabel, dayNumber, …
std::span<const CallSpec> recurrenceCalls();    // isValidRecurrence, nextDue, setDueRecurrence, setDueDate
std::span<const CallSpec> dueEditingCalls();    // setDueTime, setDueEndTime, calendarGrid, pickerKeyAction, …
std::span<const CallSpec> planningCalls();      // blockRange, layoutTimeline, snapMinutes, planSummary, …
std::span<const CallSpec> taskViewCalls();      // the task views' selectors, orders, groups and counts
std::span<const CallSpec> notesCalls();         // page tree, page links, the URL finder
std::span<const CallSpec> descriptionCalls();   // descriptionSize, markdownPlainText, descriptionPreview, …
std::span<const CallSpec> taskEditingCalls();   // taskEditPatch, dueForDay
std::span<const CallSpec> projectTreeCalls();   // the project tree, marks, parent choices and drop verdicts
std::span<const CallSpec> storeCalls();         // store.open, .load, .state, store.<operation>, orderPlacement, …

}  // namespace wrenfield::api
