/*
 * Checks layoutTimeline through text: show writes one line per block, so a single comparison
 * covers order, times, column and cluster width. Hand-written days fix the rules for clusters,
 * ordering, column reuse and reading times. The random test then builds each day twice, as task
 * records for layoutTimeline and as bare blocks for referenceLayout, and expects the same text
 * from both.
 */
#include "engine/planning/timeline_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/schedule/clock_time.h"
#include "engine/planning/test_tasks.h"

namespace wrenfield::planning {
namespace {

using json::Json;

// "id start-end column/columns" per block, one line each.
std::string show(const std::vector<LaidOutBlock>& blocks) {
  std::string text;
  for (const LaidOutBlock& b : blocks) {
    text += b.task + " " + std::to_string(b.startMin) + "-" + std::to_string(b.endMin) + " " +
            std::to_string(b.column) + "/" + std::to_string(b.columns) + "\n";
  }
  return text;
}

// C does not overlap A, but B links them, so all three share one width. C can take column 0
// because A ends at 600, just as C starts. D starts at 660, the cluster's latest end, and opens a
// new cluster.
TEST(LayoutTimeline, SharesColumnsWithinAnOverlappingCluster) {
  const std::vector<Json> tasks = {taskDueAt("D", "11:00", "11:30"), taskDueAt("C", "10:00", "11:00"),
                                   taskDueAt("A", "09:00", "10:00"), taskDueAt("B", "09:30", "10:30")};
  EXPECT_EQ(show(layoutTimeline(tasks)),
            "A 540-600 0/2\n"
            "B 570-630 1/2\n"
            "C 600-660 0/2\n"
            "D 660-690 0/1\n");
}

TEST(LayoutTimeline, OrdersByStartThenLongerFirstThenIdBytes) {
  // a comes first only because it is longer. The rest tie on times and go by unsigned bytes: 0x41,
  // 0x42, 0x7A, then 0xC3.
  const std::vector<Json> tasks = {taskDueAt("z", "09:00", "09:30"), taskDueAt("\xC3\xA9", "09:00", "09:30"),
                                   taskDueAt("B", "09:00", "09:30"), taskDueAt("a", "09:00", "11:00"),
                                   taskDueAt("A", "09:00", "09:30")};
  EXPECT_EQ(show(layoutTimeline(tasks)),
            "a 540-660 0/5\n"
            "A 540-570 1/5\n"
            "B 540-570 2/5\n"
            "z 540-570 3/5\n"
            "\xC3\xA9 540-570 4/5\n");
}

TEST(LayoutTimeline, ReusesTheLowestFreeColumn) {
  // a holds column 0 throughout; b and c free columns 1 and 2 before d and e start.
  const std::vector<Json> tasks = {taskDueAt("a", "09:00", "12:00"), taskDueAt("b", "09:00", "09:30"),
                                   taskDueAt("c", "09:10", "10:00"), taskDueAt("d", "10:00", "10:30"),
                                   taskDueAt("e", "10:15", "10:45")};
  // At 600 columns 1 and 2 are both free and d takes the lower. At 615 d is still running, so e
  // gets 2.
  EXPECT_EQ(show(layoutTimeline(tasks)),
            "a 540-720 0/3\n"
            "b 540-570 1/3\n"
            "c 550-600 2/3\n"
            "d 600-630 1/3\n"
            "e 615-645 2/3\n");
}

TEST(LayoutTimeline, ReadsTimesAsStoredAndSkipsWhatHasNone) {
  // late has no end time: 1430 + 30 would be 1460 and is held at 1440.
  const std::vector<Json> tasks = {taskDueAt("late", "23:50"),      taskDueAt("end", "22:00", "23:59"),
                                   taskDueAt("allDay", std::nullopt), Json("not a task"),
                                   Json::object(),                   taskDueAt("", "08:00")};
  std::vector<Json> withoutId = {taskDueAt("x", "07:00")};
  // A number is not a string id, so the record is left out although its time is valid.
  withoutId[0].set("id", 7);
  EXPECT_EQ(show(layoutTimeline(tasks)),
            " 480-510 0/1\n"
            "end 1320-1439 0/2\n"  // 23:59 stays 1439 here
            "late 1430-1440 1/2\n");
  EXPECT_EQ(show(layoutTimeline(withoutId)), "");
  EXPECT_EQ(show(layoutTimeline({})), "");
}

// The sweep as written, with a linear search for the column: the reference
// for random days.
std::string referenceLayout(std::vector<LaidOutBlock> blocks) {
  std::stable_sort(blocks.begin(), blocks.end(), [](const LaidOutBlock& a, const LaidOutBlock& b) {
    if (a.startMin != b.startMin) return a.startMin < b.startMin;
    if (a.endMin != b.endMin) return a.endMin > b.endMin;
    return a.task < b.task;
  });
  // The end of the last block in each column; the size is the number of columns the open cluster
  // has used.
  std::vector<int> columnEnds;
  std::size_t clusterBegin = 0;
  int latestEnd = -1;
  // A cluster's width is known only once it ends, so it is written into its blocks, clusterBegin
  // up to upTo, at that point.
  const auto close = [&](std::size_t upTo) {
    for (std::size_t i = clusterBegin; i < upTo; ++i) blocks[i].columns = static_cast<int>(columnEnds.size());
    clusterBegin = upTo;
    columnEnds.clear();
    latestEnd = -1;
  };
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    LaidOutBlock& block = blocks[i];
    // Closing before the search leaves no columns, so a cluster's first block gets column 0. For
    // the very first block the closed span is empty.
    if (block.startMin >= latestEnd) close(i);
    const auto isFree = [&](int end) { return end <= block.startMin; };
    const auto free = std::find_if(columnEnds.begin(), columnEnds.end(), isFree);
    // With no free column this is the current size, the index of the column about to be added. It
    // is read before push_back, which may invalidate the iterator.
    block.column = static_cast<int>(free - columnEnds.begin());
    if (free == columnEnds.end()) {
      columnEnds.push_back(block.endMin);
    } else {
      *free = block.endMin;
    }
    latestEnd = std::max(latestEnd, block.endMin);
  }
  // No later block closes the last cluster, so its widths are set here.
  close(blocks.size());
  return show(blocks);
}

TEST(LayoutTimeline, MatchesTheSweepOnRandomDays) {
  // A fixed seed gives the same days on every run, so a failing day can be repeated.
  std::mt19937 random(20250312);
  for (int day = 0; day < 300; ++day) {
    std::vector<Json> tasks;
    std::vector<LaidOutBlock> expected;
    const int count = 1 + static_cast<int>(random() % 40);
    for (int i = 0; i < count; ++i) {
      // Starts on a few hours, so that clusters grow wide and columns free up in odd orders.
      const int start = 8 * 60 + static_cast<int>(random() % 48) * 5;
      const int length = 5 + static_cast<int>(random() % 24) * 5;
      // 30 ids for up to 40 tasks, so some days hold the same id more than once.
      const std::string id = "t" + std::to_string(random() % 30);
      const bool withEnd = random() % 4 != 0;
      // 30 repeats the layout's default length. Starts reach 715 at most, so its hold at 1440
      // plays no part here.
      const int end = withEnd ? std::min(start + length, 1439) : start + 30;
      const std::optional<std::string> endTime = withEnd ? std::optional(schedule::formatClockTime(end)) : std::nullopt;
      tasks.push_back(taskDueAt(id, schedule::formatClockTime(start), endTime));
      expected.push_back({id, start, end, 0, 0});
    }
    SCOPED_TRACE(day);
    ASSERT_EQ(show(layoutTimeline(tasks)), referenceLayout(expected));
  }
}

}  // namespace
}  // namespace wrenfield::planning
