// engine/shell/popover_placement_test.cc
#include "engine/shell/popover_placement.h"

#include <gtest/gtest.h>

namespace wrenfield::shell {
namespace {

// A 300 x 400 popup in a 1000 x 800 window unless a case says otherwise.
struct Case {
  const char* what;
  Rect trigger;
  double width, height, windowWidth, windowHeight;
  PopoverPosition want;
};

TEST(PlacePopover, BelowAboveBesideOrScrolling) {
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
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placePopover(c.trigger, c.width, c.height, c.windowWidth, c.windowHeight), c.want);
  }
}

}  // namespace
}  // namespace wrenfield::shell
