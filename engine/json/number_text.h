// engine/json/number_text.h
//
// Numbers as JavaScript writes and reads them. Every JSON number is a double.
//
// Writing follows ECMAScript's Number::toString: the shortest digits that
// read back as the same double, plain notation for decimal exponents from
// -7 to 20 and exponent notation beyond ("1e+21", "1.5e-7"); -0 is "0".
// Reading gives the nearest double, as JSON.parse does, and does not depend
// on the C locale. Stateless; safe from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::json {

// Appends String(value): "NaN", "Infinity" and "-Infinity" for the
// non-finite values.
void appendNumber(std::string& out, double value);

inline std::string numberToString(double value) {
  std::string out;
  appendNumber(out, value);
  return out;
}

// The double nearest to `text`; a number too small for a double is ±0.
// std::nullopt when the number is too large for a double (JSON.parse would
// give ±Infinity).
// REQUIRES: `text` matches the JSON number grammar.
std::optional<double> readJsonNumber(std::string_view text);

}  // namespace wrenfield::json
