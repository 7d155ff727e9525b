#include "engine/wasm/wasm_platform.h"

#include <cmath>

#include "engine/platform/uuid.h"

#define WRENFIELD_IMPORT(name) __attribute__((import_module("wrenfield"), import_name(name)))

extern "C" {
WRENFIELD_IMPORT("now_ms") double wrenfield_now_ms();
WRENFIELD_IMPORT("random_fill") void wrenfield_random_fill(unsigned char* bytes, int length);
WRENFIELD_IMPORT("collate") int wrenfield_collate(const char16_t* a, int aLength, const char16_t* b, int bLength);
WRENFIELD_IMPORT("local_offset_minutes") int wrenfield_local_offset_minutes(double ms);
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

int WasmPlatform::localOffsetMinutes(int64_t ms) {
  return wrenfield_local_offset_minutes(static_cast<double>(ms));
}

}  // namespace wrenfield::wasm
