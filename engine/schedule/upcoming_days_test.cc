// The Upcoming view's days, week bar and month menu, and its day list.
#include "engine/schedule/upcoming_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/folded_state_fixture.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::schedule {
namespace {

// Checks the runs of days, week starts, anchors, week bar, month menu and day list against dates
// written as text. day() and text() convert at the edges, so the expectations and failures read as
// dates while the code under test works on day numbers. day() dereferences its result unchecked,
// so it is given real dates only; the impossible date in the last test goes in as stored text.
int64_t day(std::string_view text) { return *dayNumberOfDateText(text); }
std::string text(int64_t day) { return formatCalendarDate(fromDayNumber(day)); }

TEST(UpcomingDays, RunFromTodayToTheLaterOf28DaysAndTheAnchorsSunday) {
  struct Case {
    std::string_view today, anchor, first, last;
    size_t count;
  };
  // Both ends count: the 12th of March to the 8th of April is 28 days. An anchor of 2025-05-01, a
  // Thursday, stretches the run to Sunday the 4th.
  const Case cases[] = {
      {"2025-03-12", "2025-03-12", "2025-03-12", "2025-04-08", 28},
      {"2025-03-12", "2025-04-08", "2025-03-12", "2025-04-13", 33},  // a Tuesday: its week ends on Sunday the 13th
      {"2025-03-12", "2025-05-01", "2025-03-12", "2025-05-04", 54},
      {"2025-12-20", "2025-12-20", "2025-12-20", "2026-01-16", 28},  // across the year's end
      {"2024-02-10", "2024-03-07", "2024-02-10", "2024-03-10", 30},  // through a leap day
      {"9999-12-20", "9999-12-31", "9999-12-20", "9999-12-31", 12},  // the calendar's end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.today) + " " + std::string(c.anchor));
    const std::vector<int64_t> days = upcomingDays(day(c.today), day(c.anchor));
    // An assertion, because front and back below need a run that is not empty.
    ASSERT_EQ(days.size(), c.count);
    EXPECT_EQ(text(days.front()), c.first);
    EXPECT_EQ(text(days.back()), c.last);
    // Together with the count and both ends, this shows that no day is skipped or repeated.
    for (size_t i = 1; i < days.size(); ++i) EXPECT_EQ(days[i], days[i - 1] + 1);
  }
}

TEST(UpcomingDays, WeeksBeginOnMonday) {
  // Pairs of a day and its Monday. Sunday the 16th still belongs to the week of the 10th; the last
  // two go back across a year's end and across a leap day.
  const std::string_view cases[][2] = {
      {"2025-03-10", "2025-03-10"}, {"2025-03-12", "2025-03-10"}, {"2025-03-16", "2025-03-10"},
      {"2025-03-17", "2025-03-17"}, {"2026-01-01", "2025-12-29"}, {"2024-03-02", "2024-02-26"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(weekStart(day(c[0]))), c[1]) << c[0];
}

TEST(UpcomingDays, AnchorBeforeTodayIsTodayAndFarAheadIsRefused) {
  const int64_t today = day("2025-03-12");
  EXPECT_EQ(*upcomingAnchor(today, day("2025-03-10")), today);
  EXPECT_EQ(*upcomingAnchor(today, day("2025-05-01")), day("2025-05-01"));
  // The last allowed day and the first refused one, side by side.
  EXPECT_TRUE(upcomingAnchor(today, today + kMaxAnchorDaysAhead).ok());
  EXPECT_FALSE(upcomingAnchor(today, today + kMaxAnchorDaysAhead + 1).ok());
}

TEST(UpcomingWeekBar, PreviousWeekOnlyAfterTheCurrentWeekAndNeverBeforeToday) {
  const int64_t today = day("2025-03-12");
  // Sunday the 16th is the last day of today's week, so there is no earlier week to move to, and a
  // week on is the 23rd.
  const WeekBar current = upcomingWeekBar(today, day("2025-03-16"));
  EXPECT_FALSE(current.previousEnabled);
  EXPECT_EQ(text(current.next), "2025-03-23");
  EXPECT_EQ(text(current.days.front().date), "2025-03-10");
  // The strip runs from the 10th to the 16th, so index 2 is today, the 12th, and index 6 is the
  // anchor.
  EXPECT_TRUE(current.days[0].past);
  EXPECT_TRUE(current.days[2].today);
  EXPECT_FALSE(current.days[2].anchor);
  EXPECT_TRUE(current.days[6].anchor);

  const WeekBar next = upcomingWeekBar(today, day("2025-03-17"));
  EXPECT_TRUE(next.previousEnabled);
  EXPECT_EQ(text(next.previous), "2025-03-12");  // 7 days back would be the 10th, before today
  // A week back from the 24th is the 17th, already after today, so nothing holds it back.
  EXPECT_EQ(text(upcomingWeekBar(today, day("2025-03-24")).previous), "2025-03-17");
}

TEST(UpcomingMonths, TodaysMonthAndElevenMoreOnTheirFirstDays) {
  const std::vector<MonthChoice> months = upcomingMonths(day("2025-11-15"));
  ASSERT_EQ(months.size(), 12u);
  EXPECT_EQ(months[0].key, "2025-11");
  // The first entry keeps today's day, the 15th; the entries after it use the 1st.
  EXPECT_EQ(text(months[0].date), "2025-11-15");
  EXPECT_EQ(months[2].key, "2026-01");
  EXPECT_EQ(text(months[2].date), "2026-01-01");
  EXPECT_EQ(months[11].key, "2026-10");
  // June to December are seven months, and the menu ends there instead of filling up to twelve.
  EXPECT_EQ(upcomingMonths(day("9999-06-30")).size(), 7u);  // no month after December 9999
}

TEST(UpcomingSchedule, ListsTodayAndLaterDaysAndNothingPastTheLastDay) {
  testing::FoldedState s;
  // Continues a task object left open after its title and closes it with the last brace. The time
  // is passed as JSON, so it is either null or a text with its own quotes.
  const auto due = [](std::string_view date, std::string_view time) {
    return R"(,"due":{"date":")" + std::string(date) + R"(","time":)" + std::string(time) + R"(,"recurrence":null}})";
  };
  s.task("overdue", R"({"title":"O")" + due("2025-03-11", "null"))
      .task("todayTimed", R"({"title":"T")" + due("2025-03-12", "\"09:00\""))
      .task("todayAllDay", R"({"title":"A")" + due("2025-03-12", "null"))
      .task("lastDay", R"({"title":"L")" + due("2025-04-08", "null"))
      .task("beyond", R"({"title":"B")" + due("2025-04-09", "null"))
      .task("impossible", R"({"title":"I")" + due("2025-03-32", "null"));
  // With the anchor on today the run ends on 2025-04-08, so lastDay is just inside and beyond just
  // outside.
  const std::vector<DayTasks> schedule =
      upcomingSchedule(s.state(), ProjectChains(s.state()), day("2025-03-12"), day("2025-03-12"));
  ASSERT_EQ(schedule.size(), 28u);
  const auto idsOf = [](const TaskList& tasks) {
    std::vector<std::string_view> out;
    for (const json::Json* task : tasks) out.push_back(textField(*task, "id"));
    return out;
  };
  EXPECT_EQ(schedule[0].date, "2025-03-12");
  // The all-day task leads although the timed one was folded first.
  EXPECT_EQ(idsOf(schedule[0].tasks), (std::vector<std::string_view>{"todayAllDay", "todayTimed"}));
  EXPECT_EQ(idsOf(schedule[27].tasks), (std::vector<std::string_view>{"lastDay"}));
  size_t listed = 0;
  for (const DayTasks& entry : schedule) listed += entry.tasks.size();
  // overdue, beyond and impossible are on no day at all, which the checks of single days would not
  // show.
  EXPECT_EQ(listed, 3u);

  // With the anchor in May, the list reaches the task that was beyond it.
  const std::vector<DayTasks> longer =
      upcomingSchedule(s.state(), ProjectChains(s.state()), day("2025-03-12"), day("2025-05-01"));
  EXPECT_EQ(longer.back().date, "2025-05-04");
  // Index 28 is the 9th of April, 28 days after today.
  EXPECT_EQ(idsOf(longer[28].tasks), (std::vector<std::string_view>{"beyond"}));
}

}  // namespace
}  // namespace wrenfield::schedule
