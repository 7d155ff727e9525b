/*
 * Converts between scanned JSON tokens and the canonical text of their values. Writing returns the
 * token's own bytes where they already serve and otherwise rewrites them by kind; reading picks
 * the kind from the first character and leaves the general parser for what has no shortcut.
 */
#include "engine/data/canonical_value.h"

#include <cassert>
#include <optional>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/json/number_text.h"

namespace wrenfield::data {

// The result may view either the token's source text or `out`, so both must stay unchanged while
// it is used.
std::string_view canonicalText(const ValueToken& token, std::string& out) {
  if (token.canonical) return token.raw;
  // The writers below append, and callers may reuse the buffer.
  out.clear();
  switch (token.kind) {
    case json::Kind::kNull:
    case json::Kind::kBool: return token.raw;
    case json::Kind::kNumber: {
      const std::optional<double> number = json::readJsonNumber(token.raw);
      assert(number);
      // For example, 1e2 is rewritten as 100.
      json::appendNumber(out, *number);
      return out;
    }
    case json::Kind::kString: {
      std::string decoded;
      json::appendJsonString(out, decodeString(token, decoded));
      return out;
    }
    case json::Kind::kArray:
    case json::Kind::kObject: {
      const Result<json::Json> value = json::parseJson(token.raw);
      assert(value.ok());
      json::appendJsonText(out, value.value());
      return out;
    }
  }
  return token.raw;
}

json::Json valueFromCanonicalText(std::string_view text) {
  assert(!text.empty());
  switch (text.front()) {
    case 'n': return json::Json();
    case 't': return json::Json(true);
    case 'f': return json::Json(false);
    // The cut drops the two quotes: a text of 4 characters, "ab" with its quotes, yields the 2
    // between them.
    case '"':
      // A canonical string without a backslash holds its value as it stands.
      if (text.find('\\') == std::string_view::npos) return json::Json(text.substr(1, text.size() - 2));
      break;
    case '{':
    case '[': break;
    default:
      if (const std::optional<double> number = json::readJsonNumber(text)) return json::Json(*number);
      break;
  }
  Result<json::Json> value = json::parseJson(text);
  assert(value.ok());
  return value.ok() ? std::move(value).value() : json::Json();
}

}  // namespace wrenfield::data
