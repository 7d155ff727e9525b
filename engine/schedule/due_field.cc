// engine/schedule/due_field.cc
#include "engine/schedule/due_field.h"

#include <string>

#include "engine/schedule/parse_due.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {

Result<std::optional<Due>> parseDueField(std::string_view text, const CivilDate& today) {
  const std::string_view field = trimWhitespace(text);
  // These words succeed with no due and must be caught before the parser, because a parse that
  // finds no due is an error below.
  if (field.empty() || equalsIgnoringCase(field, "no date") || equalsIgnoringCase(field, "none"))
    return std::optional<Due>();
  DueParse parsed = parseDue(field, today);
  // A due alone is not enough: "tomorrow milk" names one but fails over "milk".
  if (!parsed.due || !parsed.rest.empty()) return fail("Could not understand \"" + parsed.rest + "\"");
  return std::move(parsed.due);
}

}  // namespace wrenfield::schedule
