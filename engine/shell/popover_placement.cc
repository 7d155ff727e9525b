// engine/shell/popover_placement.cc
#include "engine/shell/popover_placement.h"

#include <algorithm>

namespace wrenfield::shell {

// Turns the rectangle of a trigger, chip or preview and a popup's measured size into a top left
// corner. Each function works from its arguments alone, tries its positions in a fixed order and
// returns the first that fits. When none does, placePopover and placeChipMenu return a height
// limit, while placeAddCard slides the card over its preview.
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
  // Each room is the tallest popup that fits on that side. It can be negative: a trigger ending at
  // 100 in a window 100 high leaves 100 - 8 - 106 = -14, hence the max with 0 below.
  const double roomBelow = windowHeight - kPopoverMargin - (trigger.bottom + kPopoverGap);
  const double roomAbove = trigger.top - kPopoverGap - kPopoverMargin;
  // Right edges aligned with the trigger's.
  const double alignedLeft = clampX(trigger.right - width);

  if (height <= roomBelow) return {trigger.bottom + kPopoverGap, alignedLeft, std::nullopt};
  if (height <= roomAbove) return {trigger.top - kPopoverGap - height, alignedLeft, std::nullopt};
  // Beside the trigger the popup may slide up or down, so only the window's height limits it: 400
  // fits in 420 - 16 = 404.
  if (height <= windowHeight - 2 * kPopoverMargin) {
    // The left position is tested, not clamped, since pushing the popup inwards would lay it over
    // the trigger.
    if (trigger.right + kPopoverGap + width <= windowWidth - kPopoverMargin)
      return {clampY(trigger.top), trigger.right + kPopoverGap, std::nullopt};
    if (trigger.left - kPopoverGap - width >= kPopoverMargin)
      return {clampY(trigger.top), trigger.left - kPopoverGap - width, std::nullopt};
  }
  // A trigger as tall as the window leaves no room on either side.
  if (roomBelow >= roomAbove) return {trigger.bottom + kPopoverGap, alignedLeft, std::max(0.0, roomBelow)};
  // Starting at the top margin, the limited popup ends one gap above the trigger: for a trigger
  // top of 350, 8 + 336 = 344.
  return {kPopoverMargin, alignedLeft, std::max(0.0, roomAbove)};
}

PopoverPosition placeChipMenu(const Rect& chip, double width, double height, double windowWidth,
                              double windowHeight) {
  const double left = std::max(kPopoverMargin, std::min(chip.left, windowWidth - kPopoverMargin - width));
  const double roomBelow = windowHeight - kPopoverMargin - (chip.bottom + kPopoverGap);
  const double roomAbove = chip.top - kPopoverGap - kPopoverMargin;
  if (height <= roomBelow) return {chip.bottom + kPopoverGap, left, std::nullopt};
  if (height <= roomAbove) return {chip.top - kPopoverGap - height, left, std::nullopt};
  // Equal rooms go below.
  if (roomBelow >= roomAbove) return {chip.bottom + kPopoverGap, left, std::max(0.0, roomBelow)};
  return {kPopoverMargin, left, std::max(0.0, roomAbove)};
}

PopoverPosition placeAddCard(const std::optional<Rect>& preview, const Rect& mainArea, double width, double height,
                             double windowWidth, double windowHeight) {
  const auto clampX = [&](double x) {
    return std::max(kPopoverMargin, std::min(x, windowWidth - kPopoverMargin - width));
  };
  if (!preview) {
    const double centre = (mainArea.left + mainArea.right) / 2;
    return {mainArea.top + kAddCardTopOffset, clampX(centre - width / 2), std::nullopt};
  }
  const double left = clampX(preview->left + kAddCardIndent);
  const double below = preview->bottom + kPopoverGap;
  if (below + height <= windowHeight - kPopoverMargin) return {below, left, std::nullopt};
  const double above = preview->top - kPopoverGap - height;
  if (above >= kPopoverMargin) return {above, left, std::nullopt};
  // Here the card may cover the preview. With the preview's bottom at 500 and a 200 high card in a
  // 600 high window, min(506, 392) gives 392.
  return {std::max(kPopoverMargin, std::min(below, windowHeight - kPopoverMargin - height)), left, std::nullopt};
}

}  // namespace wrenfield::shell
