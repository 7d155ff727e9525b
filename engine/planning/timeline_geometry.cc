// engine/planning/timeline_geometry.cc
#include "engine/planning/timeline_geometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdlib>

#include "engine/schedule/clock_time.h"

namespace wrenfield::planning {

double minutesToPixels(double minutes) { return minutes / 60 * kHourHeightPx; }

double pixelsToMinutes(double pixels) { return pixels / kHourHeightPx * 60; }

// Holds the result to the 0..1440 that createRange and dropRange assert.
double gridMinutesAt(double pixels) { return std::clamp(pixelsToMinutes(pixels), 0.0, double{kDayMinutes}); }

double snapMinutes(double minutes) {
  assert(std::isfinite(minutes));
  // std::round would take halves away from zero. Here -7.5 gives floor(-0.5 + 0.5) = 0, while
  // rounding -0.5 would give -1 and so -15.
  return std::floor(minutes / kSnapStepMinutes + 0.5) * kSnapStepMinutes;
}

BlockBox blockBox(int startMin, int endMin, int column, int columns) {
  assert(column >= 0 && column < columns);
  BlockBox box;
  box.top = minutesToPixels(startMin);
  // The minimum can draw a block past its end time: 10 minutes are 9.33 px and become 20.
  box.height = std::max(minutesToPixels(endMin - startMin), kMinBlockHeightPx);
  // Without the cast, integer division would give 0 for every column.
  box.left = static_cast<double>(column) / columns;
  box.width = 1.0 / columns;
  box.isShort = box.height < kShortBlockHeightPx;
  return box;
}

double initialScrollTop(double nowMinutes, double visibleHeight) {
  const double centred = minutesToPixels(nowMinutes) - kInitialScrollFraction * visibleHeight;
  // The lower bound wins when the whole grid fits in the visible height.
  return std::max(0.0, std::min(centred, kGridHeightPx - visibleHeight));
}

std::vector<HourLabel> hourLabels(int nowMinutes) {
  std::vector<HourLabel> labels;
  for (int hour = 1; hour < 24; ++hour) {
    // Both ends count: from 09:51 to 10:09 the 10:00 label is left out.
    if (std::abs(hour * 60 - nowMinutes) <= kHourLabelClearanceMinutes) continue;
    labels.push_back({hour, schedule::formatClockTime(hour * 60)});
  }
  return labels;
}

bool passesDragThreshold(double dx, double dy) { return std::hypot(dx, dy) >= kDragThresholdPx; }

}  // namespace wrenfield::planning
