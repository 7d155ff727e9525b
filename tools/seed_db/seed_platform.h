// tools/seed_db/seed_platform.h
//
// The platform the seeder runs the store operations on: a clock that moves
// only when the seeder advances it, ids from the seeded generator, code-unit
// order for names and UTC as the local time, so that a seed and a start
// time always make the same log. Not thread-safe.
#pragma once

#include <cstdint>

#include "engine/platform/platform.h"
#include "tools/seed_db/seed_random.h"

namespace wrenfield::seed {

class SeedPlatform : public Platform {
 public:
  SeedPlatform(SeedRandom& random, int64_t startMs) : random_(random), nowMs_(startMs) {}

  void advance(int64_t ms) { nowMs_ += ms; }

  int64_t nowMs() override { return nowMs_; }
  std::string newUuid() override { return random_.uuid(); }
  int collate(std::u16string_view a, std::u16string_view b) override { return a.compare(b); }
  int localOffsetMinutes(int64_t) override { return 0; }

 private:
  SeedRandom& random_;
  int64_t nowMs_;
};

}  // namespace wrenfield::seed
