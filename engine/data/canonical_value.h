// engine/data/canonical_value.h
//
// A register keeps its value as the text JSON.stringify writes for it (the
// canonical text): compact, members in their order, numbers in
// JavaScript's shortest form, strings with JSON.stringify's escapes. Equal
// HLCs are decided by comparing these texts, and a record is built by
// reading them back. Stateless functions; safe from any thread.
#pragma once

#include <string>
#include <string_view>

#include "engine/data/json_cursor.h"
#include "engine/json/json.h"

namespace wrenfield::data {

// The canonical text of the value `token` was scanned from. Most values are
// written canonically already and come back as `token.raw` itself; the
// others are rewritten into `out`.
// REQUIRES: `token` came from a successful JsonCursor::scanValue().
std::string_view canonicalText(const ValueToken& token, std::string& out);

// The value a canonical text stands for.
// REQUIRES: `text` is a canonical text (as canonicalText() gives).
json::Json valueFromCanonicalText(std::string_view text);

}  // namespace wrenfield::data
