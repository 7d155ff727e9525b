// engine/shell/popover_placement_test.cc
#include "engine/shell/popover_placement.h"

#include <gtest/gtest.h>

namespace wrenfield::shell {
namespace {

// A 300 x 400 popup in a 1000 x 800 window unless a case says otherwise.
struct Case {
  const char* what;
  // Filled in Rect's member order: top, left, right, bottom. The chip menu cases put the chip
  // here.
  Rect trigger;
  double width, height, windowWidth, windowHeight;
  // Top comes before left, and an empty maxHeight means that the popup shows at its full height.
  PopoverPosition want;
};

TEST(PlacePopover, BelowAboveBesideOrScrolling) {
  // The exact fit pins the inclusive comparison: 800 - 8 - (386 + 6) is 400, the popup's height.
  // In the first scrolling case 592 - 286 = 306 is left below and 250 - 14 = 236 above, while the
  // right side would end at 706 and the left side start at -6.
  const Case cases[] = {
      {"below, right edges aligned", {100, 400, 500, 130}, 300, 400, 1000, 800, {136, 200, std::nullopt}},
      {"below, pushed in from the left edge", {100, 10, 60, 130}, 300, 400, 1000, 800, {136, 8, std::nullopt}},
      {"below, exactly fitting", {100, 400, 500, 386}, 300, 400, 1000, 800, {392, 200, std::nullopt}},
      {"above when the room below is short", {700, 400, 500, 730}, 300, 400, 1000, 800, {294, 200, std::nullopt}},
      {"to the right when neither fits", {300, 100, 200, 330}, 300, 400, 1000, 600, {192, 206, std::nullopt}},
      {"to the left when the right is short", {300, 700, 800, 330}, 300, 400, 1000, 600, {192, 394, std::nullopt}},
      {"beside, pulled up to fit", {20, 100, 200, 50}, 300, 400, 1000, 420, {12, 206, std::nullopt}},
      {"beside, kept off the top edge", {2, 100, 200, 32}, 300, 400, 1000, 420, {8, 206, std::nullopt}},
      {"scrolling below when beside is too narrow", {250, 300, 400, 280}, 300, 400, 600, 600,
       {286, 100, 306}},
      {"scrolling from the top when above is larger", {350, 300, 400, 380}, 300, 400, 600, 600,
       {8, 100, 336}},
      {"scrolling when taller than the window", {100, 100, 200, 130}, 300, 900, 1000, 800, {136, 8, 656}},
      {"no room on either side of a trigger taller than the window", {0, 100, 200, 100}, 300, 400, 1000, 100,
       {106, 8, 0}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure, since the printed positions alone would not tell which row
    // failed.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placePopover(c.trigger, c.width, c.height, c.windowWidth, c.windowHeight), c.want);
  }
}

// A 160-wide menu in a 1000 x 600 window.
TEST(PlaceChipMenu, BelowAboveOrScrollingOnTheRoomierSide) {
  // Both scrolling menus are 500 high, more than either room. The chip at 200 to 224 leaves 362
  // below and 186 above; the one at 400 to 424 leaves 162 below and 386 above, so the sides swap.
  const Case cases[] = {
      {"below the chip", {100, 200, 280, 124}, 160, 200, 1000, 600, {130, 200, std::nullopt}},
      {"above when below is short", {450, 200, 280, 474}, 160, 200, 1000, 600, {244, 200, std::nullopt}},
      {"held inside the right edge", {100, 900, 980, 124}, 160, 200, 1000, 600, {130, 832, std::nullopt}},
      {"scrolling below when that side is roomier", {200, 200, 280, 224}, 160, 500, 1000, 600, {230, 200, 362}},
      {"scrolling from the top margin above", {400, 200, 280, 424}, 160, 500, 1000, 600, {8, 200, 386}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(placeChipMenu(c.trigger, c.width, c.height, c.windowWidth, c.windowHeight), c.want) << c.what;
  }
}

// A 480 x 200 card in a 1000 x 600 window; the main area is right of a 250 px sidebar.
TEST(PlaceAddCard, BesideThePreviewOrCentredOnTheMainArea) {
  // The centre is (250 + 1000) / 2 = 625, so a 480 wide card starts at 385.
  const Rect mainArea{0, 250, 1000, 600};
  const struct {
    const char* what;
    std::optional<Rect> preview;
    PopoverPosition want;
  } cases[] = {
      {"centred on the main area, 96 px down", std::nullopt, {96, 385, std::nullopt}},
      {"6 px under the preview, 12 px in", Rect{100, 400, 700, 160}, {166, 412, std::nullopt}},
      {"above the preview when below is short", Rect{450, 400, 700, 560}, {244, 412, std::nullopt}},
      {"held within the window when neither fits", Rect{150, 400, 700, 500}, {392, 412, std::nullopt}},
  };
  // The card and window sizes stay fixed, so the preview alone decides the branch.
  for (const auto& c : cases) EXPECT_EQ(placeAddCard(c.preview, mainArea, 480, 200, 1000, 600), c.want) << c.what;
}

}  // namespace
}  // namespace wrenfield::shell
