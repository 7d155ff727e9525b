// engine/shell/calendar_grid_test.cc
#include "engine/shell/calendar_grid.h"

#include <gtest/gtest.h>

namespace wrenfield::shell {
namespace {

using schedule::CivilDate;
using schedule::formatCalendarDate;

TEST(CalendarGrid, SixMondayFirstWeeksAroundTheMonth) {
  // March 2025 begins on a Saturday.
  const CalendarGrid march = *calendarGrid(2025, 3);
  EXPECT_EQ(march[0][0], (CalendarCell{CivilDate{2025, 2, 24}, false}));
  EXPECT_EQ(march[0][4], (CalendarCell{CivilDate{2025, 2, 28}, false}));
  EXPECT_EQ(march[0][5], (CalendarCell{CivilDate{2025, 3, 1}, true}));
  EXPECT_EQ(march[5][0], (CalendarCell{CivilDate{2025, 3, 31}, true}));
  EXPECT_EQ(march[5][1], (CalendarCell{CivilDate{2025, 4, 1}, false}));
  EXPECT_EQ(march[5][6], (CalendarCell{CivilDate{2025, 4, 6}, false}));

  // September 2025 begins on a Monday, in the first cell; the last twelve cells are October's.
  const CalendarGrid september = *calendarGrid(2025, 9);
  EXPECT_EQ(september[0][0], (CalendarCell{CivilDate{2025, 9, 1}, true}));
  EXPECT_EQ(september[5][6], (CalendarCell{CivilDate{2025, 10, 12}, false}));

  // The cells are consecutive days.
  const CalendarGrid february = *calendarGrid(2024, 2);
  int64_t day = schedule::dayNumber(february[0][0].date);
  for (const auto& week : february)
    for (const CalendarCell& cell : week) EXPECT_EQ(schedule::dayNumber(cell.date), day++);
}

TEST(CalendarGrid, OnlyMonthsWhoseDaysCanBeWritten) {
  EXPECT_FALSE(calendarGrid(2025, 0));
  EXPECT_FALSE(calendarGrid(2025, 13));
  EXPECT_FALSE(calendarGrid(0, 1));  // begins in December of year -1
  EXPECT_FALSE(calendarGrid(9999, 12));
  EXPECT_FALSE(calendarGrid(10000, 1));
  EXPECT_EQ(formatCalendarDate((*calendarGrid(0, 2))[0][0].date), "0000-01-31");
  EXPECT_EQ(formatCalendarDate((*calendarGrid(9999, 11))[5][6].date), "9999-12-12");
}

}  // namespace
}  // namespace wrenfield::shell
