/*
 * Joins the log generator to the database file: each change goes straight into insert(), and
 * commit() runs only once the whole log was made without an error.
 */
#include "tools/seed_db/seed_database.h"

#include "tools/seed_db/change_log_file.h"

namespace wrenfield::seed {

Result<SeedCounts> seedDatabase(const std::string& path, const SeedOptions& options) {
  SeedRandom random(kSeed);
  SeedPlatform platform(random, kSeedStartMs);
  // The first draw from the generator that also supplies every later id and choice, so moving it
  // would change the whole log.
  const std::string nodeId = random.uuid();
  data::HybridClock clock(nodeId, platform);

  Result<ChangeLogFile> file = ChangeLogFile::create(path, nodeId);
  if (!file.ok()) return file.error();
  Result<SeedCounts> counts =
      seedLog(options, random, platform, clock, [&file](const store::Change& change) { return file->insert(change); });
  if (!counts.ok()) return counts;
  if (Result<void> committed = file->commit(); !committed.ok()) return committed.error();
  return counts;
}

}  // namespace wrenfield::seed
