// engine/api/calls_recurrence.cc
//
// Repeat rules as calls: whether a rule may be advanced, the due value after
// completing a repeating task, and the picker's repeat and date edits.
#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/schedule/recurrence.h"

namespace wrenfield::api {
namespace {

using json::Json;
using schedule::CivilDate;
using schedule::Due;

Result<Json> callIsValidRecurrence(Session&, const Json& args) {
  Result<const Json*> rule = argument(args, "rule");
  if (!rule.ok()) return rule.error();
  return Json(schedule::isValidRecurrence(**rule));
}

// Null when the next occurrence would pass 9999-12-31: the task then
// completes like one whose rule cannot be advanced.
Result<Json> callNextDue(Session&, const Json& args) {
  Result<Due> due = requiredDueArgument(args);
  if (!due.ok()) return due.error();
  Result<CivilDate> completion = dateArgument(args, "completionDate");
  if (!completion.ok()) return completion.error();
  if (due->recurrence && !schedule::isValidRecurrence(*due->recurrence))
    return fail("the due's repeat rule cannot be advanced");
  return dueJson(schedule::nextDue(*due, *completion));
}

Result<Json> callSetDueRecurrence(Session&, const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  Result<std::optional<Json>> rule = ruleArgument(args, NullRule::kAllowed);
  if (!rule.ok()) return rule.error();
  Result<CivilDate> today = dateArgument(args, "today");
  if (!today.ok()) return today.error();
  return dueJson(schedule::setDueRecurrence(*due, *rule, *today));
}

Result<Json> callSetDueDate(Session&, const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  Result<CivilDate> date = dateArgument(args, "date");
  if (!date.ok()) return date.error();
  return schedule::dueToJson(schedule::setDueDate(*due, *date));
}

constexpr std::string_view kRuleArgs[] = {"rule"};
constexpr std::string_view kNextDueArgs[] = {"due", "completionDate"};
constexpr std::string_view kSetDueRecurrenceArgs[] = {"due", "rule", "today"};
constexpr std::string_view kSetDueDateArgs[] = {"due", "date"};

constexpr CallSpec kRecurrenceCalls[] = {
    {"isValidRecurrence", kRuleArgs, callIsValidRecurrence},
    {"nextDue", kNextDueArgs, callNextDue},
    {"setDueRecurrence", kSetDueRecurrenceArgs, callSetDueRecurrence},
    {"setDueDate", kSetDueDateArgs, callSetDueDate},
};

}  // namespace

std::span<const CallSpec> recurrenceCalls() { return kRecurrenceCalls; }

}  // namespace wrenfield::api
