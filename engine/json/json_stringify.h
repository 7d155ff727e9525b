// engine/json/json_stringify.h
//
// Writes a value as JSON.stringify(value) does, byte for byte: no white
// space, object members in their order, numbers as number_text.h writes
// them (a non-finite number, which parsing never yields, becomes null).
//
// String escapes are JSON.stringify's: \" \\ \b \f \n \r \t, any other
// character below U+0020 as \u00xx, a lone surrogate as \udxxx (lower-case
// hex); everything else, "/" and U+007F included, is written as UTF-8.
// An ill-formed byte sequence in a string is written as U+FFFD (utf.h).
// Stateless; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace wrenfield::json {

std::string stringify(const Json& value);
// Appends stringify(value) to `out`, for building larger texts.
void appendJsonText(std::string& out, const Json& value);
// Appends the JSON text of a string: JSON.stringify(text).
void appendJsonString(std::string& out, std::string_view text);

}  // namespace wrenfield::json
