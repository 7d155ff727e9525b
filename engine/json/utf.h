// engine/json/utf.h
//
// UTF-8 as the engine holds JavaScript strings, and the UTF-16 view that
// JavaScript (and the platform's collation) measures and orders them by.
//
// Representation: engine strings are UTF-8, except that a lone UTF-16
// surrogate (legal in a JavaScript string) is held as its three-byte
// generalized UTF-8 form (ED A0..BF xx), so it survives a round trip.
//
// Bad bytes: every function here reads an ill-formed sequence as one U+FFFD
// per maximal subpart, as the web view's TextDecoder does: "\xE2\x82A" reads
// as U+FFFD followed by "A". Nothing here fails or reads out of bounds.
// Stateless functions; safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace wrenfield::json {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Whether a three-byte surrogate form reads as that surrogate (engine
// strings) or as ill-formed bytes (text arriving from outside, which never
// carries surrogates as bytes).
enum class SurrogateBytes { kAccept, kReject };

struct DecodedChar {
  char32_t codePoint;   // U+FFFD when !wellFormed
  std::uint8_t length;  // bytes consumed, 1..4
  bool wellFormed;
};

// The character that starts at text[at].
// REQUIRES: at < text.size().
DecodedChar decodeUtf8(std::string_view text, std::size_t at, SurrogateBytes surrogates);

// Appends `codePoint` as UTF-8; a surrogate becomes its three-byte form.
// REQUIRES: codePoint <= 0x10FFFF.
void appendUtf8(std::string& out, char32_t codePoint);

inline bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
inline bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
inline bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
inline char32_t combineSurrogates(char32_t high, char32_t low) {
  return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}

// JavaScript's `length` of the string: its number of UTF-16 code units.
std::size_t utf16Length(std::string_view utf8);

// Orders two strings by their UTF-16 code units, as JavaScript's `<` does:
// negative, zero or positive. This differs from byte order where a
// character above U+FFFF meets one in U+E000..U+FFFF.
int compareUtf16(std::string_view a, std::string_view b);

std::u16string toUtf16(std::string_view utf8);
// Surrogate pairs become four-byte characters; lone surrogates keep their
// three-byte form, so fromUtf16(toUtf16(s)) == s for every string the
// parser produces.
std::string fromUtf16(std::u16string_view utf16);

}  // namespace wrenfield::json
