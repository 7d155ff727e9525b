// engine/json/json_stringify.cc
//
// Writes straight into one output string. Runs of characters that need no
// escape are copied in one piece; the UTF-8 decoder is consulted only for
// bytes from 0x80 up.
#include "engine/json/json_stringify.h"

#include <cmath>

#include "engine/json/number_text.h"
#include "engine/json/utf.h"

namespace wrenfield::json {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void appendUnitEscape(std::string& out, char32_t unit) {
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += kHexDigits[(unit >> shift) & 0xF];
}

// REQUIRES: byte < 0x80 and it needs an escape.
void appendAsciiEscape(std::string& out, unsigned char byte) {
  switch (byte) {
    case '"': out += "\\\""; break;
    case '\\': out += "\\\\"; break;
    case '\b': out += "\\b"; break;
    case '\f': out += "\\f"; break;
    case '\n': out += "\\n"; break;
    case '\r': out += "\\r"; break;
    case '\t': out += "\\t"; break;
    // Control characters without a short form, such as 0x01, end up here.
    default: appendUnitEscape(out, byte);
  }
}

// The low surrogate held (in three bytes) at text[at], or 0.
char32_t lowSurrogateAt(std::string_view text, std::size_t at) {
  // A high surrogate may be the last thing in the text, which leaves `at` at the end with nothing
  // to decode. 0 can stand for "none" because no surrogate has that value.
  if (at >= text.size()) return 0;
  const DecodedChar c = decodeUtf8(text, at, SurrogateBytes::kAccept);
  return c.wellFormed && isLowSurrogate(c.codePoint) ? c.codePoint : 0;
}

bool needsEscape(unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; }

}  // namespace

// Throughout the loop, everything before `run` has been written and text[run, at) is waiting to be
// copied unchanged. Each branch that writes something else must first flush that run and then move
// `run` past what it replaced, or bytes would be lost or doubled.
void appendJsonString(std::string& out, std::string_view text) {
  out += '"';
  std::size_t run = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (!needsEscape(byte)) {
        ++at;
        continue;
      }
      out.append(text.data() + run, at - run);
      appendAsciiEscape(out, byte);
      run = ++at;
      continue;
    }
    const DecodedChar c = decodeUtf8(text, at, SurrogateBytes::kAccept);
    if (c.wellFormed && !isSurrogate(c.codePoint)) {
      at += c.length;
      continue;
    }
    out.append(text.data() + run, at - run);
    // Moves past this character first, so that lowSurrogateAt looks at the one after it.
    at += c.length;
    if (!c.wellFormed) {
      appendUtf8(out, kReplacementCharacter);
    } else if (const char32_t low = lowSurrogateAt(text, at); isHighSurrogate(c.codePoint) && low != 0) {
      // Two halves held separately are still one character.
      appendUtf8(out, combineSurrogates(c.codePoint, low));
      // Skips the low half as well, which was just written as part of the pair. ED A0 BD ED B8 80
      // is D83D then DE00, and comes out as F0 9F 98 80.
      at += 3;
    } else {
      appendUnitEscape(out, c.codePoint);
    }
    run = at;
  }
  // Flushes what follows the last escape, or the whole text when nothing needed one.
  out.append(text.data() + run, at - run);
  out += '"';
}

// Recurses once per level of nesting, so stack use grows with the depth of the value.
void appendJsonText(std::string& out, const Json& value) {
  switch (value.kind()) {
    case Kind::kNull:
      out += "null";
      break;
    case Kind::kBool:
      out += value.asBool() ? "true" : "false";
      break;
    case Kind::kNumber:
      // appendNumber would write NaN or Infinity here, which are not JSON.
      if (std::isfinite(value.asNumber())) {
        appendNumber(out, value.asNumber());
      } else {
        out += "null";
      }
      break;
    case Kind::kString:
      appendJsonString(out, value.asString());
      break;
    case Kind::kArray: {
      out += '[';
      bool first = true;
      for (const Json& item : value.asArray()) {
        if (!first) out += ',';
        first = false;
        appendJsonText(out, item);
      }
      out += ']';
      break;
    }
    case Kind::kObject: {
      out += '{';
      bool first = true;
      for (const Member& member : value.asObject()) {
        if (!first) out += ',';
        first = false;
        appendJsonString(out, member.key);
        out += ':';
        appendJsonText(out, member.value);
      }
      out += '}';
      break;
    }
  }
}

std::string stringify(const Json& value) {
  std::string out;
  appendJsonText(out, value);
  return out;
}

}  // namespace wrenfield::json
