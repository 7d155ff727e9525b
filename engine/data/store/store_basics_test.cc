// The pieces every operation shares: timestamps, stamping, the clock's
// start after opening a log.
#include <gtest/gtest.h>

#include <string>

#include "engine/data/hlc.h"
#include "engine/data/store/change_builder.h"
#include "engine/data/store/iso_timestamp.h"
#include "engine/data/store/store_test_support.h"
#include "engine/data/store/task_operations.h"
#include "engine/json/json_parse.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;
using json::Json;

TEST(IsoTimestamp, WritesWhatTheWebViewsDateWrites) {
  struct Case {
    int64_t ms;
    std::string_view want;
  };
  // The -1 case checks rounding down: one millisecond before the epoch belongs to the previous
  // second, as .999. Years outside 0 to 9999 take a sign and six digits. The last two cases are
  // the ends of the range a JavaScript Date can hold.
  constexpr Case kCases[] = {
      {0, "1970-01-01T00:00:00.000Z"},
      {1'741'801'510'250, "2025-03-12T17:45:10.250Z"},
      {-1, "1969-12-31T23:59:59.999Z"},
      {253'402'300'800'000, "+010000-01-01T00:00:00.000Z"},
      {-62'198'841'600'000, "-000002-12-31T00:00:00.000Z"},
      {8'640'000'000'000'000, "+275760-09-13T00:00:00.000Z"},
      {-8'640'000'000'000'000, "-271821-04-20T00:00:00.000Z"},
  };
  for (const Case& c : kCases) EXPECT_EQ(isoTimestamp(c.ms), c.want) << c.ms;
}

TEST(ChangeBuilder, StampsNothingWhenAValueIsRefused) {
  testing::StoreWorld world;
  ChangeBuilder changes;
  changes.add(EntityKind::kTask, "t", "title", "Pay").add(EntityKind::kTask, "t", "priority", 9);
  // The bad value shows up here, not in add(), which returns the builder for chaining.
  Result<OperationOutcome> outcome = std::move(changes).build(world.clock());
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.message(), "Invalid priority: 9");
  // The title was acceptable, yet it took no stamp either: the clock has not moved from 0.
  EXPECT_EQ(world.clock().lastMs(), 0);
}

TEST(ChangeBuilder, AnOperationFailsWhenTheClockCanIssueNoValidHlc) {
  testing::StoreWorld world;
  // A device whose clock ran far ahead carried this one to the last
  // millisecond the HLC text can hold.
  ASSERT_TRUE(world.clock().receive(data::formatHlc(data::kMaxHlcMs, data::kMaxHlcCounter, "other")).ok());
  // The received HLC has both time and counter at their maximum, so no later stamp is left. The
  // arguments are acceptable, which leaves the clock as the only reason to refuse.
  const Result<OperationOutcome> outcome =
      world.run([](auto& s, auto& c) { return addTask(s, c, NewTask{.title = "Pay", .priority = Json(4)}); });
  ASSERT_FALSE(outcome.ok());
  EXPECT_EQ(outcome.message(), "The clock cannot issue a valid HLC: its time has passed the year 2286");
  // No field of the new task reached the state.
  EXPECT_EQ(world.state().tasks().size(), 0u);
}

}  // namespace
}  // namespace wrenfield::store
