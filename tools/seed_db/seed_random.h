// tools/seed_db/seed_random.h
//
// The seeder's one source of randomness: SplitMix64 from a fixed seed, with
// the few draws the seeder makes written out here rather than taken from
// <random>'s distributions, whose results differ between library versions.
// The same seed builds the same database byte for byte on every machine.
// Not thread-safe.
#pragma once

#include <cstdint>
#include <string>

#include "engine/platform/uuid.h"

namespace wrenfield::seed {

class SeedRandom {
 public:
  explicit SeedRandom(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // 0 .. n-1. REQUIRES: n > 0.
  uint64_t below(uint64_t n) { return next() % n; }
  // lo .. hi, both included. REQUIRES: lo <= hi.
  int64_t between(int64_t lo, int64_t hi) { return lo + static_cast<int64_t>(below(static_cast<uint64_t>(hi - lo) + 1)); }
  // True `percent` times in a hundred.
  bool chance(int percent) { return below(100) < static_cast<uint64_t>(percent); }

  template <typename T, std::size_t N>
  const T& pick(const T (&items)[N]) {
    return items[below(N)];
  }

  std::string uuid() {
    unsigned char bytes[16];
    for (int half = 0; half < 2; ++half) {
      const uint64_t bits = next();
      for (int i = 0; i < 8; ++i) bytes[half * 8 + i] = static_cast<unsigned char>(bits >> (8 * i));
    }
    return formatUuidV4(bytes);
  }

 private:
  uint64_t state_;
};

}  // namespace wrenfield::seed
