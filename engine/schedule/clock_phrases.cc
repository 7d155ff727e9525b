// engine/schedule/clock_phrases.cc
//
// Where a pattern could match in several ways ("10 am" as the hour alone or
// with its am), the ways are tried in the order a backtracking regular
// expression takes them (longest hour first, then with minutes before
// without, one white space before none, am/pm before none), and the first
// that fits the rest of the pattern is the occurrence. So "9-10 amx" is the
// occurrence "9-10" (which is no range), not a failed "9-10 am".
#include "engine/schedule/clock_phrases.h"

#include <algorithm>
#include <array>

#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

enum class Meridiem { kNone, kAm, kPm };

// One way an hour[:mm][ ][am|pm] reads at a position.
struct ClockSide {
  std::size_t timeEnd;  // after the hour and minutes
  std::size_t end;      // after everything this way reads
  int hour;
  bool hasMinutes;
  int minutes;  // 0 without minutes
  Meridiem meridiem;
};

// 2 hour lengths x minutes or not x a space or not x am/pm or not.
using ClockSides = std::array<ClockSide, 16>;

Meridiem meridiemAt(std::string_view text, std::size_t at) {
  if (startsWithIgnoringCase(text, at, "am")) return Meridiem::kAm;
  if (startsWithIgnoringCase(text, at, "pm")) return Meridiem::kPm;
  return Meridiem::kNone;
}

