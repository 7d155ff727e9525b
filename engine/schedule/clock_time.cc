// engine/schedule/clock_time.cc
#include "engine/schedule/clock_time.h"

#include <cassert>

namespace wrenfield::schedule {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int twoDigits(char tens, char ones) { return (tens - '0') * 10 + (ones - '0'); }

}  // namespace

std::optional<int> minutesOfClockTime(std::string_view text) {
  // The length test comes first, so the fixed indexes here and below stay in range; "9:07" has
  // four characters and yields none.
  if (text.size() != 5 || text[2] != ':') return std::nullopt;
  if (!isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[3]) || !isDigit(text[4])) return std::nullopt;
  const int hours = twoDigits(text[0], text[1]);
  const int minutes = twoDigits(text[3], text[4]);
  // Only the values are left to test here: "24:00" passes the digit checks and fails on the hour,
  // though formatClockTime can write it.
  if (hours > 23 || minutes > 59) return std::nullopt;
  return hours * 60 + minutes;
}

std::string formatClockTime(int minutes) {
  // The range keeps both parts to two digits: 1440 splits into 24 and 0.
  assert(minutes >= 0 && minutes <= 1440);
  const int hours = minutes / 60;
  const int rest = minutes % 60;
  return {static_cast<char>('0' + hours / 10), static_cast<char>('0' + hours % 10), ':',
          static_cast<char>('0' + rest / 10), static_cast<char>('0' + rest % 10)};
}

}  // namespace wrenfield::schedule
