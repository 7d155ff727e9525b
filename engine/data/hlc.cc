// engine/data/hlc.cc
//
// A hand-written scanner for the fixed layout "ddddddddddddd-dddd-<node id>"
// (the 13 and 4 digits are ASCII only). The node id is checked as bytes: in
// UTF-8 the line breaks are the bytes LF and CR and the sequences E2 80 A8
// (U+2028) and E2 80 A9 (U+2029), and those bytes can mean nothing else, so
// no decoding is needed. Any other character, including a lone surrogate or
// a byte that is not UTF-8, may be part of a node id.
#include "engine/data/hlc.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "engine/json/number_text.h"
#include "engine/json/utf.h"

namespace wrenfield::data {
namespace {

constexpr std::size_t kMsDigits = 13;
constexpr std::size_t kCounterDigits = 4;
constexpr std::size_t kCounterAt = kMsDigits + 1;
constexpr std::size_t kNodeIdAt = kCounterAt + kCounterDigits + 1;
static_assert(kNodeIdAt == kHlcNodeIdAt);
constexpr std::size_t kWordDigits = 8;
// 10 to the power of the millisecond digits after the first word.
constexpr int64_t kLowMsSpan = 100000;
static_assert(std::endian::native == std::endian::little, "digits are read as little-endian words");

// The number written by `count` ASCII digits at `at`; -1 when one is not a digit.
int64_t readDigits(std::string_view text, std::size_t at, std::size_t count) {
  int64_t value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit > 9) return -1;
    value = value * 10 + digit;
  }
  return value;
}

// The number written by the eight ASCII digits at `at`, all converted at
// once in one 64-bit word (first digit in the lowest byte); -1 when one is
// not a digit.
int64_t readWordOfDigits(std::string_view text, std::size_t at) {
  uint64_t word;
  std::memcpy(&word, text.data() + at, sizeof word);
  // Every byte is 0x30..0x39: its high nibble is 3, and adding 6 keeps it 3.
  constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
  constexpr uint64_t kZeros = 0x3030303030303030;
  if ((word & kHighNibbles) != kZeros || ((word + 0x0606060606060606) & kHighNibbles) != kZeros) return -1;
  word -= kZeros;
  word = (word * 10 + (word >> 8)) & 0x00FF00FF00FF00FF;
  word = (word * 100 + (word >> 16)) & 0x0000FFFF0000FFFF;
  word = (word * 10000 + (word >> 32)) & 0xFFFFFFFF;
  return static_cast<int64_t>(word);
}

bool scan(std::string_view text, Hlc& out) {
  if (text.size() <= kNodeIdAt || !scanHlcClock(text, out)) return false;
  const std::string_view nodeId = text.substr(kNodeIdAt);
  if (!isValidNodeId(nodeId)) return false;
  out.nodeId = nodeId;
  return true;
}

// Appends what JavaScript's String(value) gives. Inside an array, null
// becomes the empty string, as Array.prototype.join has it.
void appendJsString(std::string& out, const json::Json& value) {
  switch (value.kind()) {
    case json::Kind::kNull: out += "null"; return;
    case json::Kind::kBool: out += value.asBool() ? "true" : "false"; return;
    case json::Kind::kNumber: json::appendNumber(out, value.asNumber()); return;
    case json::Kind::kString: out += value.asString(); return;
    case json::Kind::kObject: out += "[object Object]"; return;
    case json::Kind::kArray: {
      bool first = true;
      for (const json::Json& item : value.asArray()) {
        if (!first) out += ',';
        first = false;
        if (!item.isNull()) appendJsString(out, item);
      }
      return;
    }
  }
}

constexpr uint64_t kEveryByte = 0x0101010101010101;
constexpr uint64_t kEveryHighBit = 0x8080808080808080;

