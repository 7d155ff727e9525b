// engine/schedule/due_field.h
//
// The task editor's Due field, a line that must consist of due phrases
// only (parse_due.h). Pure.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"

namespace wrenfield::schedule {

// The trimmed field read as a due value: no due for an empty field, "no
// date" or "none" (in any case); otherwise the due its phrases name. Fails
// with "Could not understand \"<leftover>\"" when it names no due or leaves
// anything over ("next monday" leaves "next").
// REQUIRES: today is no later than 9999-12-31.
Result<std::optional<Due>> parseDueField(std::string_view text, const CivilDate& today);

}  // namespace wrenfield::schedule
