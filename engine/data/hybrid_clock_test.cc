/*
 * Drives one HybridClock through ticks and receives against a wall clock moved by hand, and checks
 * the issued text and the time and counter left behind. The cases that tick or receive set the
 * wall time first, because the clock reads it at the moment of the call. The fixed cases take tick
 * and receive through their branches with exact numbers. The last case runs a long seeded mix of
 * both and checks only the order of the results.
 */
#include "engine/data/hybrid_clock.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace wrenfield::data {
namespace {

// A wall clock the test sets by hand; nothing else of the platform is used.
class FakePlatform : public Platform {
 public:
  void setNow(int64_t ms) { now_ = ms; }
  int64_t nowMs() override { return now_; }
  std::string newUuid() override { return "00000000-0000-4000-8000-000000000000"; }
  int collate(std::u16string_view a, std::u16string_view b) override { return a.compare(b); }
  int localOffsetMinutes(int64_t) override { return 0; }

 private:
  int64_t now_ = 0;
};

constexpr int64_t kNow = 1'700'000'000'000;

class HybridClockTest : public ::testing::Test {
 protected:
  // For ticks that must succeed. A failed one is recorded and yields an empty string, so value()
  // is not called on it; the cases that expect a refusal call clock_.tick() directly.
  std::string tick() {
    Result<std::string> hlc = clock_.tick();
    EXPECT_TRUE(hlc.ok()) << hlc.message();
    return hlc.ok() ? hlc.value() : std::string();
  }
  void receive(int64_t ms, int counter) { ASSERT_TRUE(clock_.receive(formatHlc(ms, counter, "remote")).ok()); }
  void expectState(int64_t lastMs, int counter) {
    EXPECT_EQ(clock_.lastMs(), lastMs);
    EXPECT_EQ(clock_.counter(), counter);
  }

