// engine/schedule/calendar_date_test.cc
#include "engine/schedule/calendar_date.h"

#include <gtest/gtest.h>

namespace wrenfield::schedule {
namespace {

TEST(CalendarDate, DayNumbersRoundTripAcrossTheWritableRange) {
  // A step of 97 days samples different months, weekdays and leap years while keeping the loop
  // short. It stops 83 days before the last writable day, so that day is checked separately below.
  for (int64_t days = dayNumber(0, 1, 1); days <= kLastWritableDay; days += 97) {
    const CivilDate date = fromDayNumber(days);
    // ASSERT ends the test at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(dayNumber(date), days);
    ASSERT_EQ(parseCalendarDate(formatCalendarDate(date)), date);
  }
  EXPECT_EQ(formatCalendarDate(fromDayNumber(kLastWritableDay)), "9999-12-31");
}

TEST(CalendarDate, KnownDaysAndWeekdays) {
  struct Case { const char* date; int64_t days; int weekday; };
  // Day -1 covers the negative side, where a truncating modulo would give the wrong weekday.
  for (const Case& c : {Case{"1970-01-01", 0, 4}, Case{"1969-12-31", -1, 3}, Case{"2025-03-12", 20159, 3},
                        Case{"2000-02-29", 11016, 2}, Case{"2025-03-16", 20163, 0}}) {
    SCOPED_TRACE(c.date);
    EXPECT_EQ(dayNumber(*parseCalendarDate(c.date)), c.days);
    EXPECT_EQ(weekdayOf(c.days), c.weekday);
  }
}

TEST(CalendarDate, OnlyRealDatesParseButFormOnlyTextsStillNameADay) {
  // Mixes dates that have the form but don't exist with texts that lack the form: a one-digit
  // month, a trailing space, non-ASCII digits and an empty text.
  for (const char* text : {"2025-02-29", "2025-13-01", "2025-00-10", "2025-04-31", "2025-3-12", "2025-03-12 ",
                           "２０２５-03-12", ""})
    EXPECT_FALSE(parseCalendarDate(text)) << text;
  EXPECT_TRUE(parseCalendarDate("2024-02-29"));
  EXPECT_EQ(dayNumberOfDateText("2025-13-45"), dayNumber(2026, 2, 14));
  // Day 0 steps back to the last day of the month before.
  EXPECT_EQ(dayNumberOfDateText("2025-03-00"), dayNumber(2025, 2, 28));
  EXPECT_FALSE(dayNumberOfDateText("2025-3-12"));
}

TEST(CalendarDate, AddMonthsClampsToTheTargetMonth) {
  struct Case { const char* from; int64_t months; const char* to; };
  // Covers clamping in both directions, carries across one and two year ends, and a shift of zero
  // that must leave the 31st alone.
  for (const Case& c : {Case{"2025-01-31", 1, "2025-02-28"}, Case{"2024-01-31", 1, "2024-02-29"},
                        Case{"2025-03-31", -1, "2025-02-28"}, Case{"2025-12-15", 1, "2026-01-15"},
                        Case{"2025-01-15", -13, "2023-12-15"}, Case{"2025-05-31", 0, "2025-05-31"}}) {
    SCOPED_TRACE(c.from);
    EXPECT_EQ(formatCalendarDate(addMonthsClamped(*parseCalendarDate(c.from), c.months)), c.to);
  }
}

}  // namespace
}  // namespace wrenfield::schedule
