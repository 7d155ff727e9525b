// engine/data/json_cursor.cc
//
// String scanning looks at 8 bytes at a time for the bytes that need a
// closer look (quote, backslash, control characters, non-ASCII); the rest
// follows json_parse.cc's grammar rule by rule.
#include "engine/data/json_cursor.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "engine/json/json_parse.h"
#include "engine/json/json_scan.h"
#include "engine/json/number_text.h"
#include "engine/json/utf.h"

namespace wrenfield::data {
namespace {

// Multiplying this by a byte value repeats that byte in all eight positions of a word; kHighBits
// then picks the top bit of each.
constexpr std::uint64_t kOnes = 0x0101010101010101ull;
constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

// Digits up to which any double prints as the integer itself.
constexpr std::size_t kPlainIntegerDigits = 15;
// An integer part of at most this many digits and no exponent cannot
// overflow a double, so it needs no conversion to prove it in range.
constexpr std::size_t kSurelyFiniteDigits = 300;
// Objects with more keys are not checked for repeated keys, and so are not
// taken as canonical.
constexpr std::size_t kKeysCheckedForRepeats = 16;

using json::hexUnitAt;
using json::isAsciiDigit;

// Offset of the first byte in `text` from `from` on that is a quote, a
// backslash, below U+0020 or non-ASCII; text.size() when there is none.
// The lowest flagged byte of each word is exact: a borrow only ever starts
// at a byte that is flagged itself.
inline std::size_t findSpecialByte(std::string_view text, std::size_t from) {
  const char* bytes = text.data();
  std::size_t at = from;
  for (; at + 8 <= text.size(); at += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes + at, sizeof word);
    // XOR turns a matching byte into 0, and subtracting 1 from 0 sets its top bit: a quote gives
    // 0x22 ^ 0x22 = 0, then 0xFF, while 'A' gives 0x63, then 0x62. Likewise 0x1F - 0x20 wraps to
    // 0xFF, but a space gives 0.
    const std::uint64_t quote = word ^ (kOnes * '"');
    const std::uint64_t backslash = word ^ (kOnes * '\\');
    const std::uint64_t flags = ((quote - kOnes) | (backslash - kOnes) | (word - kOnes * 0x20) | word) & kHighBits;
    // On a little-endian load the first byte of text is the lowest byte of the word. A lowest flag
    // at bit 23 gives 23 / 8 = 2, the third byte. Flags above the lowest may come from a borrow,
    // so they are not used.
    if (flags) return at + static_cast<std::size_t>(std::countr_zero(flags) / 8);
  }
  // Fewer than 8 bytes are left; a word load here would read past the text.
  for (; at < text.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte == '"' || byte == '\\' || byte < 0x20 || byte >= 0x80) return at;
  }
  return at;
}

}  // namespace

// `depth` is the level around the value, so a container is scanned at depth + 1: for [[1]] from
// depth 0, the outer array is level 1 and the inner one level 2. `out` is meaningful only when
// this returns true.
bool JsonCursor::scanValue(ValueToken& out, int depth) {
  if (atEnd()) return failAtEnd();
  const std::size_t start = pos_;
  std::string_view word;
  switch (peek()) {
    case '"': return scanString(out);
    case '{': return scanContainer(out, depth + 1, '}');
    case '[': return scanContainer(out, depth + 1, ']');
    case 't': out.kind = json::Kind::kBool; word = "true"; break;
    case 'f': out.kind = json::Kind::kBool; word = "false"; break;
    case 'n': out.kind = json::Kind::kNull; word = "null"; break;
    default:
      if (peek() == '-' || isAsciiDigit(peek())) return scanNumber(out);
      return failAt(pos_, "expected a value");
  }
  if (!scanLiteral(word)) return false;
  out.raw = text_.substr(start, word.size());
  out.canonical = true;
  return true;
}

