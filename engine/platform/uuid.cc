/*
 * Copies the 16 bytes, forces the version and variant bits, and writes them as hex with dashes.
 */
#include "engine/platform/uuid.h"

namespace wrenfield {

std::string formatUuidV4(const unsigned char (&in)[16]) {
  unsigned char b[16];
  for (int i = 0; i < 16; ++i) b[i] = in[i];
  b[6] = (b[6] & 0x0F) | 0x40;
  // Keeps the low six bits, so the first digit of this byte is 8, 9, a or b.
  b[8] = (b[8] & 0x3F) | 0x80;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out.push_back('-');
    out.push_back(kHex[b[i] >> 4]);
    out.push_back(kHex[b[i] & 0x0F]);
  }
  return out;
}

}  // namespace wrenfield
