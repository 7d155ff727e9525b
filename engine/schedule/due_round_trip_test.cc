// The due text of every due value the parser makes reads back as the same
// value: generated lines of phrases and filler words in random order.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/json/json_stringify.h"
#include "engine/schedule/due_field.h"
#include "engine/schedule/format_due.h"
#include "engine/schedule/parse_due.h"

namespace wrenfield::schedule {
namespace {

// Some intervals are longer than a 64-bit integer can hold or start with zeros. They test that the
// interval, kept as a double, is written in digits that read back as the same double.
const std::vector<std::string> kRules = {
    "every day",
    "every! week",
    "every 3 days",
    "every 12 months",
    "every weekday",
    "every! weekday",
    "every tue",
    "every! Sunday",
    "every 1st",
    "every 31st",
    "every 29th",
    "every month",
    "every 2 months",
    "every 20000 days",
    "every 000000000000000000000000012 weeks",
    "every 99999999999999999999999 weeks",
    "every 123456789012345678901234567890 days",
};
// Not every entry always yields a date: "feb 29" depends on the year that the random today leads
// to.
const std::vector<std::string> kDates = {
    "2025-03-20", "2024-02-29", "mar 5", "feb 29", "Dec 31st",   "jan 1",      "today",
    "tomorrow",   "next week",  "fri",   "sat",    "9999-12-31", "0000-01-01",
};
const std::vector<std::string> kTimes = {
    "9am",   "12am",    "12:30pm", "at 5pm", "17:45", "9-10am", "9am-5pm", "10pm-12am", "11:15 \u2013 13:00",
    "00:00", "at 9 PM",
};
// Several fillers can join a neighbouring word and change its meaning, such as "every" before
// "fri" or "at" before "9am", so the shuffled lines also hold phrases that the lists above do not
// spell out.
const std::vector<std::string> kFillers = {"buy", "milk", "p1", "#home", "12",
                                           "-",   "next", "at", "every", "\u00e9t\u00e9"};

// The list must not be empty, or size() - 1 would wrap round. The reference points into the list
// itself.
template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& items) {
  return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

TEST(DueRoundTrip, FormattedDueTextParsesBackToTheSameDue) {
  // The fixed seed repeats the same lines on each run with one standard library; the distributions
  // and the shuffle may differ between libraries.
  std::mt19937 random(20250312);
  int dues = 0;
  for (int i = 0; i < 20000; ++i) {
    const CivilDate today =
        fromDayNumber(std::uniform_int_distribution<int64_t>(dayNumber(2000, 1, 1), dayNumber(2030, 12, 31))(random));
    std::vector<std::string> words;
    // Each kind is left out about one time in three, so roughly 1 line in 27 has no rule, date or
    // time from the lists.
    for (const std::vector<std::string>* kind : {&kRules, &kDates, &kTimes})
      if (random() % 3 != 0) words.push_back(pick(random, *kind));
    for (int filler = static_cast<int>(random() % 3); filler > 0; --filler) words.push_back(pick(random, kFillers));
    std::shuffle(words.begin(), words.end(), random);
    std::string line;
    // About one gap in four is a double space, and the line starts with white space too.
    for (const std::string& word : words) line += (random() % 4 ? " " : "  ") + word;

    const DueParse parsed = parseDue(line, today);
    if (!parsed.due) continue;
    ++dues;
    const std::string text = formatDueText(parsed.due);
    // Read back with the same today, since a date without a year or a relative one depends on it.
    const Result<std::optional<Due>> back = parseDueField(text, today);
    SCOPED_TRACE(line + " -> " + text + " on " + formatCalendarDate(today));
    ASSERT_TRUE(back.ok()) << back.message();
    // Stops the test before the value is dereferenced below: a successful parse may still hold no
    // due.
    ASSERT_TRUE(*back);
    // Comparing the texts also covers the order of the members, which equal rules must share.
    EXPECT_EQ(json::stringify(dueToJson(**back)), json::stringify(dueToJson(*parsed.due)));
    EXPECT_EQ(**back, *parsed.due);
  }
  // Lines without a due are skipped above, so this keeps the test from passing with little
  // checked. About 26 in 27 of the 20000 lines, some 19260, draw from at least one list, which
  // leaves room for those that yield nothing.
  EXPECT_GT(dues, 15000);
}

}  // namespace
}  // namespace wrenfield::schedule
