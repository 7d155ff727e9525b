// engine/shell/picker_labels_test.cc
#include "engine/shell/picker_labels.h"

#include <gtest/gtest.h>

namespace wrenfield::shell {
namespace {

// Checks the label functions by exact text: month titles, day labels whose weekday must match the
// calendar, and the column headers joined into one string, so that a missing, extra or misordered
// column fails as well as a wrong name.
TEST(PickerLabels, EnglishNamesOfMonthsDaysAndColumns) {
  EXPECT_EQ(pickerMonthTitle(2025, 3), "March 2025");
  EXPECT_EQ(pickerMonthTitle(1999, 12), "December 1999");
  EXPECT_EQ(pickerDayLabel({2025, 3, 12}), "Wednesday 12 March 2025");
  EXPECT_EQ(pickerDayLabel({2025, 3, 16}), "Sunday 16 March 2025");
  EXPECT_EQ(pickerDayLabel({2025, 2, 3}), "Monday 3 February 2025");

  std::string row;
  for (const WeekdayHeader& header : pickerWeekdayHeaders())
    row += std::string(header.abbreviation) + "=" + std::string(header.name) + " ";
  EXPECT_EQ(row, "Mo=Monday Tu=Tuesday We=Wednesday Th=Thursday Fr=Friday Sa=Saturday Su=Sunday ");
}

}  // namespace
}  // namespace wrenfield::shell
