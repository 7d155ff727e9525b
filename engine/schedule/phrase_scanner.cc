// engine/schedule/phrase_scanner.cc
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

// Past the end this gives 0, a byte no white-space sequence contains, so a character cut off at
// the end of the text matches nothing.
unsigned char byteAt(std::string_view text, std::size_t at) {
  return at < text.size() ? static_cast<unsigned char>(text[at]) : 0;
}

}  // namespace

std::size_t wideWhitespaceLength(std::string_view text, std::size_t at) {
  const unsigned char lead = byteAt(text, at);
  const unsigned char second = byteAt(text, at + 1);
  const unsigned char third = byteAt(text, at + 2);
  switch (lead) {
    case 0xC2: return second == 0xA0 ? 2 : 0;                   // U+00A0
    case 0xE1: return second == 0x9A && third == 0x80 ? 3 : 0;  // U+1680
    case 0xE2:
      // U+2003, for example, is E2 80 83 and falls in the range; U+200B ends in 8B, just past it,
      // and is not white space.
      if (second == 0x80)  // U+2000..200A, 2028, 2029, 202F
        return (third >= 0x80 && third <= 0x8A) || third == 0xA8 || third == 0xA9 || third == 0xAF ? 3 : 0;
      return second == 0x81 && third == 0x9F ? 3 : 0;           // U+205F
    case 0xE3: return second == 0x80 && third == 0x80 ? 3 : 0;  // U+3000
    case 0xEF: return second == 0xBB && third == 0xBF ? 3 : 0;  // U+FEFF
    default: return 0;
  }
}

std::size_t skipWhitespace(std::string_view text, std::size_t at) {
  while (std::size_t length = whitespaceLength(text, at)) at += length;
  return at;
}

std::string_view trimWhitespace(std::string_view text) {
  const std::size_t start = skipWhitespace(text, 0);
  // Scans forwards, since white space is recognized at its first byte. `end` follows the last byte
  // that isn't white space: for "a b  " it goes to 1, then 3, and stays there. Text that is all
  // white space skips the loop and gives an empty view.
  std::size_t end = start;
  for (std::size_t at = start; at < text.size();) {
    if (std::size_t length = whitespaceLength(text, at)) {
      at += length;
    } else {
      // One byte at a time is enough: the later bytes of a UTF-8 character never equal a lead byte
      // of white space.
      end = ++at;
    }
  }
  return text.substr(start, end - start);
}

std::size_t letterRunEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && isAsciiLetter(text[at])) ++at;
  return at;
}

std::size_t digitRunEnd(std::string_view text, std::size_t at) {
  while (at < text.size() && isAsciiDigit(text[at])) ++at;
  return at;
}

}  // namespace wrenfield::schedule
