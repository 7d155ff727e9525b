// engine/notes/ip_host.cc
#include "engine/notes/ip_host.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace wrenfield::notes {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHexDigit(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
// Setting bit 0x20 turns an upper-case letter into lower case, so 'F' and 'f' both give 15. The
// character must already have passed isHexDigit.
int hexValue(char c) { return isDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }

// The result has at least one element, so callers may use back() even for empty text. Empty parts
// are kept: "1..2" gives "1", "" and "2". The parts are views into the text passed in.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// Numbers above this are too large for any part, so reading stops there.
constexpr uint64_t kTooLarge = uint64_t{1} << 40;

// The prefix picks the radix: "0x10" is 16, "010" is 8 and "10" is 10. A lone "0" is decimal, "0x"
// with no digits is 0, and "08" is refused because 8 is not an octal digit.
std::optional<uint64_t> ipv4Number(std::string_view part) {
  if (part.empty()) return std::nullopt;
  int radix = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    radix = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    radix = 8;
    part.remove_prefix(1);
  }
  uint64_t value = 0;
  for (char c : part) {
    const bool valid = radix == 16 ? isHexDigit(c) : radix == 8 ? (c >= '0' && c <= '7') : isDigit(c);
    if (!valid) return std::nullopt;
    // Once the value reaches the cap it stops growing, which rules out overflow, but the remaining
    // digits are still checked. The cap lies above 2^32, the largest limit in ipv4Host, so such a
    // value is refused there.
    if (value < kTooLarge) value = value * radix + hexValue(c);
  }
  return value;
}

std::string dottedDecimal(uint32_t address) {
  std::string out;
  for (int shift = 24; shift >= 0; shift -= 8) {
    if (!out.empty()) out.push_back('.');
    out += std::to_string((address >> shift) & 0xFF);
  }
  return out;
}

std::string hexPiece(uint16_t piece) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (int shift = 12; shift >= 0; shift -= 4) {
    const int digit = (piece >> shift) & 0xF;
    // Leading zeros are skipped, but the last digit is written regardless, so 0x0db8 gives "db8"
    // and 0 gives "0".
    if (digit != 0 || !out.empty() || shift == 0) out.push_back(kDigits[digit]);
  }
  return out;
}

}  // namespace

// Only the last label decides, after one trailing dot is ignored. "a.09" therefore counts as
// ending in a number even though ipv4Host refuses it.
bool endsInANumber(std::string_view host) {
  std::vector<std::string_view> labels = split(host, '.');
  if (labels.back().empty()) {
    if (labels.size() == 1) return false;
    labels.pop_back();
  }
  const std::string_view last = labels.back();
  if (!last.empty() && std::all_of(last.begin(), last.end(), isDigit)) return true;
  return last.size() >= 2 && last[0] == '0' && (last[1] == 'x' || last[1] == 'X') &&
         std::all_of(last.begin() + 2, last.end(), isHexDigit);
}

