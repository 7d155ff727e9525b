// tools/seed_db/seed_database.h
//
// A whole seeded wrenfield.db: a node id and every change from one fixed
// seed and one fixed start time, written as the app would have stored
// them. The same options always make the same file contents.
#pragma once

#include <string>

#include "engine/base/result.h"
#include "tools/seed_db/seed_log.h"

namespace wrenfield::seed {

// Monday 2024-01-08 08:00 UTC: the seeded months of use start here.
inline constexpr int64_t kSeedStartMs = 1'704'700'800'000;
inline constexpr uint64_t kSeed = 0x5EEDDB;

// Creates the database file at `path` (which must not exist yet).
Result<SeedCounts> seedDatabase(const std::string& path, const SeedOptions& options);

}  // namespace wrenfield::seed
