// engine/api/due_call_args.cc
#include "engine/api/due_call_args.h"

#include <string>
#include <utility>

#include "engine/api/call_args.h"

namespace wrenfield::api {

using json::Json;
using schedule::CivilDate;
using schedule::Due;

// Two different failures can come out of here: the argument reader's own error, passed on
// unchanged, and the date message for a string that does not parse as a date.
Result<CivilDate> dateArgument(const Json& args, std::string_view name) {
  Result<std::string_view> text = stringArgument(args, name);
  if (!text.ok()) return text.error();
  const std::optional<CivilDate> date = schedule::parseCalendarDate(*text);
  if (!date) return fail("\"" + std::string(name) + "\" must be a YYYY-MM-DD date");
  return *date;
}

// The platform's local offset decides the date, so one moment can give different dates on
// different platforms.
Result<CivilDate> localDateOfNowArgument(Session& session, const Json& args) {
  Result<int64_t> ms = integerArgument(args, "now", -kMaxExactInteger, kMaxExactInteger);
  if (!ms.ok()) return ms.error();
  const LocalDateTime local = toLocal(session.platform(), *ms);
  // Checked after the conversion because the limit is on the local year: years 0 and 9999 pass,
  // while -1 and 10000 are refused.
  if (local.year < 0 || local.year > 9999) return fail("\"now\" must be a moment in the years 0 to 9999");
  return CivilDate{local.year, local.month, local.day};
}

// The result has two layers: an error, or success holding either a due or nothing when the
// argument is null. Callers must test ok() first and the optional second.
Result<std::optional<Due>> dueArgument(const Json& args) {
  Result<const Json*> value = argument(args, "due");
  if (!value.ok()) return value.error();
  if ((*value)->isNull()) return std::optional<Due>();
  std::optional<Due> due = schedule::dueFromJson(**value);
  if (!due) return fail("\"due\" must be null or a due value");
  return due;
}

Result<Due> requiredDueArgument(const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  // An explicit null gets this far, since dueArgument counts it as a success with an empty
  // optional.
  if (!*due) return fail("\"due\" must be a due value");
  return std::move(**due);
}

// Checks only that the rule is an object; its members are passed on unexamined. With kRefused a
// successful result is never an empty optional.
Result<std::optional<Json>> ruleArgument(const Json& args, NullRule nullRule) {
  Result<const Json*> value = argument(args, "rule");
  if (!value.ok()) return value.error();
  const bool nullAllowed = nullRule == NullRule::kAllowed;
  if (nullAllowed && (*value)->isNull()) return std::optional<Json>();
  // When null is refused it ends up here too, as null is not an object, and gets the shorter
  // message.
  if (!(*value)->isObject())
    return fail(nullAllowed ? "\"rule\" must be null or a rule object" : "\"rule\" must be a rule object");
  return std::optional<Json>(**value);
}

Json dueJson(const std::optional<Due>& due) { return due ? schedule::dueToJson(*due) : Json(); }

// Rows keep the order of the spans, and no spans give an empty array rather than null.
Json spansJson(const std::vector<schedule::PhraseSpan>& spans) {
  Json rows = Json::array();
  for (const schedule::PhraseSpan& span : spans) {
    Json row = Json::object();
    row.set("kind", schedule::phraseKindName(span.kind));
    row.set("start", span.start);
    row.set("end", span.end);
    rows.push(std::move(row));
  }
  return rows;
}

}  // namespace wrenfield::api
