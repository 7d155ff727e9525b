// tools/seed_db/seed_log.h
//
// Builds a realistic change log by running the engine's own store
// operations, the way months of use would: projects nested up to four
// levels with sections, some favourite, some archived, a few deleted; tasks
// with dues (some timed, some repeating), priorities, descriptions, edited,
// rescheduled, moved, completed and deleted over time; page trees with
// page documents that are autosaved several times; and pages linked into
// other projects. Every change comes from an operation that passed the
// store's checks against the state folded so far, stamped by a real
// hybrid clock on the seeder's platform, so the log is what the app would
// have written.
//
// The mix scales with `tasks`: a project per 200 tasks, a page per 10, and
// task activity until the log holds about 15 changes per task (1.5 million
// for 100,000 tasks).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "engine/base/result.h"
#include "engine/data/hybrid_clock.h"
#include "engine/data/store/operation.h"
#include "tools/seed_db/seed_platform.h"

namespace wrenfield::seed {

struct SeedOptions {
  std::size_t tasks = 100'000;
};

// What the log holds, counted as it was made. Records that were deleted
// later still count.
struct SeedCounts {
  std::size_t changes = 0;
  std::size_t tasks = 0;
  std::size_t projects = 0;
  std::size_t sections = 0;
  std::size_t pages = 0;
  std::size_t pageLinks = 0;
};

// Receives each change in the order the operations made them.
using ChangeSink = std::function<Result<void>(const store::Change&)>;

// Runs the operations, handing every change to `sink` and advancing the
// platform's clock between operations. Fails with the sink's error, or
// with the operation's message should the store refuse one (a fault of
// the seeder).
Result<SeedCounts> seedLog(const SeedOptions& options, SeedRandom& random, SeedPlatform& platform,
                           data::HybridClock& clock, const ChangeSink& sink);

}  // namespace wrenfield::seed