int digitsValue(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

// Every way a side reads at `at`, in backtracking order; answers how many.
std::size_t clockSides(std::string_view text, std::size_t at, ClockSides& sides) {
  std::size_t count = 0;
  const std::size_t hourDigits = std::min<std::size_t>(digitRunEnd(text, at) - at, 2);
  for (std::size_t hourLength = hourDigits; hourLength >= 1; --hourLength) {
    const std::size_t hourEnd = at + hourLength;
    const int hour = digitsValue(text, at, hourLength);
    const bool minutesFollow = hourEnd + 2 < text.size() && text[hourEnd] == ':' && isAsciiDigit(text[hourEnd + 1]) &&
                               isAsciiDigit(text[hourEnd + 2]);
    for (int withMinutes = minutesFollow ? 1 : 0; withMinutes >= 0; --withMinutes) {
      const std::size_t timeEnd = withMinutes ? hourEnd + 3 : hourEnd;
      const int minutes = withMinutes ? digitsValue(text, hourEnd + 1, 2) : 0;
      const std::size_t space = whitespaceLength(text, timeEnd);
      for (int withSpace = space ? 1 : 0; withSpace >= 0; --withSpace) {
        const std::size_t markerAt = withSpace ? timeEnd + space : timeEnd;
        if (const Meridiem meridiem = meridiemAt(text, markerAt); meridiem != Meridiem::kNone)
          sides[count++] = {timeEnd, markerAt + 2, hour, withMinutes == 1, minutes, meridiem};
        sides[count++] = {timeEnd, markerAt, hour, withMinutes == 1, minutes, Meridiem::kNone};
      }
    }
  }
  return count;
}

// Where the hour of a phrase that may start at `at` begins: after "at" and
// white space when they lead; none when no digit stands there.
std::optional<std::size_t> hourStart(std::string_view text, std::size_t at) {
  std::size_t hour = at;
  if (startsWithIgnoringCase(text, at, "at")) {
    hour = skipWhitespace(text, at + 2);
    if (hour == at + 2) return std::nullopt;
  }
  if (hour >= text.size() || !isAsciiDigit(text[hour])) return std::nullopt;
  return hour;
}

// Hour h and minutes m as minutes after midnight; none when m is over 59,
// or h is not 1..12 with am/pm or is over 23 without.
std::optional<int> minutesOfDay(int hour, int minutes, Meridiem meridiem) {
  if (minutes > 59) return std::nullopt;
  if (meridiem == Meridiem::kNone) {
    if (hour > 23) return std::nullopt;
  } else {
    if (hour < 1 || hour > 12) return std::nullopt;
    hour = hour % 12 + (meridiem == Meridiem::kPm ? 12 : 0);
  }
  return hour * 60 + minutes;
}

std::optional<ClockTimes> rangeTimes(const ClockSide& start, const ClockSide& end) {
  const bool startReadable = start.hasMinutes || start.meridiem != Meridiem::kNone || end.meridiem != Meridiem::kNone;
  const bool endReadable = end.hasMinutes || end.meridiem != Meridiem::kNone;
  if (!startReadable || !endReadable) return std::nullopt;
  const Meridiem startMeridiem = start.meridiem != Meridiem::kNone ? start.meridiem : end.meridiem;
  const std::optional<int> from = minutesOfDay(start.hour, start.minutes, startMeridiem);
  const std::optional<int> to = minutesOfDay(end.hour, end.minutes, end.meridiem);
  if (!from || !to) return std::nullopt;
  if (*to > *from) return ClockTimes{*from, *to};
  // Ending at midnight ("10pm-12am") keeps the start alone.
  if (*to == 0 && *from > 0) return ClockTimes{*from, std::nullopt};
  return std::nullopt;
}

constexpr std::string_view kEnDash = "\xE2\x80\x93";  // U+2013

// A hyphen or an en dash at `at`: its length in bytes, else 0.
std::size_t dashLength(std::string_view text, std::size_t at) {
  if (at < text.size() && text[at] == '-') return 1;
  return text.substr(at).starts_with(kEnDash) ? kEnDash.size() : 0;
}

std::optional<Candidate<ClockTimes>> matchRange(std::string_view text, std::size_t at) {
  const std::optional<std::size_t> hour = hourStart(text, at);
  if (!hour) return std::nullopt;
  ClockSides starts;
  ClockSides ends;
  const std::size_t startCount = clockSides(text, *hour, starts);
  for (std::size_t i = 0; i < startCount; ++i) {
    const std::size_t dash = skipWhitespace(text, starts[i].end);
    const std::size_t length = dashLength(text, dash);
    if (length == 0) continue;
    const std::size_t endCount = clockSides(text, skipWhitespace(text, dash + length), ends);
    for (std::size_t j = 0; j < endCount; ++j)
      if (endsPhrase(text, ends[j].end)) return Candidate<ClockTimes>{ends[j].end, rangeTimes(starts[i], ends[j])};
  }
  return std::nullopt;
}

// hour[:mm] with am/pm, else hour:mm alone.
std::optional<Candidate<ClockTimes>> matchSingleTime(std::string_view text, std::size_t at) {
  const std::optional<std::size_t> hour = hourStart(text, at);
  if (!hour) return std::nullopt;
  ClockSides sides;
  const std::size_t count = clockSides(text, *hour, sides);
  const auto found = [](const ClockSide& side) {
    const std::optional<int> time = minutesOfDay(side.hour, side.minutes, side.meridiem);
    return Candidate<ClockTimes>{side.end,
                                 time ? std::optional<ClockTimes>(ClockTimes{*time, std::nullopt}) : std::nullopt};
  };
  for (std::size_t i = 0; i < count; ++i)
    if (sides[i].meridiem != Meridiem::kNone && endsPhrase(text, sides[i].end)) return found(sides[i]);
  for (std::size_t i = 0; i < count; ++i)
    if (sides[i].hasMinutes && sides[i].end == sides[i].timeEnd && endsPhrase(text, sides[i].end))
      return found(sides[i]);
  return std::nullopt;
}

}  // namespace

std::optional<ClockTimes> takeClockPhrase(WorkingText& line) {
  std::optional<Occurrence<ClockTimes>> phrase = firstOccurrence<ClockTimes>(line.text(), matchRange);
  if (!phrase) phrase = firstOccurrence<ClockTimes>(line.text(), matchSingleTime);
  if (!phrase) return std::nullopt;
  line.take(phrase->start, phrase->end, PhraseKind::kTime);
  return phrase->value;
}

}  // namespace wrenfield::schedule
