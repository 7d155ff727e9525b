// engine/planning/timeline_ranges.h
//
// Ranges on the day timeline and how pointer drags change them: drawing a
// new range on the empty grid, moving or resizing a block, dropping a task
// from the plan panel. Positions and offsets are minutes, fractional while
// they come from pixels; every range these functions answer is snapped to
// 15 minutes and lies within the day.
//
// A range may end at 1440 (24:00), which no stored time can name: it is
// stored as 23:59, and a stored 23:59 end reads back as 1440 here.
//
//   moveRange({540, 600}, pixelsToMinutes(40));  // {585, 645}: 09:45-10:45
//
// Pure functions.
#pragma once

#include <optional>
#include <string>

#include "engine/json/json.h"

namespace wrenfield::planning {

// Whole minutes from midnight: 0 <= start < end <= 1440.
struct Range {
  int start = 0;
  int end = 0;
  friend bool operator==(const Range&, const Range&) = default;
};

// The block of a timed task: from its time to its end time (23:59 counts as
// 1440), or 30 minutes held at 1440 without an end time. None when the task
// has no time.
std::optional<Range> blockRange(const json::Json& task);

// The range drawn by a press at `a` dragged to `b`: both snapped, smaller to
// larger, at least 15 minutes long (extended away from the press: downwards
// when b >= a, else upwards), shifted back inside the day when it sticks out.
// REQUIRES: a and b within 0..1440 (grid positions).
Range createRange(double a, double b);

// `range` moved by `offset` minutes: the same length, its start snapped and
// held so that the range stays within the day. REQUIRES: offset is finite.
Range moveRange(const Range& range, double offset);

enum class Edge { kStart, kEnd };
// One edge of `range` moved by `offset` minutes and snapped, the range kept
// at least 15 minutes long and within the day. A range that ends before
// 00:15 keeps its start at 0, shorter than 15 minutes.
// REQUIRES: offset is finite.
Range resizeRange(const Range& range, Edge edge, double offset);

// Where a task dropped from the plan at `position` lands: as long as its
// `duration` when that is above 0, else 60 minutes, held between 15 and 1440;
// its start snapped and held so that it ends by 24:00.
// REQUIRES: position within 0..1440.
Range dropRange(double position, std::optional<int64_t> duration);

// The due times of a range: `time`, and `endTime` with 1440 written "23:59".
struct RangeTimes {
  std::string time;
  std::string endTime;
  friend bool operator==(const RangeTimes&, const RangeTimes&) = default;
};
RangeTimes rangeToTimes(const Range& range);

// The time text of a range while it is dragged or previewed, "HH:MM-HH:MM"
// with 1440 shown as "24:00".
std::string rangeTimeText(const Range& range);

}  // namespace wrenfield::planning
