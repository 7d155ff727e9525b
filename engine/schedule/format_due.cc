// engine/schedule/format_due.cc
#include "engine/schedule/format_due.h"

#include <cmath>
#include <cstdlib>

#include "engine/json/number_text.h"
#include "engine/schedule/due_words.h"

namespace wrenfield::schedule {
namespace {

bool isWholeIn(double value, double min, double max) {
  // 2.5 truncates to 2 and fails, NaN equals nothing and fails, and the bounds shut out infinity,
  // so callers may cast an accepted value to an integer.
  return std::trunc(value) == value && value >= min && value <= max;
}

// String(number), except that a number from 1e21 up is written in plain
// digits ("1000000000000000000000", not "1e+21"), which the phrase reads.
std::string numberText(double number) {
  std::string text = json::numberToString(number);
  const std::size_t exponentAt = text.find("e+");
  // A negative exponent has no "e+", so a very small number leaves here unchanged.
  if (exponentAt == std::string::npos) return text;
  std::string digits = text.substr(0, exponentAt);
  const std::size_t point = digits.find('.');
  std::size_t fractionDigits = 0;
  if (point != std::string::npos) {
    fractionDigits = digits.size() - point - 1;
    digits.erase(point, 1);
  }
  const std::size_t exponent = static_cast<std::size_t>(std::atoi(text.c_str() + exponentAt + 2));
  // Digits already taken from behind the point count towards the exponent: "1.5e+300" becomes "15"
  // and then 300 - 1 = 299 zeros. The subtraction cannot wrap, as the exponent is at least 21 and
  // the fraction of a double's shortest text at most 16 digits.
  digits.append(exponent - fractionDigits, '0');
  return digits;
}

}  // namespace

std::string formatDueText(const std::optional<Due>& due) {
  if (!due) return "";
  std::string text = due->date;
  if (due->time) {
    text += ' ';
    text += *due->time;
    // An end time is written only behind a start time; without one it is left out.
    if (due->endTime) text += '-' + *due->endTime;
  }
  if (due->recurrence) text += ' ' + formatRecurrencePhrase(*due->recurrence);
  return text;
}

std::string formatRecurrencePhrase(const json::Json& rule) {
  const RecurrenceView view = viewRecurrence(rule);
  const std::string unit = view.unit.empty() ? "day" : view.unit;
  const double interval = view.interval.value_or(1);
  std::string phrase = view.fromCompletion ? "every! " : "every ";
  // Tested before the interval, so a weekday rule with interval 3 still prints "every weekday".
  if (unit == "weekday") return phrase + "weekday";
  if (interval == 1) {
    if (unit == "week" && view.weekdays && view.weekdays->size() == 1 && isWholeIn(view.weekdays->front(), 0, 6))
      return phrase + std::string(weekdayName(static_cast<int>(view.weekdays->front())));
    if (unit == "month" && view.dayOfMonth && isWholeIn(*view.dayOfMonth, 1, 31))
      return phrase + ordinal(static_cast<int64_t>(*view.dayOfMonth));
    return phrase + unit;
  }
  return phrase + numberText(interval) + ' ' + unit + 's';
}

std::string ordinal(int64_t n) {
  const int64_t lastTwo = n % 100;
  const int64_t last = n % 10;
  const char* suffix = "th";
  // 111 leaves 11 and keeps "th", while 101 leaves 1 and gets "st". A negative n has negative
  // remainders, which match no case, so it keeps "th" too.
  if (lastTwo < 11 || lastTwo > 13) {
    if (last == 1) suffix = "st";
    if (last == 2) suffix = "nd";
    if (last == 3) suffix = "rd";
  }
  return std::to_string(n) + suffix;
}

}  // namespace wrenfield::schedule
