// engine/shell/popover_placement.h
//
// Where the date picker's popup goes so that it always fits in the window:
// below its trigger, else above, else beside it, else in the larger of the
// two vertical rooms with a height limit and scrolling. It keeps 8 px from
// the window's edges and 6 px from the trigger. Coordinates are CSS pixels
// of the window's viewport, y growing downwards.
//
// Pure function, recomputed by the UI whenever the popup opens, the window
// is resized or anything scrolls.
#pragma once

#include <optional>

namespace wrenfield::shell {

inline constexpr double kPopoverMargin = 8;  // from the window's edges
inline constexpr double kPopoverGap = 6;     // from the trigger

struct Rect {
  double top = 0;
  double left = 0;
  double right = 0;
  double bottom = 0;
};

struct PopoverPosition {
  double top = 0;
  double left = 0;
  std::optional<double> maxHeight;  // set when the popup must scroll; never negative
  friend bool operator==(const PopoverPosition&, const PopoverPosition&) = default;
};

// `width` and `height` are the popup's measured size (its full height), the
// window's size is windowWidth by windowHeight.
PopoverPosition placePopover(const Rect& trigger, double width, double height, double windowWidth,
                             double windowHeight);

}  // namespace wrenfield::shell
