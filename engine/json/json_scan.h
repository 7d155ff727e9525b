// engine/json/json_scan.h
//
// Character tests shared by the two readers of JSON text: the parser that
// builds values and the materializer's cursor that scans change rows in
// place.
#pragma once

#include <cstddef>
#include <string_view>

namespace wrenfield::json {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The value of a hex digit, or -1.
inline int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The UTF-16 code unit written as four hex digits at `from` (after "\u"),
// or -1 when there are not four hex digits there.
inline int hexUnitAt(std::string_view text, std::size_t from) {
  if (from > text.size() || text.size() - from < 4) return -1;
  int unit = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const int digit = hexDigitValue(text[from + i]);
    if (digit < 0) return -1;
    unit = unit * 16 + digit;
  }
  return unit;
}

}  // namespace wrenfield::json
