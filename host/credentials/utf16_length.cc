// host/credentials/utf16_length.cc
//
// A strict UTF-8 decoder that only counts: characters up to U+FFFF are one
// UTF-16 code unit, the others two (a surrogate pair).
#include "host/credentials/utf16_length.h"

namespace wrenfield::host {
namespace {

struct Lead {
  std::size_t length;  // bytes in the sequence
  char32_t bits;       // the lead byte's share of the code point
  char32_t smallest;   // below this the sequence is an overlong form
};

std::optional<Lead> readLead(unsigned char byte) {
  if ((byte & 0xE0) == 0xC0) return Lead{2, byte & 0x1Fu, 0x80};
  if ((byte & 0xF0) == 0xE0) return Lead{3, byte & 0x0Fu, 0x800};
  if ((byte & 0xF8) == 0xF0) return Lead{4, byte & 0x07u, 0x10000};
  return std::nullopt;  // a continuation byte or 0xF8..0xFF
}

bool isSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

}  // namespace

std::optional<std::size_t> utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  std::size_t at = 0;
  while (at < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[at]);
    if (byte < 0x80) {
      ++units;
      ++at;
      continue;
    }
    std::optional<Lead> lead = readLead(byte);
    if (!lead || utf8.size() - at < lead->length) return std::nullopt;
    char32_t c = lead->bits;
    for (std::size_t k = 1; k < lead->length; ++k) {
      auto next = static_cast<unsigned char>(utf8[at + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      c = (c << 6) | (next & 0x3Fu);
    }
    if (c < lead->smallest || c > 0x10FFFF || isSurrogate(c)) return std::nullopt;
    units += c > 0xFFFF ? 2 : 1;
    at += lead->length;
  }
  return units;
}

}  // namespace wrenfield::host