// Non-zero when any of the eight bytes of `word` is `byte` (the classic
// zero-byte test applied to word XOR byte; exact as to whether there is one).
uint64_t hasByte(uint64_t word, unsigned char byte) {
  const uint64_t x = word ^ (kEveryByte * byte);
  return (x - kEveryByte) & ~x & kEveryHighBit;
}

// Whether `text` holds LF, CR or E2 (the lead byte of U+2028 and U+2029).
// Every parse reads a whole node id, so this looks at eight bytes at a time
// and only a hit needs the exact byte-by-byte check.
bool mayHoldLineBreak(std::string_view text) {
  uint64_t hit = 0;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    hit |= hasByte(word, '\n') | hasByte(word, '\r') | hasByte(word, 0xE2);
  }
  for (; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    hit |= byte == '\n' || byte == '\r' || byte == 0xE2;
  }
  return hit != 0;
}

Error invalidHlc(std::string_view text) { return fail("Invalid HLC: " + std::string(text)); }

int sign(int64_t n) { return (n > 0) - (n < 0); }

void appendPadded(std::string& out, uint64_t value, std::size_t width) {
  char digits[20];
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  if (count < width) out.append(width - count, '0');
  while (count > 0) out += digits[--count];
}

}  // namespace

bool scanHlcClock(std::string_view text, Hlc& out) {
  if (text.size() < kNodeIdAt || text[kMsDigits] != '-' || text[kNodeIdAt - 1] != '-') return false;
  const int64_t high = readWordOfDigits(text, 0);
  const int64_t low = readDigits(text, kWordDigits, kMsDigits - kWordDigits);
  const int64_t counter = readDigits(text, kCounterAt, kCounterDigits);
  if (high < 0 || low < 0 || counter < 0) return false;
  out.ms = high * kLowMsSpan + low;
  out.counter = static_cast<int>(counter);
  return true;
}

bool isValidNodeId(std::string_view nodeId) {
  if (nodeId.empty()) return false;
  if (!mayHoldLineBreak(nodeId)) return true;
  for (std::size_t i = 0; i < nodeId.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(nodeId[i]);
    if (byte == '\n' || byte == '\r') return false;
    if (byte == 0xE2 && i + 2 < nodeId.size() && static_cast<unsigned char>(nodeId[i + 1]) == 0x80) {
      const unsigned char last = static_cast<unsigned char>(nodeId[i + 2]);
      if (last == 0xA8 || last == 0xA9) return false;
    }
  }
  return true;
}

Result<Hlc> parseHlc(std::string_view text) {
  Hlc hlc;
  if (!scan(text, hlc)) return invalidHlc(text);
  return hlc;
}

Result<Hlc> parseHlc(const json::Json& value) {
  if (value.isString()) return parseHlc(value.asString());
  std::string text;
  appendJsString(text, value);
  return invalidHlc(text);
}

bool isValidHlc(std::string_view text) {
  Hlc hlc;
  return scan(text, hlc);
}

bool isValidHlc(const json::Json& value) { return value.isString() && isValidHlc(value.asString()); }

std::string formatHlc(int64_t ms, int counter, std::string_view nodeId) {
  std::string out;
  out.reserve(kNodeIdAt + nodeId.size());
  appendPadded(out, static_cast<uint64_t>(ms), kMsDigits);
  out += '-';
  appendPadded(out, static_cast<uint64_t>(counter), kCounterDigits);
  out += '-';
  out += nodeId;
  return out;
}

Result<int> compareHlc(std::string_view a, std::string_view b) {
  Hlc left, right;
  if (!scan(a, left)) return invalidHlc(a);
  if (!scan(b, right)) return invalidHlc(b);
  return compareHlc(left, right);
}

int compareHlc(const Hlc& a, const Hlc& b) {
  if (a.ms != b.ms) return a.ms < b.ms ? -1 : 1;
  if (a.counter != b.counter) return a.counter < b.counter ? -1 : 1;
  return sign(json::compareUtf16(a.nodeId, b.nodeId));
}

}  // namespace wrenfield::data
