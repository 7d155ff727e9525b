// engine/planning/timeline_geometry.h
//
// The day timeline's measures: one hour is 56 px, the grid covers 00:00 to
// 24:00 (1440 minutes, 1344 px), and every range drawn, moved, resized or
// dropped snaps to 15 minutes. Pointer positions come in as pixels and turn
// into fractional minutes (40 px is 42.857 minutes) until snapped.
//
//   snapMinutes(pixelsToMinutes(40));  // 45
//   hourLabels(9 * 60 + 55);           // 01:00 … 23:00 without 10:00
//
// Pure functions.
#pragma once

#include <string>
#include <vector>

namespace wrenfield::planning {

inline constexpr double kHourHeightPx = 56;
inline constexpr int kDayMinutes = 1440;
inline constexpr double kGridHeightPx = 24 * kHourHeightPx;
// Blocks and previews are never drawn lower than this.
inline constexpr double kMinBlockHeightPx = 20;
// Blocks lower than this use the compact style.
inline constexpr double kShortBlockHeightPx = 40;
inline constexpr int kSnapStepMinutes = 15;
// Drawn and resized ranges are at least this long.
inline constexpr int kMinRangeMinutes = 15;
// A timed task without an end time is drawn this long.
inline constexpr int kDefaultBlockMinutes = 30;
// A task without a time range dropped from the plan gets this long.
inline constexpr int kDefaultDropMinutes = 60;
// Straight-line pointer travel before a press becomes a drag.
inline constexpr double kDragThresholdPx = 4;
// How often the current time line and the labels are redrawn.
inline constexpr int kClockRefreshMs = 15000;
// On opening, the current time stands at this share of the visible height.
inline constexpr double kInitialScrollFraction = 0.35;
// An hour label this close to the current time gives way to its label.
inline constexpr int kHourLabelClearanceMinutes = 9;

double minutesToPixels(double minutes);
// For offsets during a drag: not held to the grid.
double pixelsToMinutes(double pixels);
// For a position on the grid: held between 0 and 1440.
double gridMinutesAt(double pixels);

// The nearest multiple of 15; a value halfway between two goes up (-7.5 to
// 0, 7.5 to 15). REQUIRES: minutes is finite.
double snapMinutes(double minutes);

// Where a block is drawn: top and height in pixels (at least 20), left and
// width as shares of the grid's width.
struct BlockBox {
  double top = 0;
  double height = 0;
  double left = 0;
  double width = 1;
  bool isShort = false;  // lower than 40 px: the compact style
  friend bool operator==(const BlockBox&, const BlockBox&) = default;
};
// REQUIRES: 0 <= column < columns.
BlockBox blockBox(int startMin, int endMin, int column, int columns);

// The grid's scroll position that puts `nowMinutes` at 35 % of the visible
// height, held between 0 and the grid's height less the visible height (0
// when the grid fits).
double initialScrollTop(double nowMinutes, double visibleHeight);

// The hour labels beside the grid: 01:00 to 23:00 (none at 00:00), leaving
// out any hour within 9 minutes of `nowMinutes`, where the current time's
// own label stands.
struct HourLabel {
  int hour = 0;
  std::string text;  // HH:00
  friend bool operator==(const HourLabel&, const HourLabel&) = default;
};
std::vector<HourLabel> hourLabels(int nowMinutes);

// Whether a press has travelled far enough (4 px in a straight line) to be a
// drag rather than a click.
bool passesDragThreshold(double dx, double dy);

}  // namespace wrenfield::planning
