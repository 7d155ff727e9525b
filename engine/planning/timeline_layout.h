// engine/planning/timeline_layout.h
//
// Places the blocks of today's timed tasks side by side where they overlap.
// Blocks that overlap one another, directly or through others, form a
// cluster; each block takes the lowest free column of its cluster, and
// every block of a cluster is drawn 1/columns wide.
//
//   A 09:00-10:00, B 09:30-10:30, C 10:00-11:00, D 11:00-11:30
//   → A column 0, B column 1, C column 0 (columns 2); D column 0 (columns 1)
//
// Pure function; O(n log n) in the number of tasks.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/json/json.h"

namespace wrenfield::planning {

struct LaidOutBlock {
  std::string task;  // the task's id
  int startMin = 0;
  int endMin = 0;  // a stored 23:59 stays 1439 here
  int column = 0;
  int columns = 1;  // the number of columns of the block's cluster
  friend bool operator==(const LaidOutBlock&, const LaidOutBlock&) = default;
};

// One block per task record with a string id and a due time, in the order
// they were placed: by start, then the longer block first, then by id in
// byte order. Records without either are left out. A timed task without an
// end time is 30 minutes long, held at 1440.
std::vector<LaidOutBlock> layoutTimeline(std::span<const json::Json> tasks);

}  // namespace wrenfield::planning
