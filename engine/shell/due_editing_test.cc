// engine/shell/due_editing_test.cc
#include "engine/shell/due_editing.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/schedule/due_fixture.h"

namespace wrenfield::shell {
namespace {

using schedule::Due;
using schedule::testing::dueOn;
using json::Json;

const schedule::CivilDate kToday{2025, 3, 12};  // a Wednesday

// A rule with several fields set lets the comparisons below show that editing a time carries the
// whole rule through unchanged.
const Json kRule = schedule::makeRecurrence({.unit = "week", .interval = 1, .weekdays = std::vector<int>{1},
                                             .dayOfMonth = std::nullopt, .fromCompletion = true});

// The range is 90 minutes long, and the cases stand on both sides of the latest start that fits:
// 22:29 still ends at 23:59, while one minute later the end is lost. The date and the rule must
// stay the same in each case, including those where the end is dropped.
TEST(SetDueTime, MovesARangeKeepingItsLengthWithinTheDay) {
  const Due ranged = dueOn("2025-03-17", "09:00", "10:30", kRule);
  struct Case { const char* time; std::optional<Due> want; };
  const Case cases[] = {
      {"10:00", dueOn("2025-03-17", "10:00", "11:30", kRule)},
      {"22:29", dueOn("2025-03-17", "22:29", "23:59", kRule)},
      {"22:30", dueOn("2025-03-17", "22:30", std::nullopt, kRule)},  // the end would be 24:00
      {"23:00", dueOn("2025-03-17", "23:00", std::nullopt, kRule)},
      {"00:00", dueOn("2025-03-17", "00:00", "01:30", kRule)},
  };
  for (const Case& c : cases) {
    // Adds the case's time to a failure's output, since every case fails on the same source line.
    SCOPED_TRACE(c.time);
    Result<std::optional<Due>> timed = setDueTime(ranged, std::string_view(c.time), kToday);
    // Stops the test on a refusal, so that the next line never reads a value that is not there.
    ASSERT_TRUE(timed.ok());
    EXPECT_EQ(*timed, c.want);
  }
}

// Goes through the four pairings of a due or none with a time or none. A created due takes its
// date from `kToday`, while an existing one keeps 17 March and its rule. Setting a time on an
// untimed due adds no end, and removing the time from a range takes the end with it.
TEST(SetDueTime, SetsRemovesOrCreates) {
  EXPECT_EQ(*setDueTime(std::nullopt, std::nullopt, kToday), std::nullopt);
  EXPECT_EQ(*setDueTime(std::nullopt, "09:00", kToday), dueOn("2025-03-12", "09:00"));
  EXPECT_EQ(*setDueTime(dueOn("2025-03-17", std::nullopt, std::nullopt, kRule), "09:00", kToday),
            dueOn("2025-03-17", "09:00", std::nullopt, kRule));
  EXPECT_EQ(*setDueTime(dueOn("2025-03-17", "09:00", "10:30", kRule), std::nullopt, kToday),
            dueOn("2025-03-17", std::nullopt, std::nullopt, kRule));
}

// Each text misses HH:MM in its own way, such as an hour of 24, a single-digit hour, a minute of
// 60 or a trailing space. The last one holds quotes itself and shows that the message repeats the
// text as typed, without escaping.
TEST(SetDueTime, RefusesTextsThatAreNoTime) {
  for (const char* text : {"24:00", "9:00", "09:60", "", "09:00 ", "ab:cd", "\"x\""}) {
    SCOPED_TRACE(text);
    const Result<std::optional<Due>> refused = setDueTime(dueOn("2025-03-17"), std::string_view(text), kToday);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message(), "Invalid time \"" + std::string(text) + "\"");
    // With no due, a bad time must be refused too instead of creating a due for today.
    EXPECT_FALSE(setDueTime(std::nullopt, std::string_view(text), kToday).ok());
  }
}

TEST(SetDueEndTime, SetsOrRemovesAnEndAfterTheStart) {
  const Due timed = dueOn("2025-03-17", "09:00", std::nullopt, kRule);
  // One minute after the start is the earliest end accepted; an end equal to the start is among
  // the refusals below.
  EXPECT_EQ(*setDueEndTime(timed, "09:01"), dueOn("2025-03-17", "09:00", "09:01", kRule));
  EXPECT_EQ(*setDueEndTime(dueOn("2025-03-17", "09:00", "10:00", kRule), std::nullopt), timed);
  // Removing an end that is not there leaves an untimed due as it was, without the complaint about
  // a missing start.
  EXPECT_EQ(*setDueEndTime(dueOn("2025-03-17"), std::nullopt), dueOn("2025-03-17"));

  struct Case { Due due; const char* end; const char* message; };
  const Case refusals[] = {
      {timed, "09:00", "End time must be after the start time"},
      {timed, "08:00", "End time must be after the start time"},
      {dueOn("2025-03-17"), "10:00", "End time needs a start time"},
      {dueOn("2025-03-17"), "25:00", "Invalid time \"25:00\""},  // the time is checked first
      {timed, "10", "Invalid time \"10\""},
  };
  for (const Case& c : refusals) {
    SCOPED_TRACE(c.end);
    EXPECT_EQ(setDueEndTime(c.due, std::string_view(c.end)).message(), c.message);
  }
}

}  // namespace
}  // namespace wrenfield::shell
