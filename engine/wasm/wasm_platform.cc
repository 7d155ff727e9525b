#include "engine/wasm/wasm_platform.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/uuid.h"

#define WRENFIELD_IMPORT(name) __attribute__((import_module("wrenfield"), import_name(name)))

extern "C" {
WRENFIELD_IMPORT("now_ms") double wrenfield_now_ms();
WRENFIELD_IMPORT("random_fill") void wrenfield_random_fill(unsigned char* bytes, int length);
WRENFIELD_IMPORT("collate") int wrenfield_collate(const char16_t* a, int aLength, const char16_t* b, int bLength);
WRENFIELD_IMPORT("local_offset_minutes") int wrenfield_local_offset_minutes(double ms);
// `texts` holds the texts one after another; `ends` where each one ends (in
// UTF-16 units); the page writes each text's rank into `ranks`.
WRENFIELD_IMPORT("collation_ranks")
void wrenfield_collation_ranks(const char16_t* texts, const uint32_t* ends, int count, uint32_t* ranks);
}

namespace wrenfield::wasm {

int64_t WasmPlatform::nowMs() { return static_cast<int64_t>(std::floor(wrenfield_now_ms())); }

std::string WasmPlatform::newUuid() {
  unsigned char b[16];
  wrenfield_random_fill(b, sizeof b);
  return formatUuidV4(b);
}

int WasmPlatform::collate(std::u16string_view a, std::u16string_view b) {
  int c = wrenfield_collate(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
  return (c > 0) - (c < 0);
}

// One call out for the whole batch: each text crosses once, not once per
// comparison of a sort.
std::vector<std::size_t> WasmPlatform::collationRanks(std::span<const std::u16string_view> texts) {
  std::u16string joined;
  std::vector<uint32_t> ends;
  ends.reserve(texts.size());
  for (std::u16string_view text : texts) {
    joined += text;
    ends.push_back(static_cast<uint32_t>(joined.size()));
  }
  std::vector<uint32_t> ranks(texts.size());
  wrenfield_collation_ranks(joined.data(), ends.data(), static_cast<int>(texts.size()), ranks.data());
  return std::vector<std::size_t>(ranks.begin(), ranks.end());
}

int WasmPlatform::localOffsetMinutes(int64_t ms) {
  return wrenfield_local_offset_minutes(static_cast<double>(ms));
}

}  // namespace wrenfield::wasm