  FakePlatform platform_;
  // Declared after platform_, because the clock keeps a reference to it: members are destroyed in
  // reverse order, so the platform outlives the clock.
  HybridClock clock_{"local", platform_};
};

TEST_F(HybridClockTest, StartsAtZero) {
  EXPECT_EQ(clock_.nodeId(), "local");
  expectState(0, 0);
}

TEST_F(HybridClockTest, CountsWithinAMillisecondThenBorrowsTheNext) {
  platform_.setNow(kNow);
  for (int i = 0; i <= kMaxHlcCounter; ++i) ASSERT_EQ(tick(), formatHlc(kNow, i, "local"));
  EXPECT_EQ(tick(), formatHlc(kNow + 1, 0, "local"));  // the 10001st
  EXPECT_EQ(tick(), formatHlc(kNow + 1, 1, "local"));
  // The wall clock only reaches the borrowed millisecond. Since now > lastMs_ is false on
  // equality, the counter goes on to 2; restarting at 0 would issue the same HLC twice.
  platform_.setNow(kNow + 1);
  EXPECT_EQ(tick(), formatHlc(kNow + 1, 2, "local"));
  platform_.setNow(kNow + 5);
  EXPECT_EQ(tick(), formatHlc(kNow + 5, 0, "local"));
}

TEST_F(HybridClockTest, KeepsIncreasingWhenTheWallClockStallsOrGoesBack) {
  struct Step {
    int64_t now;
    std::string_view hlc;
  };
  // Only the first and last steps have a wall time above lastMs. The five between keep the
  // millisecond and count on from 0001 to 0005, even at a negative reading.
  const Step steps[] = {
      {kNow, "1700000000000-0000-local"},     {kNow, "1700000000000-0001-local"},
      {kNow - 1, "1700000000000-0002-local"}, {kNow - 60'000, "1700000000000-0003-local"},
      {0, "1700000000000-0004-local"},        {-5, "1700000000000-0005-local"},
      {kNow + 1, "1700000000001-0000-local"},
  };
  for (const Step& step : steps) {
    platform_.setNow(step.now);
    EXPECT_EQ(tick(), step.hlc);
  }
}

TEST_F(HybridClockTest, ReceivingAFutureHlcMovesTheClockThere) {
  platform_.setNow(kNow);
  tick();
  const int64_t tenMinutesAhead = kNow + 10 * 60 * 1000;
  receive(tenMinutesAhead, 5);
  // The remote millisecond alone is the largest, so its counter 5 replaces the local 0, and the
  // next tick adds one.
  expectState(tenMinutesAhead, 5);
  EXPECT_EQ(tick(), formatHlc(tenMinutesAhead, 6, "local"));
}

TEST_F(HybridClockTest, ReceivingTheLastCounterOfTheSameMillisecondBorrowsTheNext) {
  platform_.setNow(kNow);
  tick();
  receive(kNow, kMaxHlcCounter);
  expectState(kNow, kMaxHlcCounter);
  EXPECT_EQ(tick(), formatHlc(kNow + 1, 0, "local"));
}

TEST_F(HybridClockTest, ReceivingTheSameMillisecondKeepsTheLargerCounter) {
  platform_.setNow(kNow);
  // Six ticks leave the counter at 5, so a remote 3 loses to it and a remote 8 replaces it.
  for (int i = 0; i < 6; ++i) tick();
  receive(kNow, 3);
  expectState(kNow, 5);
  receive(kNow, 8);
  expectState(kNow, 8);
  EXPECT_EQ(tick(), formatHlc(kNow, 9, "local"));
}

TEST_F(HybridClockTest, ReceivingAnOlderHlcChangesNothing) {
  platform_.setNow(kNow);
  for (int i = 0; i < 4; ++i) tick();
  // Tried with the wall clock level with the clock and behind it. Either way lastMs stays the
  // largest of the three times, and receive leaves the counter at 3.
  for (int64_t now : {kNow, kNow - 1000}) {
    platform_.setNow(now);
    receive(kNow - 1, 50);
    receive(0, kMaxHlcCounter);
    expectState(kNow, 3);
  }
}

TEST_F(HybridClockTest, AWallClockAheadOfBothStartsTheNextTickAtZero) {
  platform_.setNow(kNow);
  tick();
  platform_.setNow(kNow + 10);
  receive(kNow + 5, 7);
  // The next tick sees a wall time equal to lastMs and adds one, so -1 is what makes it issue
  // counter 0.
  expectState(kNow + 10, -1);
  EXPECT_EQ(tick(), formatHlc(kNow + 10, 0, "local"));
}

TEST_F(HybridClockTest, ReceivingAnInvalidHlcFailsAndChangesNothing) {
  platform_.setNow(kNow);
  tick();
  tick();
  // Moving the wall clock first matters: a receive that took the new time before rejecting the
  // text would show in expectState.
  platform_.setNow(kNow + 100);
  for (std::string_view bad : {"", "1700000000999-0000-", "170000000099-0000-x", "1700000000999-0000-a\nb"}) {
    Result<void> received = clock_.receive(bad);
    ASSERT_FALSE(received.ok());
    EXPECT_EQ(received.message(), "Invalid HLC: " + std::string(bad));
    expectState(kNow, 1);
  }
}

TEST_F(HybridClockTest, RefusesToIssueBeyondThe13DigitField) {
  platform_.setNow(kNow);
  receive(kMaxHlcMs, kMaxHlcCounter - 1);
  EXPECT_EQ(tick(), "9999999999999-9999-local");
  // The state sits on the last time and counter, so a tick would have to borrow a millisecond that
  // does not fit. The second attempt shows that a refusal does not move the clock.
  for (int attempt = 0; attempt < 2; ++attempt) {
    Result<std::string> beyond = clock_.tick();
    ASSERT_FALSE(beyond.ok());
    EXPECT_EQ(beyond.message(), "The clock cannot issue a valid HLC: its time has passed the year 2286");
    expectState(kMaxHlcMs, kMaxHlcCounter);
  }
}

TEST_F(HybridClockTest, RefusesAWallClockBeyondThe13DigitField) {
  platform_.setNow(kNow);
  tick();
  platform_.setNow(kMaxHlcMs + 1);
  EXPECT_FALSE(clock_.tick().ok());
  expectState(kNow, 0);
  // The refused reading was not stored, so the clock works again once the wall time is back in
  // range.
  platform_.setNow(kMaxHlcMs);
  EXPECT_EQ(tick(), "9999999999999-0000-local");
}

// Shuffled wall-clock readings and remote HLCs from before, around and after
// the clock's time: every tick must sort after everything issued or received.
TEST_F(HybridClockTest, EveryTickExceedsAllThatCameBefore) {
  std::mt19937_64 random(20250312);
  std::uniform_int_distribution<int64_t> drift(-50, 50);
  std::uniform_int_distribution<int> counter(0, kMaxHlcCounter), action(0, 2);
  std::string greatest = formatHlc(0, 0, "0");
  for (int step = 0; step < 20'000; ++step) {
    platform_.setNow(kNow + drift(random));
    if (action(random) == 0) {
      // The remote node ids sort on both sides of "local". With "z", a tick that merely equalled
      // the remote time and counter would sort below it and fail.
      const std::string remote = formatHlc(kNow + drift(random), counter(random), step % 2 ? "a" : "z");
      ASSERT_TRUE(clock_.receive(remote).ok());
      if (compareHlc(remote, greatest).value() > 0) greatest = remote;
    } else {
      const std::string issued = tick();
      ASSERT_EQ(compareHlc(issued, greatest).value(), 1) << issued << " after " << greatest;
      greatest = issued;
    }
  }
}

}  // namespace
}  // namespace wrenfield::data
