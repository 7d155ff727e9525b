// engine/platform/local_time.cc
//
// Local calendar fields from an instant and back, using only the platform's
// UTC offset at an instant. Civil-date arithmetic follows the proleptic
// Gregorian calendar on whole days from 1970-01-01.
#include <cstdint>

#include "engine/platform/platform.h"

namespace wrenfield {
namespace {

constexpr int64_t kMsPerMinute = 60'000;
constexpr int64_t kMsPerDay = 86'400'000;

int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 to a civil date (Howard Hinnant's algorithm).
int64_t daysFromCivil(int64_t y, int m, int d) {
  y -= m <= 2;
  const int64_t era = floorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const int64_t era = floorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int64_t wallMs(const LocalDateTime& t) {
  return daysFromCivil(t.year, t.month, t.day) * kMsPerDay +
         ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 + t.millisecond;
}

}  // namespace

LocalDateTime toLocal(Platform& platform, int64_t ms) {
  const int64_t wall = ms + platform.localOffsetMinutes(ms) * kMsPerMinute;
  const int64_t days = floorDiv(wall, kMsPerDay);
  int64_t rest = wall - days * kMsPerDay;
  LocalDateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3'600'000);
  rest %= 3'600'000;
  t.minute = static_cast<int>(rest / kMsPerMinute);
  rest %= kMsPerMinute;
  t.second = static_cast<int>(rest / 1000);
  t.millisecond = static_cast<int>(rest % 1000);
  return t;
}

int64_t fromLocal(Platform& platform, const LocalDateTime& local) {
  const int64_t wall = wallMs(local);
  // Guess with the offset an instant near the wall time has, then correct
  // once with the offset at the guess: that settles every real zone rule.
  int64_t guess = wall - platform.localOffsetMinutes(wall) * kMsPerMinute;
  const int64_t corrected = wall - platform.localOffsetMinutes(guess) * kMsPerMinute;
  if (corrected == guess) return guess;
  // The two offsets disagree: the wall time lies in a gap (spring forward)
  // or an overlap (fall back). Take the later reading, which for a gap is
  // just after it.
  return corrected > guess ? corrected : guess;
}

}  // namespace wrenfield
