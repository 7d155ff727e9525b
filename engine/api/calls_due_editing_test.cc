// engine/api/calls_due_editing_test.cc
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Adds nothing to CallTest; it only gives these tests a suite name of their own.
class DueEditingCallsTest : public CallTest {};

TEST_F(DueEditingCallsTest, TimeEditsAnswerDuesOrTheUsersRefusal) {
  // The start moves by an hour and the end follows, so the length of 90 minutes is kept.
  EXPECT_EQ(run("setDueTime", R"({"due":{"date":"2025-03-17","time":"09:00","endTime":"10:30","recurrence":null},
      "time":"10:00","today":"2025-03-12"})"),
            R"({"ok":{"date":"2025-03-17","time":"10:00","endTime":"11:30","recurrence":null}})");
  // Without a due there is no date to keep, so the new one takes "today".
  EXPECT_EQ(run("setDueTime", R"({"due":null,"time":"09:00","today":"2025-03-12"})"),
            R"({"ok":{"date":"2025-03-12","time":"09:00","recurrence":null}})");
  EXPECT_EQ(run("setDueTime", R"({"due":null,"time":"9am","today":"2025-03-12"})"),
            R"({"error":"Invalid time \"9am\""})");
  // The two refusals that follow come from the rules between start and end; the arguments
  // themselves are well formed.
  EXPECT_EQ(run("setDueEndTime", R"({"due":{"date":"2025-03-17","time":null,"recurrence":null},"endTime":"10:00"})"),
            R"({"error":"End time needs a start time"})");
  EXPECT_EQ(run("setDueEndTime", R"({"due":{"date":"2025-03-17","time":"09:00","recurrence":null},"endTime":"08:00"})"),
            R"({"error":"End time must be after the start time"})");
  // Clearing the end leaves the "endTime" key out of the answer, whereas a missing start time is
  // written as null.
  EXPECT_EQ(run("setDueEndTime", R"({"due":{"date":"2025-03-17","time":"09:00","endTime":"10:00","recurrence":null},
      "endTime":null})"),
            R"({"ok":{"date":"2025-03-17","time":"09:00","recurrence":null}})");
}

TEST_F(DueEditingCallsTest, PickerGridKeysAndLabels) {
  // 1 March 2025 is a Saturday, so the first week starts on Monday 24 February. The last one ends
  // on Sunday 6 April: 5 + 31 + 6 days make 42 cells, or six weeks. Only both ends of the answer
  // are compared.
  const std::string grid = run("calendarGrid", R"({"year":2025,"month":3})");
  EXPECT_TRUE(grid.starts_with(R"({"ok":[[{"date":"2025-02-24","inMonth":false},)")) << grid;
  EXPECT_TRUE(grid.ends_with(R"({"date":"2025-04-06","inMonth":false}]]})")) << grid;
  EXPECT_EQ(run("addMonthsClamped", R"({"date":"2025-01-31","n":1})"), R"({"ok":"2025-02-28"})");
  // PageDown moves by a month with the same clamping as addMonthsClamped, so 31 January goes to 28
  // February.
  EXPECT_EQ(run("pickerKeyAction", R"({"focusedDay":"2025-01-31","key":{"key":"PageDown","ctrlKey":false}})"),
            R"({"ok":{"action":"move","date":"2025-02-28"}})");
  EXPECT_EQ(run("pickerKeyAction", R"({"focusedDay":"2025-03-12","key":{"key":"Escape"}})"),
            R"({"ok":{"action":"close"}})");
  // Space held with the meta key is left alone, and the answer has no date because nothing moved
  // or was chosen.
  EXPECT_EQ(run("pickerKeyAction", R"({"focusedDay":"2025-03-12","key":{"key":" ","metaKey":true}})"),
            R"({"ok":{"action":"none"}})");
  EXPECT_EQ(run("pickerMonthTitle", R"({"year":2025,"month":3})"), R"({"ok":"March 2025"})");
  EXPECT_EQ(run("pickerDayLabel", R"({"date":"2025-03-12"})"), R"({"ok":"Wednesday 12 March 2025"})");
  const std::string headers = run("pickerWeekdayHeaders", "{}");
  EXPECT_TRUE(headers.starts_with(R"({"ok":[{"abbreviation":"Mo","name":"Monday"},)")) << headers;
}

