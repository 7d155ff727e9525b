// engine/shell/popover_placement.cc
#include "engine/shell/popover_placement.h"

#include <algorithm>

namespace wrenfield::shell {

PopoverPosition placePopover(const Rect& trigger, double width, double height, double windowWidth,
                             double windowHeight) {
  // The far clamp first, then the near one: a popup wider or taller than the
  // window keeps its left or top edge in view.
  const auto clampX = [&](double x) {
    return std::max(kPopoverMargin, std::min(x, windowWidth - kPopoverMargin - width));
  };
  const auto clampY = [&](double y) {
    return std::max(kPopoverMargin, std::min(y, windowHeight - kPopoverMargin - height));
  };
  const double roomBelow = windowHeight - kPopoverMargin - (trigger.bottom + kPopoverGap);
  const double roomAbove = trigger.top - kPopoverGap - kPopoverMargin;
  // Right edges aligned with the trigger's.
  const double alignedLeft = clampX(trigger.right - width);

  if (height <= roomBelow) return {trigger.bottom + kPopoverGap, alignedLeft, std::nullopt};
  if (height <= roomAbove) return {trigger.top - kPopoverGap - height, alignedLeft, std::nullopt};
  if (height <= windowHeight - 2 * kPopoverMargin) {
    if (trigger.right + kPopoverGap + width <= windowWidth - kPopoverMargin)
      return {clampY(trigger.top), trigger.right + kPopoverGap, std::nullopt};
    if (trigger.left - kPopoverGap - width >= kPopoverMargin)
      return {clampY(trigger.top), trigger.left - kPopoverGap - width, std::nullopt};
  }
  // A trigger as tall as the window leaves no room on either side.
  if (roomBelow >= roomAbove) return {trigger.bottom + kPopoverGap, alignedLeft, std::max(0.0, roomBelow)};
  return {kPopoverMargin, alignedLeft, std::max(0.0, roomAbove)};
}

}  // namespace wrenfield::shell
