// engine/api/calls_due_language.cc
//
// The due-date language as calls: reading a typed line or the Due field,
// writing a due value back as text and as a label, the quick dates and
// repeat presets of the date picker, and day numbers.
//
// `now` is milliseconds since the epoch; only its local calendar date, read
// through the session's platform, is used. `today` and `date` are real
// YYYY-MM-DD dates. A `due` is null or a value isValidDue accepts; a `rule`
// is a rule object (null too, where the function takes no rule).
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/data/field_rules.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/due_field.h"
#include "engine/schedule/due_label.h"
#include "engine/schedule/format_due.h"
#include "engine/schedule/parse_due.h"
#include "engine/schedule/parse_recurrence.h"
#include "engine/schedule/parse_task_input.h"
#include "engine/schedule/quick_dates.h"
#include "engine/schedule/repeat_presets.h"

namespace wrenfield::api {
namespace {

using json::Json;
using schedule::CivilDate;
using schedule::Due;

// Elements without a string id and a string name cannot be tagged.
Result<std::vector<schedule::ProjectName>> projectsArgument(const Json& args) {
  // The key must be present and hold an array; an empty array is fine and simply means that no
  // project can be matched.
  Result<const Json*> value = argument(args, "projects");
  if (!value.ok()) return value.error();
  if (!(*value)->isArray()) return fail("\"projects\" must be an array of projects");
  std::vector<schedule::ProjectName> projects;
  for (const Json& project : (*value)->asArray()) {
    const std::string* id = project.getString("id");
    const std::string* name = project.getString("name");
    // An unusable element is skipped without an error, so one bad entry does not stop the line
    // from being parsed. For [{"name":"Home"},{"id":"p","name":"Home"}] only the second is kept,
    // and #Home resolves to "p".
    if (id && name) projects.push_back({*id, *name});
  }
  return projects;
}


// Splits one typed line into a title and the parts recognised in it. The spans give the places of
// those parts in the text as typed, so a caller can mark them there.
Result<Json> callParseTaskInput(Session& session, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  // Words such as "tomorrow" depend on the user's calendar day, so the moment is first turned into
  // a local date. Near midnight that date can differ from the one in UTC.
  Result<CivilDate> today = localDateOfNowArgument(session, args);
  if (!today.ok()) return today.error();
  Result<std::vector<schedule::ProjectName>> projects = projectsArgument(args);
  if (!projects.ok()) return projects.error();
  const schedule::ParsedTaskInput parsed = schedule::parseTaskInput(*text, *today, *projects);
  Json result = Json::object();
  result.set("title", parsed.title);
  result.set("due", dueJson(parsed.due));
  result.set("priority", parsed.priority);
  // A line without a known project answers null here, so the key is present in every successful
  // answer.
  result.set("projectId", parsed.projectId ? Json(*parsed.projectId) : Json());
  result.set("spans", spansJson(parsed.spans));
  return result;
}

// Does the date part of callParseTaskInput alone: no projects are needed, and the text left over
// comes back as "rest". "Buy milk tomorrow" leaves "Buy milk".
Result<Json> callParseDue(Session& session, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<CivilDate> today = localDateOfNowArgument(session, args);
  if (!today.ok()) return today.error();
  const schedule::DueParse parsed = schedule::parseDue(*text, *today);
  Json result = Json::object();
  result.set("due", dueJson(parsed.due));
  result.set("rest", parsed.rest);
  return result;
}

// Needs no current date, because it answers a rule and not a day.
Result<Json> callParseRecurrencePhrase(Session&, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  std::optional<schedule::RecurrenceParse> parsed = schedule::parseRecurrencePhrase(*text);
  // Text without a repeat phrase is a normal outcome and answers null; "everyday", written as one
  // word, is such a case.
  if (!parsed) return Json();
  Json result = Json::object();
  result.set("recurrence", std::move(parsed->recurrence));
  result.set("rest", std::move(parsed->rest));
  return result;
}

// The field's error is the field's answer, not a failed call.
Result<Json> callParseDueField(Session& session, const Json& args) {
  Result<std::string_view> text = stringArgument(args, "text");
  if (!text.ok()) return text.error();
  Result<CivilDate> today = localDateOfNowArgument(session, args);
  if (!today.ok()) return today.error();
  // The result is deliberately not returned on failure as in the other handlers. Returning it
  // would turn {"ok":{"error":...}} into {"error":...}, and a caller could no longer tell a
  // mistyped date from a malformed call.
  const Result<std::optional<Due>> due = schedule::parseDueField(*text, *today);
  Json result = Json::object();
  // The answer holds exactly one of "due" and "error". A due of null is a success: typing "none"
  // clears the field.
  if (due.ok()) {
    result.set("due", dueJson(*due));
  } else {
    result.set("error", due.message());
  }
  return result;
}

// A null due is valid input and gives an empty text.
Result<Json> callFormatDueText(Session&, const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  return Json(schedule::formatDueText(*due));
}

Result<Json> callFormatRecurrencePhrase(Session&, const Json& args) {
  Result<std::optional<Json>> rule = ruleArgument(args, NullRule::kRefused);
  if (!rule.ok()) return rule.error();
  // The first star unwraps the Result and the second the optional. The second relies on
  // NullRule::kRefused above; if null were allowed here, the optional could be empty and reading
  // it would be undefined behaviour.
  return Json(schedule::formatRecurrencePhrase(**rule));
}

Result<Json> callOrdinal(Session&, const Json& args) {
  // Negative numbers are accepted too; the bounds are the range kMaxExactInteger sets on both
  // sides of zero.
  Result<int64_t> n = integerArgument(args, "n", -kMaxExactInteger, kMaxExactInteger);
  if (!n.ok()) return n.error();
  return Json(schedule::ordinal(*n));
}

// The label is relative to "today": a due on 2025-03-13 seen from 2025-03-12 begins with
// "Tomorrow". Here the caller sends a date and not a moment, so the session's platform is not
// asked.
Result<Json> callFormatDueLabel(Session&, const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  Result<CivilDate> today = dateArgument(args, "today");
  if (!today.ok()) return today.error();
  return Json(schedule::formatDueLabel(*due, *today));
}

// Next week lies up to seven days ahead, and every date must be writable.
constexpr int64_t kLastQuickDay = schedule::kLastWritableDay - 7;

Result<Json> callQuickDates(Session&, const Json& args) {
  Result<CivilDate> today = dateArgument(args, "today");
  if (!today.ok()) return today.error();
  // This must run before the dates are made. From 9999-12-24 seven days lead to 9999-12-31, the
  // last writable day; from 9999-12-25 they would lead into the year 10000. The message is built
  // from the same constant, so it cannot drift from the check.
  if (schedule::dayNumber(*today) > kLastQuickDay)
    return fail("\"today\" must be no later than " +
                schedule::formatCalendarDate(schedule::fromDayNumber(kLastQuickDay)));
  Json rows = Json::array();
  for (const schedule::QuickDate& quick : schedule::quickDates(*today)) {
    Json row = Json::object();
    row.set("id", quick.id);
    row.set("date", schedule::formatCalendarDate(quick.date));
    rows.push(std::move(row));
  }
  return rows;
}

// The list does not depend on any argument or on the session.
Result<Json> callRepeatPresets(Session&, const Json&) {
  Json rows = Json::array();
  for (const schedule::RepeatPreset& preset : schedule::repeatPresets()) {
    Json row = Json::object();
    row.set("id", preset.id);
    row.set("label", preset.label);
    // A preset without a rule is written as null, the same value callPresetOf accepts to mean no
    // repeat.
    row.set("rule", preset.rule ? *preset.rule : Json());
    rows.push(std::move(row));
  }
  return rows;
}

// Null is allowed here, unlike in callFormatRecurrencePhrase, because "no repeat" is itself a
// preset and answers "none".
Result<Json> callPresetOf(Session&, const Json& args) {
  Result<std::optional<Json>> rule = ruleArgument(args, NullRule::kAllowed);
  if (!rule.ok()) return rule.error();
  return Json(schedule::presetOf(*rule));
}

// Days are counted from 1970-01-01 as 0, so 2025-03-12 is 20159. callFromDayNumber turns the
// number back into the same date.
Result<Json> callDayNumber(Session&, const Json& args) {
  Result<CivilDate> date = dateArgument(args, "date");
  if (!date.ok()) return date.error();
  return Json(schedule::dayNumber(*date));
}

Result<Json> callFromDayNumber(Session&, const Json& args) {
  // The range is checked before the conversion, so each accepted number has a date that fits
  // YYYY-MM-DD.
  Result<int64_t> days = integerArgument(args, "days", schedule::kFirstWritableDay, schedule::kLastWritableDay);
  if (!days.ok()) return days.error();
  return Json(schedule::formatCalendarDate(schedule::fromDayNumber(*days)));
}

// As with the other lists below, these are the keys the handler reads, in reading order, and they
// have to be kept in step with it by hand.
constexpr std::string_view kTextNowProjectsArgs[] = {"text", "now", "projects"};
constexpr std::string_view kTextNowArgs[] = {"text", "now"};
constexpr std::string_view kTextArgs[] = {"text"};
constexpr std::string_view kDueArgs[] = {"due"};
// Shared by two calls that differ on null: presetOf accepts it and formatRecurrencePhrase refuses
// it.
constexpr std::string_view kRuleArgs[] = {"rule"};
constexpr std::string_view kNArgs[] = {"n"};
constexpr std::string_view kDueTodayArgs[] = {"due", "today"};
constexpr std::string_view kTodayArgs[] = {"today"};
constexpr std::string_view kDateArgs[] = {"date"};
constexpr std::string_view kDaysArgs[] = {"days"};

// A handler can be reached by name only through its row here. An empty list marks a call that
// takes no arguments.
constexpr CallSpec kDueLanguageCalls[] = {
    {"parseTaskInput", kTextNowProjectsArgs, callParseTaskInput},
    {"parseDue", kTextNowArgs, callParseDue},
    {"parseRecurrencePhrase", kTextArgs, callParseRecurrencePhrase},
    {"parseDueField", kTextNowArgs, callParseDueField},
    {"formatDueText", kDueArgs, callFormatDueText},
    {"formatRecurrencePhrase", kRuleArgs, callFormatRecurrencePhrase},
    {"ordinal", kNArgs, callOrdinal},
    {"formatDueLabel", kDueTodayArgs, callFormatDueLabel},
    {"quickDates", kTodayArgs, callQuickDates},
    {"repeatPresets", {}, callRepeatPresets},
    {"presetOf", kRuleArgs, callPresetOf},
    {"dayNumber", kDateArgs, callDayNumber},
    {"fromDayNumber", kDaysArgs, callFromDayNumber},
};

}  // namespace

// Hands out a view of the constant table without copying it; the table exists for the whole run of
// the program.
std::span<const CallSpec> dueLanguageCalls() { return kDueLanguageCalls; }

}  // namespace wrenfield::api
