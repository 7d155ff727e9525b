// engine/json/utf.cc
//
// The UTF-8 decoder behind every string operation of engine/json, and the
// UTF-16 views built on it. The decoder follows the WHATWG UTF-8 decoder's
// byte ranges, so ill-formed input splits into the same maximal subparts
// (each one U+FFFD) as in the web view.
#include "engine/json/utf.h"

namespace wrenfield::json {
namespace {

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Yields a string's UTF-16 code units one at a time, or -1 at the end.
class Utf16Units {
 public:
  Utf16Units(std::string_view text, std::size_t at) : text_(text), at_(at) {}

  int next() {
    if (pendingLow_ != 0) {
      int unit = pendingLow_;
      pendingLow_ = 0;
      return unit;
    }
    if (at_ >= text_.size()) return -1;
    DecodedChar c = decodeUtf8(text_, at_, SurrogateBytes::kAccept);
    at_ += c.length;
    if (c.codePoint < 0x10000) return static_cast<int>(c.codePoint);
    char32_t offset = c.codePoint - 0x10000;
    pendingLow_ = static_cast<int>(0xDC00 + (offset & 0x3FF));
    return static_cast<int>(0xD800 + (offset >> 10));
  }

 private:
  std::string_view text_;
  std::size_t at_;
  int pendingLow_ = 0;
};

}  // namespace

DecodedChar decodeUtf8(std::string_view text, std::size_t at, SurrogateBytes surrogates) {
  const auto byteAt = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byteAt(at);
  if (lead < 0x80) return {lead, 1, true};

  std::uint8_t length;
  char32_t codePoint;
  // The range the first continuation byte must fall in; it excludes overlong
  // forms, values above U+10FFFF and (when rejected) surrogates.
  unsigned char low = 0x80, high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    codePoint = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    codePoint = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED && surrogates == SurrogateBytes::kReject) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    codePoint = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return {kReplacementCharacter, 1, false};
  }

  for (std::uint8_t i = 1; i < length; ++i) {
    if (at + i >= text.size()) return {kReplacementCharacter, i, false};
    const unsigned char byte = byteAt(at + i);
    if (byte < low || byte > high) return {kReplacementCharacter, i, false};
    low = 0x80;
    high = 0xBF;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return {codePoint, length, true};
}

void appendUtf8(std::string& out, char32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

std::size_t utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t at = 0; at < utf8.size();) {
    if (static_cast<unsigned char>(utf8[at]) < 0x80) {
      ++at;
      ++units;
      continue;
    }
    DecodedChar c = decodeUtf8(utf8, at, SurrogateBytes::kAccept);
    at += c.length;
    units += c.codePoint >= 0x10000 ? 2 : 1;
  }
  return units;
}

int compareUtf16(std::string_view a, std::string_view b) {
  std::size_t same = 0;
  const std::size_t shorter = a.size() < b.size() ? a.size() : b.size();
  while (same < shorter && a[same] == b[same]) ++same;
  if (same == a.size() && same == b.size()) return 0;

  // Resume decoding where a character starts in both strings: any byte that
  // is not a continuation byte starts one, whatever came before it.
  const auto continuesAt = [](std::string_view s, std::size_t i) {
    return i < s.size() && isContinuation(static_cast<unsigned char>(s[i]));
  };
  std::size_t start = same;
  while (start > 0 && (continuesAt(a, start) || continuesAt(b, start))) --start;

  Utf16Units left(a, start), right(b, start);
  for (;;) {
    const int l = left.next(), r = right.next();
    if (l != r) return l < r ? -1 : 1;
    if (l < 0) return 0;
  }
}

std::u16string toUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  Utf16Units units(utf8, 0);
  for (int unit = units.next(); unit >= 0; unit = units.next()) out += static_cast<char16_t>(unit);
  return out;
}

std::string fromUtf16(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char32_t unit = utf16[i];
    if (isHighSurrogate(unit) && i + 1 < utf16.size() && isLowSurrogate(utf16[i + 1])) {
      unit = combineSurrogates(unit, utf16[++i]);
    }
    appendUtf8(out, unit);
  }
  return out;
}

}  // namespace wrenfield::json
