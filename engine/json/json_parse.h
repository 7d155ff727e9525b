// engine/json/json_parse.h
//
// Reads JSON text as JSON.parse does: the grammar of RFC 8259 and nothing
// more (no comments, trailing commas, leading zeros, NaN or Infinity; white
// space is space, tab, line feed and carriage return only). A key repeated
// in an object keeps its first position and takes its last value.
//
// Where the engine differs from JSON.parse, because the engine never holds a
// non-finite number or ill-formed UTF-8:
// - a number too large for a double (1e400) is an error, "number out of
//   range at offset N", where JSON.parse would give Infinity;
// - the text is UTF-8 from the host; an ill-formed byte sequence inside a
//   string reads as U+FFFD (one per maximal subpart, as TextDecoder does).
//   A lone surrogate can only come from a \u escape.
//
// Malformed text returns an error naming the byte offset of the fault, e.g.
// "expected ':' at offset 5"; it never aborts and never reads past the end.
// Nesting deeper than kMaxDepth arrays and objects is an error too.
// Stateless; safe from any thread.
#pragma once

#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::json {

inline constexpr int kMaxDepth = 512;

Result<Json> parseJson(std::string_view text);

}  // namespace wrenfield::json
