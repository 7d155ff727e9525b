// engine/shell/popover_placement.h
//
// Where floating parts go so that they fit in the window, each keeping 8 px
// from the window's edges and 6 px from what it stands next to.
// Coordinates are CSS pixels of the window's viewport, y growing downwards.
//
// - placePopover, the date picker's popup: below its trigger, else above,
//   else beside it, else in the larger of the two vertical rooms with a
//   height limit and scrolling; right edges aligned. Recomputed whenever the
//   popup opens, the window is resized or anything scrolls.
// - placeChipMenu, a composer chip's menu: at the chip's left edge; below
//   the chip, else above it, else on the side with more room, scrolling
//   (from the top margin when above).
// - placeAddCard, the Today add card, computed once when it opens: 12 px in
//   from a marked range's preview block and 6 px under it, else above it,
//   else the position below held inside the window; without a preview,
//   centred on the main area 96 px below its top.
//
// Pure functions.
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

PopoverPosition placeChipMenu(const Rect& chip, double width, double height, double windowWidth,
                              double windowHeight);

inline constexpr double kAddCardIndent = 12;     // from the preview block's left edge
inline constexpr double kAddCardTopOffset = 96;  // below the main area's top, without a preview

// Never sets maxHeight.
PopoverPosition placeAddCard(const std::optional<Rect>& preview, const Rect& mainArea, double width, double height,
                             double windowWidth, double windowHeight);

}  // namespace wrenfield::shell