TEST_F(DueEditingCallsTest, PlacePopoverAnswersAPosition) {
  // Below the trigger the part would end at 730 + 6 + 400 = 1136, beyond the window's 800, so it
  // goes above: 700 - 400 - 6 = 294. Its right edge lines up with the trigger's: 500 - 300 = 200.
  EXPECT_EQ(run("placePopover", R"({"trigger":{"top":700,"left":400,"right":500,"bottom":730},
      "width":300,"height":400,"windowWidth":1000,"windowHeight":800})"),
            R"({"ok":{"top":294,"left":200}})");
  // A height of 900 fits on neither side, so the part stays below at 130 + 6 = 136 and is limited
  // to 800 - 136 - 8 = 656. Lining up the right edges would give 200 - 300 = -100, so left is held
  // at 8.
  EXPECT_EQ(run("placePopover", R"({"trigger":{"top":100,"left":100,"right":200,"bottom":130},
      "width":300,"height":900,"windowWidth":1000,"windowHeight":800})"),
            R"({"ok":{"top":136,"left":8,"maxHeight":656}})");
}

TEST_F(DueEditingCallsTest, RefusesBadArguments) {
  // Some rows pass the argument checks and fail later: December 9999 is a valid month without a
  // full grid, and 9999-12-31 plus one month is no writable date. A missing side of the rectangle
  // is reported by its own name, "bottom", without "trigger".
  const std::string_view cases[][3] = {
      {"setDueTime", R"({"due":null,"time":900,"today":"2025-03-12"})",
       R"({"error":"\"time\" must be null or a string"})"},
      {"setDueEndTime", R"({"due":null,"endTime":"10:00"})", R"({"error":"\"due\" must be a due value"})"},
      {"calendarGrid", R"({"year":9999,"month":12})",
       R"({"error":"the grid of that month holds days before 0000-01-01 or after 9999-12-31"})"},
      {"calendarGrid", R"({"year":2025,"month":13})", R"({"error":"\"month\" must be a whole number from 1 to 12"})"},
      {"addMonthsClamped", R"({"date":"9999-12-31","n":1})",
       R"({"error":"the date lies outside 0000-01-01 to 9999-12-31"})"},
      {"addMonthsClamped", R"({"date":"2025-03-12","n":1e300})",
       R"({"error":"\"n\" must be a whole number from -120000 to 120000"})"},
      {"pickerKeyAction", R"({"focusedDay":"2025-03-12","key":"Enter"})",
       R"({"error":"\"key\" must be an object with a string \"key\""})"},
      {"placePopover", R"({"trigger":{"top":0,"left":0,"right":0},"width":1,"height":1,"windowWidth":1,
          "windowHeight":1})",
       R"({"error":"missing argument \"bottom\""})"},
      {"placePopover", R"({"trigger":{"top":0,"left":0,"right":0,"bottom":0},"width":"1","height":1,
          "windowWidth":1,"windowHeight":1})",
       R"({"error":"\"width\" must be a number"})"},
      {"pickerDayLabel", R"({"date":"2025-02-29"})", R"({"error":"\"date\" must be a YYYY-MM-DD date"})"},
  };
  for (const auto& c : cases) {
    // Several rows use the same call, so the trace adds the arguments to a failure to show which
    // row it was.
    SCOPED_TRACE(c[1]);
    EXPECT_EQ(run(c[0], c[1]), c[2]);
  }
}

}  // namespace
}  // namespace wrenfield::api
