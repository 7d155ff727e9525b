/*
 * Checks that a ScriptedPlatform forwards to the platform beneath it until a time or ids are
 * scripted, and goes back to it afterwards. A fake platform with recognisable answers sits
 * underneath, so each expectation shows which of the two replied.
 */
#include "engine/api/scripted_platform.h"

#include <gtest/gtest.h>

namespace wrenfield::api {
namespace {

// Stands in for the embedder's platform with answers the test can tell apart.
class RealPlatform : public Platform {
 public:
  int64_t nowMs() override { return 1'000; }
  // The count shows how many ids were really requested, so a queued id that also drew a real one
  // would be noticed.
  std::string newUuid() override { return "real-" + std::to_string(++made_); }
  int collate(std::u16string_view a, std::u16string_view b) override { return a.compare(b) * 7; }
  int localOffsetMinutes(int64_t ms) override { return static_cast<int>(ms / 60'000); }

 private:
  int made_ = 0;
};

class ScriptedPlatformTest : public ::testing::Test {
 protected:
  // Declared before scripted_, which keeps a reference to it.
  RealPlatform real_;
  ScriptedPlatform scripted_{real_};
};

TEST_F(ScriptedPlatformTest, PassesEverythingOnUntilScripted) {
  EXPECT_EQ(scripted_.nowMs(), 1'000);
  EXPECT_EQ(scripted_.newUuid(), "real-1");
  EXPECT_EQ(scripted_.collate(u"a", u"b"), -7);
  EXPECT_EQ(scripted_.localOffsetMinutes(120 * 60'000), 120);
}

TEST_F(ScriptedPlatformTest, FixesTheTimeUntilReleased) {
  scripted_.setNow(-42);
  EXPECT_EQ(scripted_.nowMs(), -42);
  EXPECT_EQ(scripted_.nowMs(), -42);
  scripted_.setNow(std::nullopt);
  EXPECT_EQ(scripted_.nowMs(), 1'000);
}

TEST_F(ScriptedPlatformTest, HandsOutQueuedIdsThenRealOnes) {
  scripted_.queueIds({"a", "b", "c"});
  EXPECT_EQ(scripted_.newUuid(), "a");
  scripted_.queueIds({"x", "y"});  // replaces "b" and "c"
  EXPECT_EQ(scripted_.newUuid(), "x");
  EXPECT_EQ(scripted_.newUuid(), "y");
  // Still "real-1": the three queued ids handed out before it left the real generator untouched.
  EXPECT_EQ(scripted_.newUuid(), "real-1");
  EXPECT_EQ(scripted_.newUuid(), "real-2");
  scripted_.queueIds({"z"});
  EXPECT_EQ(scripted_.newUuid(), "z");
  EXPECT_EQ(scripted_.newUuid(), "real-3");
}

}  // namespace
}  // namespace wrenfield::api
