// engine/schedule/letter_case.cc
#include "engine/schedule/letter_case.h"

#include <vector>

#include "engine/json/utf.h"

namespace wrenfield::schedule {
namespace {

constexpr char32_t kCapitalSigma = 0x3A3;
constexpr char32_t kFinalSigma = 0x3C2;
constexpr char32_t kCapitalIWithDot = 0x130;

bool in(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }
// In a block where capitals sit at even (or odd) code points, each followed by its small letter.
bool pairedCapital(char32_t c, char32_t first, char32_t last) { return in(c, first, last) && (c - first) % 2 == 0; }

// The simple lower case of `c`; `c` itself when it has none here.
char32_t lowerOf(char32_t c) {
  if (in(c, 'A', 'Z') || (in(c, 0xC0, 0xDE) && c != 0xD7)) return c + 0x20;
  if (pairedCapital(c, 0x100, 0x12F) || pairedCapital(c, 0x132, 0x137) || pairedCapital(c, 0x139, 0x148) ||
      pairedCapital(c, 0x14A, 0x177) || pairedCapital(c, 0x179, 0x17E))
    return c + 1;
  if (c == 0x178) return 0xFF;
  if (pairedCapital(c, 0x1E00, 0x1E95) || pairedCapital(c, 0x1EA0, 0x1EFF)) return c + 1;
  if (c == 0x1E9E) return 0xDF;
  if (c == 0x386) return 0x3AC;
  if (in(c, 0x388, 0x38A)) return c + 37;
  if (c == 0x38C) return 0x3CC;
  if (in(c, 0x38E, 0x38F)) return c + 63;
  if (in(c, 0x391, 0x3AB) && c != 0x3A2) return c + 0x20;
  if (in(c, 0x400, 0x40F)) return c + 0x50;
  if (in(c, 0x410, 0x42F)) return c + 0x20;
  if (pairedCapital(c, 0x460, 0x481) || pairedCapital(c, 0x48A, 0x4BF) || pairedCapital(c, 0x4D0, 0x52F)) return c + 1;
  if (c == 0x4C0) return 0x4CF;
  if (pairedCapital(c, 0x4C1, 0x4CE)) return c + 1;
  if (in(c, 0x531, 0x556)) return c + 0x30;
  if (in(c, 0xFF21, 0xFF3A)) return c + 0x20;
  return c;
}

// Letters of the scripts above, capital or small: what decides whether a
// sigma ends a word.
bool isLetter(char32_t c) {
  return in(c, 'A', 'Z') || in(c, 'a', 'z') || (in(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || in(c, 0x386, 0x3FF) ||
         in(c, 0x400, 0x481) || in(c, 0x48A, 0x52F) || in(c, 0x531, 0x556) || in(c, 0x561, 0x587) ||
         in(c, 0x1E00, 0x1EFF) || in(c, 0xFF21, 0xFF3A) || in(c, 0xFF41, 0xFF5A);
}

}  // namespace

std::string lowerCased(std::string_view text) {
  std::vector<json::DecodedChar> chars;
  for (std::size_t at = 0; at < text.size();) {
    chars.push_back(json::decodeUtf8(text, at, json::SurrogateBytes::kAccept));
    at += chars.back().length;
  }
  std::string lower;
  lower.reserve(text.size());
  std::size_t at = 0;
  for (std::size_t i = 0; i < chars.size(); at += chars[i].length, ++i) {
    const json::DecodedChar& c = chars[i];
    if (!c.wellFormed) {
      lower.append(text, at, c.length);
    } else if (c.codePoint == kCapitalIWithDot) {
      lower += "i\xCC\x87";  // i and U+0307, as JavaScript writes it
    } else if (c.codePoint == kCapitalSigma && i > 0 && isLetter(chars[i - 1].codePoint) &&
               !(i + 1 < chars.size() && isLetter(chars[i + 1].codePoint))) {
      json::appendUtf8(lower, kFinalSigma);
    } else {
      json::appendUtf8(lower, lowerOf(c.codePoint));
    }
  }
  return lower;
}

}  // namespace wrenfield::schedule
