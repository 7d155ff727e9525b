/*
 * Checks the timeline's measures with hand-computed values: conversion between minutes and pixels,
 * snapping, block boxes, the opening scroll position, hour labels and the drag threshold. The
 * cases sit mostly on the limits, where a changed comparison or rounding rule would show first.
 */
#include "engine/planning/timeline_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace wrenfield::planning {
namespace {

TEST(TimelineGeometry, ConvertsMinutesAndPixels) {
  EXPECT_DOUBLE_EQ(minutesToPixels(60), 56);
  EXPECT_DOUBLE_EQ(minutesToPixels(kDayMinutes), kGridHeightPx);
  EXPECT_NEAR(pixelsToMinutes(40), 42.857, 0.001);
  // Offsets during a drag are not held; grid positions are.
  EXPECT_DOUBLE_EQ(pixelsToMinutes(-56), -60);
  EXPECT_DOUBLE_EQ(gridMinutesAt(-56), 0);
  // 2000 px lies below the 1344 px grid and would be about 2143 minutes.
  EXPECT_DOUBLE_EQ(gridMinutesAt(2000), kDayMinutes);
  EXPECT_DOUBLE_EQ(gridMinutesAt(28), 30);
}

TEST(TimelineGeometry, SnapsToTheNearestQuarterHourHalfwayUp) {
  struct Case {
    double minutes;
    double want;
  };
  // 547 is 7 past 540 and goes back; 554 is 14 past and goes up to 555. The last two values do not
  // fit a 32-bit int, so snapping has to stay in double.
  constexpr Case kCases[] = {
      {0, 0},      {7.4, 0},      {7.5, 15},       {22.5, 30},       {547, 540},      {554, 555},
      {-7.5, 0},   {-7.6, -15},   {-22.5, -15},    {-5.357, 0},      {42.857, 45},    {1437.5, 1440},
      {1.5e12 + 8, 1.5e12 + 15}, {-1.5e12 - 7.5, -1.5e12},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(snapMinutes(c.minutes), c.want);
  }
}

TEST(TimelineGeometry, BoxesBlocksNoLowerThanTwentyPixels) {
  EXPECT_EQ(blockBox(540, 600, 0, 1), (BlockBox{.top = 504, .height = 56, .left = 0, .width = 1, .isShort = false}));
  // 10 minutes are 9.33 px, raised to 20; the second of two columns starts halfway across.
  EXPECT_EQ(blockBox(540, 550, 1, 2), (BlockBox{.top = 504, .height = 20, .left = 0.5, .width = 0.5, .isShort = true}));
  // 42 minutes are 39.2 px, 43 minutes 40.1 px.
  EXPECT_TRUE(blockBox(0, 42, 0, 1).isShort);
  EXPECT_FALSE(blockBox(0, 43, 0, 1).isShort);
  EXPECT_DOUBLE_EQ(blockBox(0, 60, 2, 3).left, 2.0 / 3);
}

TEST(TimelineGeometry, ScrollsTheCurrentTimeToAThirdOfTheView) {
  EXPECT_DOUBLE_EQ(initialScrollTop(540, 600), 504 - 0.35 * 600);
  // 30 minutes are 28 px, and 28 - 210 is negative, so the view stays at the top.
  EXPECT_DOUBLE_EQ(initialScrollTop(30, 600), 0);
  // 1439 minutes would ask for about 1133 px, but the grid can scroll no further than 1344 - 600 =
  // 744.
  EXPECT_DOUBLE_EQ(initialScrollTop(1439, 600), kGridHeightPx - 600);
  EXPECT_DOUBLE_EQ(initialScrollTop(720, 2000), 0);  // the whole grid fits
}

TEST(TimelineGeometry, LeavesOutHourLabelsNearTheCurrentTime) {
  const auto texts = [](int now) {
    std::string joined;
    for (const HourLabel& label : hourLabels(now)) joined += label.text + " ";
    return joined;
  };
  const std::string all =
      "01:00 02:00 03:00 04:00 05:00 06:00 07:00 08:00 09:00 10:00 11:00 12:00 13:00 14:00 15:00 16:00 17:00 "
      "18:00 19:00 20:00 21:00 22:00 23:00 ";
  // The nearest label is 60 minutes away at 00:00 and 59 away at 23:59, so nothing is left out.
  EXPECT_EQ(texts(0), all);
  EXPECT_EQ(texts(1439), all);
  const auto without = [&](const std::string& hour) {
    std::string rest = all;
    // 6 is the five characters of a label and the space after it.
    return rest.erase(rest.find(hour), 6);
  };
  EXPECT_EQ(texts(9 * 60 + 51), without("10:00"));
  EXPECT_EQ(texts(10 * 60 + 9), without("10:00"));
  EXPECT_EQ(texts(10 * 60 + 10), all);
  EXPECT_EQ(texts(9 * 60 + 50), all);
  EXPECT_EQ(texts(23 * 60), without("23:00"));
  EXPECT_EQ(hourLabels(0).front(), (HourLabel{1, "01:00"}));
}

TEST(TimelineGeometry, StartsADragAfterFourPixelsInAStraightLine) {
  EXPECT_FALSE(passesDragThreshold(3.9, 0));
  EXPECT_TRUE(passesDragThreshold(0, -4));
  EXPECT_TRUE(passesDragThreshold(2.9, 2.9));   // 4.1 px
  EXPECT_FALSE(passesDragThreshold(2.8, 2.8));  // 3.96 px
}

}  // namespace
}  // namespace wrenfield::planning
