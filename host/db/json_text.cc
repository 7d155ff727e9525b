// host/db/json_text.cc
//
// The string writer copies runs of plain bytes in one append and decodes
// only what needs attention: escapes and bytes of 0x80 and above.
#include "host/db/json_text.h"

#include <cassert>
#include <charconv>
#include <cmath>

namespace wrenfield::host {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD in UTF-8

bool needsAttention(unsigned char c) { return c < 0x20 || c == '"' || c == '\\' || c >= 0x80; }

void appendEscape(std::string& out, unsigned char c) {
  switch (c) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
  }
  constexpr char kHex[] = "0123456789abcdef";
  const char escape[] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
  out.append(escape, sizeof escape);
}

// Length of the well-formed UTF-8 sequence at the start of `s`, or, when it
// is malformed, minus the length of its maximal invalid subpart (at least 1).
// REQUIRES: !s.empty() and s[0] >= 0x80.
int utf8SequenceLength(std::string_view s) {
  const auto lead = static_cast<unsigned char>(s[0]);
  int length = 0;
  unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // no overlong forms
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return -1;  // a continuation byte or a byte that never starts a sequence
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) >= s.size()) return -i;
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < low || c > high) return -i;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

void appendJsonString(std::string& out, std::string_view bytes) {
  out += '"';
  std::size_t plainStart = 0;
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (!needsAttention(c)) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const int length = utf8SequenceLength(bytes.substr(i));
      if (length > 0) {
        i += length;  // valid: stays in the plain run
        continue;
      }
      out.append(bytes.substr(plainStart, i - plainStart));
      out += kReplacement;
      i += -length;
    } else {
      out.append(bytes.substr(plainStart, i - plainStart));
      appendEscape(out, c);
      ++i;
    }
    plainStart = i;
  }
  out.append(bytes.substr(plainStart));
  out += '"';
}

void appendJsonInteger(std::string& out, std::int64_t value) {
  char digits[24];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

void appendJsonReal(std::string& out, double value) {
  assert(std::isfinite(value));
  // Shortest round-trip form; its layout ("1.5e-07", "1e+21") is valid JSON
  // and JSON.parse reads the same double from it.
  char digits[32];
  auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

}  // namespace wrenfield::host