bool JsonCursor::scanContainer(ValueToken& out, int depth, char close) {
  if (depth > json::kMaxDepth) return failAt(pos_, "nesting deeper than " + std::to_string(json::kMaxDepth));
  const std::size_t start = pos_++;
  const bool isObject = close == '}';
  bool canonical = !skipWhitespace();
  std::string_view keys[kKeysCheckedForRepeats];
  std::size_t keyCount = 0;
  if (!atEnd() && peek() == close) {
    ++pos_;
  } else {
    // Holds the key and then the value of each member, so the key's text must be saved in `keys`
    // before scanValue overwrites it.
    ValueToken inner;
    for (;;) {
      // &= evaluates its right side even when `canonical` is already false, so the white space is
      // still stepped over.
      canonical &= !skipWhitespace();
      if (isObject) {
        if (atEnd()) return failAtEnd();
        if (peek() != '"') return failAt(pos_, "expected a string key");
        if (!scanString(inner)) return false;
        // Array-index keys ("0", "12") are listed first by JavaScript, so
        // an object holding one is rewritten into that order.
        canonical &= inner.canonical && keyCount < kKeysCheckedForRepeats &&
                     !json::isArrayIndexKey(inner.raw.substr(1, inner.raw.size() - 2));
        // Comparing raw text is enough, since only keys without escapes get here. The 17th key has
        // already cleared `canonical`, which also keeps the store below inside the array.
        for (std::size_t i = 0; canonical && i < keyCount; ++i) canonical = keys[i] != inner.raw;
        if (canonical) keys[keyCount++] = inner.raw;
        // expect() skips white space without reporting it, so it has to be noticed here first.
        canonical &= !skipWhitespace();
        if (!expect(':', "expected ':'")) return false;
        canonical &= !skipWhitespace();
      }
      if (!scanValue(inner, depth)) return false;
      const bool spaced = skipWhitespace();
      canonical &= inner.canonical && !spaced;
      if (atEnd()) return failAtEnd();
      const char next = text_[pos_++];
      if (next == close) break;
      // The character is already passed, hence pos_ - 1. After a comma the loop demands another
      // member, so [1,] fails with "expected a value" at the bracket.
      if (next != ',') return failAt(pos_ - 1, isObject ? "expected ',' or '}'" : "expected ',' or ']'");
    }
  }
  out.kind = isObject ? json::Kind::kObject : json::Kind::kArray;
  out.raw = text_.substr(start, pos_ - start);
  out.canonical = canonical;
  return true;
}

// Steps from one special byte to the next until the closing quote. Escapes and ill-formed UTF-8
// only make the token not canonical, to be resolved by decodeEscapedString; a raw control
// character is a fault.
bool JsonCursor::scanString(ValueToken& out) {
  const std::size_t start = pos_++;
  bool canonical = true;
  for (;;) {
    pos_ = findSpecialByte(text_, pos_);
    if (atEnd()) return failAtEnd();
    const auto byte = static_cast<unsigned char>(peek());
    if (byte == '"') break;
    if (byte == '\\') {
      canonical = false;
      if (!scanEscape()) return false;
    } else if (byte < 0x20) {
      return failAt(pos_, "control character in string");
    } else {
      const json::DecodedChar c = json::decodeUtf8(text_, pos_, json::SurrogateBytes::kReject);
      canonical = canonical && c.wellFormed;
      pos_ += c.length;
    }
  }
  ++pos_;
  out.kind = json::Kind::kString;
  out.raw = text_.substr(start, pos_ - start);
  out.canonical = canonical;
  return true;
}

bool JsonCursor::scanEscape() {
  const std::size_t at = pos_;
  if (text_.size() - pos_ < 2) return failAtEnd();
  const char kind = text_[pos_ + 1];
  pos_ += 2;
  switch (kind) {
    case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': return true;
    case 'u':
      if (hexUnitAt(text_, pos_) < 0) return failAt(at, "invalid escape");
      pos_ += 4;
      return true;
    default: return failAt(at, "invalid escape");
  }
}

