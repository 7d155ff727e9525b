/*
 * Checks the arithmetic that turns stored task times and pointer gestures into ranges of minutes
 * after midnight. A stored task is read by blockRange; pressing, moving, resizing and dropping
 * produce a new Range, and rangeToTimes turns a Range back into the texts to store. The expected
 * values share three rules: a dragged edge or start lands on a 15-minute grid, a result stays
 * within 0 to 1440, and an end of 24:00 is stored as 23:59. Most results are compared as text
 * through show, so a failure prints clock times.
 */
#include "engine/planning/timeline_ranges.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/json/json_parse.h"
#include "engine/planning/task_times.h"
#include "engine/planning/test_tasks.h"
#include "engine/planning/timeline_geometry.h"

namespace wrenfield::planning {
namespace {

using json::Json;

std::string show(const Range& range) { return rangeTimeText(range); }
// Writing an absent range as "none" lets one string column in a table expect either a range or its
// absence.
std::string show(const std::optional<Range>& range) { return range ? show(*range) : "none"; }

// Dereferences the parse result unchecked, so the literals passed here must be valid JSON.
Json parsed(std::string_view text) { return *json::parseJson(text); }

TEST(BlockRange, ReadsATaskBlockFromItsDue) {
  struct Case {
    const char* name;
    Json task;
    std::string want;
  };
  // Without an end the block is 30 minutes, cut at the day's end: 23:50 would run to 24:20 and
  // stops at 24:00. A due that breaks the field rules gives no range at all rather than falling
  // back to that default.
  const Case cases[] = {
      {"a time range", taskDueAt("a", "09:00", "10:00"), "09:00-10:00"},
      {"an end of 23:59 reaches the end of the day", taskDueAt("a", "22:30", "23:59"), "22:30-24:00"},
      {"no end time: 30 minutes", taskDueAt("a", "09:07"), "09:07-09:37"},
      {"no end time late in the day: held at 24:00", taskDueAt("a", "23:50"), "23:50-24:00"},
      {"the last minute", taskDueAt("a", "23:59"), "23:59-24:00"},
      {"all day", taskDueAt("a", std::nullopt), "none"},
      {"no due", parsed(R"({"id":"a","due":null})"), "none"},
      {"no due field", parsed(R"({"id":"a"})"), "none"},
      {"a due the field rules refuse", parsed(R"({"due":{"date":"2025-03-12","time":"9:00","recurrence":null}})"),
       "none"},
      {"an end before the time", parsed(R"({"due":{"date":"x","time":"10:00","endTime":"09:00","recurrence":null}})"),
       "none"},
      {"not a record", Json("09:00"), "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(show(blockRange(c.task)), c.want);
  }
}

TEST(TaskTimes, MeasuresAndWritesTheStoredTimes) {
  // Duration works on the stored texts: 22:30 to 23:59 is 1439 - 1350 = 89, although blockRange
  // draws the same task as 90 minutes.
  EXPECT_EQ(taskDuration(taskDueAt("a", "09:00", "10:30")), 90);
  // As stored: an end of 23:59 is 23:59 here, not 24:00.
  EXPECT_EQ(taskDuration(taskDueAt("a", "22:30", "23:59")), 89);
  EXPECT_EQ(taskDuration(taskDueAt("a", "09:00")), std::nullopt);
  EXPECT_EQ(taskDuration(taskDueAt("a", std::nullopt)), std::nullopt);
  EXPECT_EQ(taskTimeText(taskDueAt("a", "09:00", "10:30")), "09:00-10:30");
  EXPECT_EQ(taskTimeText(taskDueAt("a", "23:50")), "23:50");
  EXPECT_EQ(taskTimeText(taskDueAt("a", std::nullopt)), std::nullopt);
}

TEST(CreateRange, DrawsFromThePressToThePointer) {
  struct Case {
    double press;
    double pointer;
    const char* want;
  };
  // Both points snap to the nearest quarter before they are ordered: 547 goes to 540 and 554 to
  // 555. When they snap to one point, the drag direction picks the side to extend. 560 and 558
  // both give 555, and the upward drag makes it 540 to 555.
  constexpr Case kCases[] = {
      {547, 554, "09:00-09:15"},    // 09:07 to 09:14
      {600, 540, "09:00-10:00"},    // dragged up
      {1435, 1440, "23:45-24:00"},  // both ends snap to 24:00: extended down, shifted back
      {545, 546, "09:00-09:15"},    // one snapped point: extended downwards
      {560, 558, "09:00-09:15"},    // the same upwards
      {5, 3, "00:00-00:15"},        // upwards past midnight: shifted forward
      {0, 1440, "00:00-24:00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.press) + " to " + std::to_string(c.pointer));
    EXPECT_EQ(show(createRange(c.press, c.pointer)), c.want);
  }
  EXPECT_EQ(rangeToTimes(createRange(1435, 1440)), (RangeTimes{"23:45", "23:59"}));
}

TEST(MoveRange, KeepsTheLengthAndSnapsTheStart) {
  const Range nineToTen{540, 600};
  const Range at0907 = *blockRange(taskDueAt("a", "09:07"));
  struct Case {
    Range range;
    double offset;
    std::string want;
  };
  // The start is snapped after the offset is added, and the length is kept. 547 lies just below
  // 547.5, the midpoint between 540 and 555, so no offset gives 09:00 while four pixels down reach
  // 09:15. A large offset stops where the whole range still fits: 1440 - 60 = 1380, or 23:00.
  const Case cases[] = {
      {nineToTen, pixelsToMinutes(40), "09:45-10:45"},
      {nineToTen, 0, "09:00-10:00"},
      {at0907, 0, "09:00-09:30"},
      {at0907, pixelsToMinutes(-5), "09:00-09:30"},  // equals the unmoved range: nothing to commit
      {at0907, pixelsToMinutes(4), "09:15-09:45"},
      {nineToTen, 5000, "23:00-24:00"},
      {nineToTen, -1e12, "00:00-01:00"},
      {Range{1430, 1440}, 0, "23:45-23:55"},
      {Range{0, 1440}, 300, "00:00-24:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.range) + " by " + std::to_string(c.offset));
    EXPECT_EQ(show(moveRange(c.range, c.offset)), c.want);
  }
}

TEST(ResizeRange, MovesOneEdgeAndKeepsAQuarterHour) {
  const Range nineToTen{540, 600};
  struct Case {
    Range range;
    Edge edge;
    double offset;
    std::string want;
  };
  // The moved edge snaps first and is then held 15 minutes from the other: 540 + 100 = 640 snaps
  // to 645 but stops at 585. An offset of 22.6 passes the midpoint 622.5 and so rounds up to 630.
  // The untouched edge is never snapped, which is why 09:37 survives.
  const Case cases[] = {
      {nineToTen, Edge::kEnd, -60, "09:00-09:15"},
      {nineToTen, Edge::kEnd, 22.6, "09:00-10:30"},
      {nineToTen, Edge::kEnd, 1e9, "09:00-24:00"},
      {nineToTen, Edge::kStart, 100, "09:45-10:00"},
      {nineToTen, Edge::kStart, -1e9, "00:00-10:00"},
      {Range{547, 577}, Edge::kStart, 0, "09:00-09:37"},
      {Range{0, 10}, Edge::kStart, 30, "00:00-00:10"},      // no room for 15 minutes: the start stays at 0
      {Range{1439, 1440}, Edge::kEnd, -100, "23:59-24:00"},  // the end cannot pass 24:00
      {Range{1430, 1440}, Edge::kEnd, -5, "23:50-24:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(show(c.range) + (c.edge == Edge::kStart ? " start by " : " end by ") + std::to_string(c.offset));
    EXPECT_EQ(show(resizeRange(c.range, c.edge, c.offset)), c.want);
  }
}

TEST(DropRange, PlacesADroppedTaskByItsDuration) {
  struct Case {
    double position;
    std::optional<int64_t> duration;
    std::string want;
  };
  // A missing, zero or negative duration counts as 60 minutes, a shorter one is raised to 15, and
  // a longer one is cut to the full day. Near midnight the start gives way instead of the length:
  // 1410 + 90 is 1500, so the start moves back to 1350.
  const Case cases[] = {
      {800, std::nullopt, "13:15-14:15"},  // dropped at 13:20 without an end time
      {1410, 90, "22:30-24:00"},           // at 23:30 with a 90-minute range
      {800, 0, "13:15-14:15"},
      {800, -30, "13:15-14:15"},
      {800, 5, "13:15-13:30"},
      {800, 5000, "00:00-24:00"},
      {0, 45, "00:00-00:45"},
      {1440, std::nullopt, "23:00-24:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position));
    EXPECT_EQ(show(dropRange(c.position, c.duration)), c.want);
  }
  EXPECT_EQ(rangeToTimes(dropRange(1410, 90)), (RangeTimes{"22:30", "23:59"}));
}

TEST(RangeToTimes, StoresTwentyFourHundredAsTheDaysLastMinute) {
  EXPECT_EQ(rangeToTimes({540, 600}), (RangeTimes{"09:00", "10:00"}));
  EXPECT_EQ(rangeToTimes({0, 15}), (RangeTimes{"00:00", "00:15"}));
  // Checks the round trip: 1440 is written as 23:59, and blockRange must widen that back to 1440,
  // or a block reaching midnight would lose a minute on being stored.
  const RangeTimes stored = rangeToTimes({1350, 1440});
  EXPECT_EQ(stored, (RangeTimes{"22:30", "23:59"}));
  // And the stored end reads back as the end of the day.
  EXPECT_EQ(blockRange(taskDueAt("a", stored.time, stored.endTime)), (Range{1350, 1440}));
}

}  // namespace
}  // namespace wrenfield::planning