std::optional<std::string> ipv4Host(std::string_view host) {
  std::vector<std::string_view> parts = split(host, '.');
  if (parts.back().empty() && parts.size() > 1) parts.pop_back();
  if (parts.size() > 4) return std::nullopt;
  std::vector<uint64_t> numbers;
  for (std::string_view part : parts) {
    const std::optional<uint64_t> number = ipv4Number(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  for (size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  // The last part fills all the bytes the earlier parts leave. With four parts it must be below
  // 2^8, with three below 2^16, and a single part may use all 32 bits.
  const uint64_t lastLimit = uint64_t{1} << (8 * (5 - numbers.size()));
  if (numbers.back() >= lastLimit) return std::nullopt;
  uint64_t address = numbers.back();
  // For "127.1" this adds 127 << 24 to 1, giving 127.0.0.1. The limits above keep the parts from
  // overlapping.
  for (size_t i = 0; i + 1 < numbers.size(); ++i) address += numbers[i] << (8 * (3 - i));
  return dottedDecimal(static_cast<uint32_t>(address));
}

// The IPv6 parser of the URL standard, step by step.
std::optional<std::string> ipv6Host(std::string_view input) {
  std::array<uint16_t, 8> address{};
  size_t pieceIndex = 0;
  std::optional<size_t> compress;
  size_t at = 0;
  // Past the end this yields a NUL, which is neither a hex digit, a colon nor a dot, so looking
  // ahead needs no bounds checks.
  const auto c = [&](size_t i) { return i < input.size() ? input[i] : '\0'; };

  if (c(at) == ':') {
    if (c(at + 1) != ':') return std::nullopt;
    at += 2;
    // The "::" itself takes up one zero piece, and compress remembers the index just after it.
    compress = ++pieceIndex;
  }
  while (at < input.size()) {
    if (pieceIndex == 8) return std::nullopt;
    // The colon that ends a piece is consumed with that piece, so a colon here is the second one
    // of "::", which may occur only once.
    if (c(at) == ':') {
      if (compress) return std::nullopt;
      ++at;
      compress = ++pieceIndex;
      continue;
    }
    uint32_t value = 0;
    size_t length = 0;
    while (length < 4 && isHexDigit(c(at))) {
      value = value * 16 + hexValue(c(at));
      ++at;
      ++length;
    }
    if (c(at) == '.') {
      if (length == 0 || pieceIndex > 6) return std::nullopt;
      // The digits just read as hex are really the first decimal number of an embedded IPv4
      // address, so they are read again. That address needs two free pieces, hence the limit of 6
      // above.
      at -= length;
      size_t numbersSeen = 0;
      while (at < input.size()) {
        std::optional<uint32_t> ipv4Piece;
        if (numbersSeen > 0) {
          if (c(at) != '.' || numbersSeen >= 4) return std::nullopt;
          ++at;
        }
        if (!isDigit(c(at))) return std::nullopt;
        while (isDigit(c(at))) {
          const uint32_t digit = c(at) - '0';
          // An empty optional does not equal 0, so a first digit 0 is accepted and only a digit
          // after it is refused.
          if (ipv4Piece == 0u) return std::nullopt;  // a leading zero
          ipv4Piece = ipv4Piece.value_or(0) * 10 + digit;
          if (*ipv4Piece > 255) return std::nullopt;
          ++at;
        }
        // Two decimal numbers share one piece: 192 then 168 gives 0xC0A8.
        address[pieceIndex] = static_cast<uint16_t>(address[pieceIndex] * 0x100 + *ipv4Piece);
        ++numbersSeen;
        if (numbersSeen == 2 || numbersSeen == 4) ++pieceIndex;
      }
      if (numbersSeen != 4) return std::nullopt;
      break;
    }
    if (c(at) == ':') {
      ++at;
      // A single colon may not end the address. "1::" passes because its second colon is still
      // unread at this point.
      if (at == input.size()) return std::nullopt;
    } else if (at < input.size()) {
      return std::nullopt;
    }
    address[pieceIndex++] = static_cast<uint16_t>(value);
  }
  if (compress) {
    // The pieces read after "::" move to the end and leave zeros behind. In "1::2", the 2 sits at
    // index 2 with compress at 2, so one swap takes it to index 7.
    size_t swaps = pieceIndex - *compress;
    pieceIndex = 7;
    while (pieceIndex != 0 && swaps > 0) {
      std::swap(address[pieceIndex], address[*compress + swaps - 1]);
      --pieceIndex;
      --swaps;
    }
  } else if (pieceIndex != 8) {
    return std::nullopt;
  }

  // The first longest run of two or more zero pieces becomes "::".
  size_t runStart = 8, runLength = 0;
  for (size_t i = 0; i < 8;) {
    size_t j = i;
    while (j < 8 && address[j] == 0) ++j;
    // The strict comparison keeps the earlier of two equally long runs.
    if (j - i > runLength && j - i >= 2) {
      runStart = i;
      runLength = j - i;
    }
    i = j == i ? i + 1 : j;
  }
  std::string out;
  for (size_t i = 0; i < 8; ++i) {
    if (i == runStart) {
      // The piece before the run has already written its own colon, so one more completes "::".
      // Only a run at the very start has to write both.
      out += i == 0 ? "::" : ":";
      i += runLength - 1;
      continue;
    }
    out += hexPiece(address[i]);
    if (i != 7) out.push_back(':');
  }
  return out;
}

}  // namespace wrenfield::notes