bool JsonCursor::scanNumber(ValueToken& out) {
  const std::size_t start = pos_;
  if (peek() == '-') ++pos_;
  if (atEnd()) return failAtEnd();
  std::size_t integerDigits = 1;
  // A leading zero ends the integer part. For 01 the token is just 0, and the 1 is left for the
  // caller to refuse.
  if (peek() == '0') {
    ++pos_;
  } else if (!scanDigits(integerDigits)) {
    return false;
  }
  bool plain = true;
  std::size_t ignored = 0;
  if (!atEnd() && peek() == '.') {
    ++pos_;
    plain = false;
    if (!scanDigits(ignored)) return false;
  }
  bool exponent = false;
  if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
    ++pos_;
    plain = false;
    exponent = true;
    if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
    if (!scanDigits(ignored)) return false;
  }
  out.kind = json::Kind::kNumber;
  out.raw = text_.substr(start, pos_ - start);
  // 120 is canonical, but 1.0 and 1e3 are not, since they would print as 1 and 1000; -0 would
  // print as 0.
  out.canonical = plain && integerDigits <= kPlainIntegerDigits && out.raw != "-0";
  // The conversion is made only where the size is in doubt: 1e999 is refused here, while 0.25 is
  // never converted.
  if ((exponent || integerDigits > kSurelyFiniteDigits) && !json::readJsonNumber(out.raw)) {
    return failAt(start, "number out of range");
  }
  return true;
}

// Needs at least one digit, which is what refuses "1.", "1e+" and a lone minus sign. `count` is
// set only on success.
bool JsonCursor::scanDigits(std::size_t& count) {
  if (atEnd()) return failAtEnd();
  if (!isAsciiDigit(peek())) return failAt(pos_, "invalid number");
  const std::size_t start = pos_;
  while (!atEnd() && isAsciiDigit(peek())) ++pos_;
  count = pos_ - start;
  return true;
}

// Text that ends early, as in "tru", is reported as an unexpected end; "trux" is reported at its
// offset 3. The cursor moves only after the whole word has matched.
bool JsonCursor::scanLiteral(std::string_view word) {
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (pos_ + i >= text_.size()) return failAtEnd();
    if (text_[pos_ + i] != word[i]) return failAt(pos_ + i, "unexpected character");
  }
  pos_ += word.size();
  return true;
}

// Returns false so that a scanning step can record its fault and fail in one statement. The cursor
// is left where it was.
bool JsonCursor::failAt(std::size_t offset, std::string_view what) {
  error_ = std::string(what) + " at offset " + std::to_string(offset);
  return false;
}

bool JsonCursor::failAtEnd() { return failAt(text_.size(), "unexpected end of text"); }

// Repeats the walk of scanString without its fault checks, relying on that scan having accepted
// the token. The returned view points into `scratch` and is lost when `scratch` changes.
std::string_view decodeEscapedString(const ValueToken& token, std::string& scratch) {
  const std::string_view inner = token.raw.substr(1, token.raw.size() - 2);
  scratch.clear();
  std::size_t at = 0;
  while (at < inner.size()) {
    const std::size_t special = findSpecialByte(inner, at);
    scratch.append(inner.data() + at, special - at);
    at = special;
    if (at >= inner.size()) break;
    if (inner[at] != '\\') {
      const json::DecodedChar c = json::decodeUtf8(inner, at, json::SurrogateBytes::kReject);
      if (c.wellFormed) {
        scratch.append(inner.data() + at, c.length);
      } else {
        json::appendUtf8(scratch, json::kReplacementCharacter);
      }
      at += c.length;
      continue;
    }
    // A scanned string has no backslash as its last inner byte, so this index is in range.
    const char kind = inner[at + 1];
    at += 2;
    switch (kind) {
      case 'b': scratch += '\b'; continue;
      case 'f': scratch += '\f'; continue;
      case 'n': scratch += '\n'; continue;
      case 'r': scratch += '\r'; continue;
      case 't': scratch += '\t'; continue;
      // Leaves the switch to read the hex digits below; the other cases continue the outer loop.
      case 'u': break;
      default: scratch += kind; continue;  // '"', '\\' and '/' stand for themselves
    }
    auto codePoint = static_cast<char32_t>(hexUnitAt(inner, at));
    at += 4;
    // An escaped pair is one character; an unpaired surrogate stays alone.
    if (json::isHighSurrogate(codePoint) && inner.size() - at >= 6 && inner[at] == '\\' && inner[at + 1] == 'u') {
      const int low = hexUnitAt(inner, at + 2);
      if (low >= 0 && json::isLowSurrogate(static_cast<char32_t>(low))) {
        codePoint = json::combineSurrogates(codePoint, static_cast<char32_t>(low));
        at += 6;
      }
    }
    json::appendUtf8(scratch, codePoint);
  }
  return scratch;
}

}  // namespace wrenfield::data
