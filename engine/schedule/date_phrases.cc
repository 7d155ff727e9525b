// engine/schedule/date_phrases.cc
#include "engine/schedule/date_phrases.h"

#include <algorithm>

#include "engine/schedule/due_words.h"
#include "engine/schedule/phrase_scanner.h"
#include "engine/schedule/relative_dates.h"

namespace wrenfield::schedule {
namespace {

using Found = std::optional<Candidate<int64_t>>;

// Filters a computed day: tomorrow, counted from 9999-12-31, becomes none here instead of a day
// that no due can hold.
std::optional<int64_t> writable(int64_t day) { return isWritableDay(day) ? std::optional<int64_t>(day) : std::nullopt; }

constexpr std::size_t kIsoDateLength = 10;  // YYYY-MM-DD

// The two kinds of failure differ in all three matchers: nullopt says that no phrase of this form
// starts at this position, while a candidate without a value says that the words have the form but
// name no usable date. The position must lie inside the text, since its character is read at once.
Found matchIsoDate(std::string_view text, std::size_t at) {
  if (!isAsciiDigit(text[at])) return std::nullopt;
  const std::string_view date = text.substr(at, kIsoDateLength);
  // The first test checks the form, the calendar check below the date itself: 2025-02-30 has the
  // form, so it becomes a candidate with no value.
  if (!dayNumberOfDateText(date) || !endsPhrase(text, at + kIsoDateLength)) return std::nullopt;
  const std::optional<CivilDate> real = parseCalendarDate(date);
  return Candidate<int64_t>{at + kIsoDateLength, real ? std::optional<int64_t>(dayNumber(*real)) : std::nullopt};
}

bool isOrdinalSuffix(std::string_view text, std::size_t at) {
  return startsWithIgnoringCase(text, at, "st") || startsWithIgnoringCase(text, at, "nd") ||
         startsWithIgnoringCase(text, at, "rd") || startsWithIgnoringCase(text, at, "th");
}

// The year is chosen before the calendar is checked.
std::optional<int64_t> monthDayAfter(const CivilDate& today, int month, int day) {
  // Today itself does not count as past. With today 2025-03-12, "mar 12" stays in 2025 and "mar
  // 11" moves to 2026.
  const bool beforeToday = month < today.month || (month == today.month && day < today.day);
  const int64_t year = int64_t{today.year} + (beforeToday ? 1 : 0);
  // Day 0 can reach this point, as the matcher takes any one or two digits. Only the chosen year
  // is checked: "feb 29" typed on 2025-03-12 means 2026, whose February has 28 days, so the answer
  // is none and no later leap year is looked for.
  if (day < 1 || day > daysInMonth(year, month)) return std::nullopt;
  return writable(dayNumber(year, month, day));
}

Found matchMonthDay(std::string_view text, std::size_t at, const CivilDate& today) {
  const std::size_t wordEnd = letterRunEnd(text, at);
  if (wordEnd == at) return std::nullopt;
  const std::optional<int> month = monthOfWord(text.substr(at, wordEnd - at));
  if (!month) return std::nullopt;
  const std::size_t dayStart = skipWhitespace(text, wordEnd);
  // At least one white-space character must part the month from the day, so "mar20" does not
  // match.
  if (dayStart == wordEnd) return std::nullopt;
  // Without a digit this is 0, the loop below does not run and the answer is none.
  const std::size_t digits = std::min<std::size_t>(digitRunEnd(text, dayStart) - dayStart, 2);
  // The longer day first, and with a suffix before without, as a
  // backtracking matcher would take them.
  for (std::size_t length = digits; length >= 1; --length) {
    const std::size_t dayEnd = dayStart + length;
    int day = 0;
    for (std::size_t i = dayStart; i < dayEnd; ++i) day = day * 10 + (text[i] - '0');
    // A suffix is two characters long, hence the first end. It is not compared with the number, so
    // "20st" matches just as "20th" does.
    for (std::size_t end : {dayEnd + 2, dayEnd}) {
      if (end == dayEnd + 2 && !isOrdinalSuffix(text, dayEnd)) continue;
      // The first length whose end fits settles the match, even when the day turns out not to
      // exist: "feb 30" gives a candidate without a value and is not read again as day 3.
      if (endsPhrase(text, end)) return Candidate<int64_t>{end, monthDayAfter(today, *month, day)};
    }
  }
  return std::nullopt;
}

Found matchRelativeDay(std::string_view text, std::size_t at, int64_t today) {
  const std::size_t wordEnd = letterRunEnd(text, at);
  if (wordEnd == at) return std::nullopt;
  const std::string_view word = text.substr(at, wordEnd - at);
  if (equalsIgnoringCase(word, "next")) {
    const std::size_t weekStart = skipWhitespace(text, wordEnd);
    const std::size_t weekEnd = letterRunEnd(text, weekStart);
    // Returning here, rather than going on to the single words, keeps "next" from matching alone;
    // the weekday in "next monday" is matched from its own position.
    if (weekStart == wordEnd || !equalsIgnoringCase(text.substr(weekStart, weekEnd - weekStart), "week") ||
        !endsPhrase(text, weekEnd))
      return std::nullopt;
    return Candidate<int64_t>{weekEnd, writable(nextWeekdayAfter(today, kMonday))};
  }
  if (!endsPhrase(text, wordEnd)) return std::nullopt;
  // Today is handed back as given; the other results step forward from it and so pass through
  // writable.
  if (equalsIgnoringCase(word, "today")) return Candidate<int64_t>{wordEnd, today};
  if (equalsIgnoringCase(word, "tomorrow")) return Candidate<int64_t>{wordEnd, writable(today + 1)};
  if (std::optional<int> weekday = weekdayOfWord(word))
    return Candidate<int64_t>{wordEnd, writable(nextWeekdayAfter(today, *weekday))};
  return std::nullopt;
}

}  // namespace

// Each form is searched through the whole line before the next one is tried, so form outranks
// position: "tomorrow 2025-03-20" gives 20 March. A line without a date is left untouched.
std::optional<int64_t> takeDatePhrase(WorkingText& line, const CivilDate& today) {
  const int64_t todayNumber = dayNumber(today);
  std::optional<Occurrence<int64_t>> date = firstOccurrence<int64_t>(line.text(), matchIsoDate);
  if (!date) {
    date = firstOccurrence<int64_t>(
        line.text(), [&today](std::string_view text, std::size_t at) { return matchMonthDay(text, at, today); });
  }
  if (!date) {
    date = firstOccurrence<int64_t>(line.text(), [todayNumber](std::string_view text, std::size_t at) {
      return matchRelativeDay(text, at, todayNumber);
    });
  }
  if (!date) return std::nullopt;
  // The offsets refer to the text as it was searched, so nothing may change the line between the
  // search and this call.
  line.take(date->start, date->end, PhraseKind::kDate);
  return date->value;
}

}  // namespace wrenfield::schedule
