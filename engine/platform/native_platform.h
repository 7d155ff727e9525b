// engine/platform/native_platform.h
//
// The Platform of native builds (the engine tool, tests that want the real
// system): the system clock, the kernel's random generator, the C library's
// collation for the user's locale and its time-zone rules.
// Thread-safe.
#pragma once

#include <cstddef>

#include "engine/platform/platform.h"

namespace wrenfield {

// Fills `bytes` from the kernel's random generator (for ids and keys).
void fillRandomBytes(unsigned char* bytes, size_t count);

class NativePlatform : public Platform {
 public:
  NativePlatform();
  int64_t nowMs() override;
  std::string newUuid() override;
  int collate(std::u16string_view a, std::u16string_view b) override;
  int localOffsetMinutes(int64_t ms) override;
};

}  // namespace wrenfield
