// engine/planning/timeline_ranges.cc
#include "engine/planning/timeline_ranges.h"

#include <algorithm>
#include <cassert>

#include "engine/schedule/clock_time.h"
#include "engine/planning/task_times.h"
#include "engine/planning/timeline_geometry.h"

namespace wrenfield::planning {
namespace {

constexpr int kLastStoredMinute = kDayMinutes - 1;  // 23:59

// `minutes` snapped and held between `low` and `high`; the lower bound wins
// when the two cross. Held before the conversion, so no offset overflows.
int snappedWithin(double minutes, int low, int high) {
  return static_cast<int>(std::max<double>(low, std::min<double>(snapMinutes(minutes), high)));
}

// Only the assertions ask.
[[maybe_unused]] bool isDayRange(const Range& range) {
  return 0 <= range.start && range.start < range.end && range.end <= kDayMinutes;
}

}  // namespace

std::optional<Range> blockRange(const json::Json& task) {
  const std::optional<TaskTimes> times = taskTimes(task);
  if (!times) return std::nullopt;
  // Undoes the 23:59 that rangeToTimes writes for 1440. layoutTimeline keeps 1439 instead.
  if (times->end) return Range{times->start, *times->end == kLastStoredMinute ? kDayMinutes : *times->end};
  return Range{times->start, std::min(times->start + kDefaultBlockMinutes, kDayMinutes)};
}

Range createRange(double a, double b) {
  assert(a >= 0 && a <= kDayMinutes && b >= 0 && b <= kDayMinutes);
  const int pressed = static_cast<int>(snapMinutes(a));
  const int current = static_cast<int>(snapMinutes(b));
  Range range{std::min(pressed, current), std::max(pressed, current)};
  if (range.end - range.start < kMinRangeMinutes) {
    // The direction comes from the unsnapped positions, as both may snap to the same minute: 100
    // to 103 gives {105, 120}, 103 to 100 gives {90, 105}.
    range = b >= a ? Range{pressed, pressed + kMinRangeMinutes} : Range{pressed - kMinRangeMinutes, pressed};
  }
  // A press at 1438 snaps to 1440 and extends to {1440, 1455}, which shifts back to {1425, 1440}.
  if (range.end > kDayMinutes) range = {range.start - (range.end - kDayMinutes), kDayMinutes};
  // A press at 5 dragged up to 2 gives {-15, 0}, which becomes {0, 15}.
  if (range.start < 0) range = {0, range.end - range.start};
  return range;
}

Range moveRange(const Range& range, double offset) {
  assert(isDayRange(range));
  const int length = range.end - range.start;
  // Only the start is snapped, so even an offset of 0 moves {545, 595} to {540, 590}. A bound is
  // used as it stands: a 50-minute range moved far down starts at 1390.
  const int start = snappedWithin(range.start + offset, 0, kDayMinutes - length);
  return {start, start + length};
}

Range resizeRange(const Range& range, Edge edge, double offset) {
  assert(isDayRange(range));
  // For a range ending at 10 the upper bound is -5, so the lower bound wins and the start is 0.
  if (edge == Edge::kStart) return {snappedWithin(range.start + offset, 0, range.end - kMinRangeMinutes), range.end};
  // The inner min keeps the lower bound within the day: a start of 1430 would otherwise ask for an
  // end of 1445.
  return {range.start,
          snappedWithin(range.end + offset, std::min(range.start + kMinRangeMinutes, kDayMinutes), kDayMinutes)};
}

Range dropRange(double position, std::optional<int64_t> duration) {
  assert(position >= 0 && position <= kDayMinutes);
  // Clamped as int64_t before narrowing, so a huge duration cannot overflow int. 5 becomes 15;
  // 5000 becomes 1440, which leaves 0 as the only start.
  const int length = duration && *duration > 0
                         ? static_cast<int>(std::clamp<int64_t>(*duration, kMinRangeMinutes, kDayMinutes))
                         : kDefaultDropMinutes;
  const int start = snappedWithin(position, 0, kDayMinutes - length);
  return {start, start + length};
}

RangeTimes rangeToTimes(const Range& range) {
  assert(isDayRange(range));
  return {schedule::formatClockTime(range.start), schedule::formatClockTime(std::min(range.end, kLastStoredMinute))};
}

std::string rangeTimeText(const Range& range) {
  assert(isDayRange(range));
  // Unlike rangeToTimes, this passes 1440 on unchanged, so the text is for display and not for a
  // stored due.
  return schedule::formatClockTime(range.start) + "-" + schedule::formatClockTime(range.end);
}

}  // namespace wrenfield::planning
