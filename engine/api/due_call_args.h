// engine/api/due_call_args.h
//
// Reading and writing the scheduling values that calls pass: calendar dates,
// the moment `now`, due values and repeat rules. Like call_args.h, each
// reader fails with a message that names the argument.
//   date: a real calendar date YYYY-MM-DD
//   now:  milliseconds since the epoch; only its local date is used
//   due:  null or a value isValidDue accepts (its date need only have the
//         form NNNN-NN-NN, as a stored due's)
//   rule: a JSON object
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/session.h"
#include "engine/base/result.h"
#include "engine/json/json.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/parse_task_input.h"
#include "engine/schedule/due.h"

namespace wrenfield::api {

Result<schedule::CivilDate> dateArgument(const json::Json& args, std::string_view name);

// The local date of the moment `now`, through the session's platform. Only a
// moment whose local date has a YYYY-MM-DD text can be today.
Result<schedule::CivilDate> localDateOfNowArgument(Session& session, const json::Json& args);

Result<std::optional<schedule::Due>> dueArgument(const json::Json& args);
// The same, for the calls that need a due.
Result<schedule::Due> requiredDueArgument(const json::Json& args);

enum class NullRule { kAllowed, kRefused };
Result<std::optional<json::Json>> ruleArgument(const json::Json& args, NullRule nullRule);

// The due's JSON value, or null for no due.
json::Json dueJson(const std::optional<schedule::Due>& due);

// Where the due-date language found its phrases: [{kind, start, end}].
json::Json spansJson(const std::vector<schedule::PhraseSpan>& spans);

}  // namespace wrenfield::api
