// host/db/json_text.h
//
// Appends SQL values to a JSON text being written by hand, so that rows go
// straight from SQLite into the answer without an intermediate JSON tree.
// What the page's JSON.parse reads back is exactly the value SQLite held:
//   - strings: quote, backslash and control characters escaped; byte
//     sequences that are not valid UTF-8 become U+FFFD, one per maximal
//     invalid subpart (the Unicode recommendation, as browsers decode);
//   - integers: exact decimal;
//   - reals: the shortest digits that read back as the same double.
// Pure functions; thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wrenfield::host {

// Appends `bytes` as a JSON string literal, quotes included.
void appendJsonString(std::string& out, std::string_view bytes);

void appendJsonInteger(std::string& out, std::int64_t value);

// REQUIRES: std::isfinite(value); JSON has no infinity or NaN.
void appendJsonReal(std::string& out, double value);

}  // namespace wrenfield::host
