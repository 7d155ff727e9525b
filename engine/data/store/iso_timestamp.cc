// engine/data/store/iso_timestamp.cc
#include "engine/data/store/iso_timestamp.h"

#include <cstdio>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::store {
namespace {

constexpr int64_t kMsPerDay = 86'400'000;

// Division in C++ rounds toward zero, so this takes one off when the division is inexact and the
// signs differ. An instant before 1970 then falls in the day that holds it: -1 ms gives day -1,
// not day 0.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

}  // namespace

std::string isoTimestamp(int64_t ms) {
  const int64_t days = floorDiv(ms, kMsPerDay);
  // Between 0 and 86,399,999 even for negative ms, thanks to the rounding down: -1 ms leaves
  // 86,399,999, printed as 23:59:59.999.
  const int64_t inDay = ms - days * kMsPerDay;
  const schedule::CivilDate date = schedule::fromDayNumber(days);
  char year[16];
  if (date.year >= 0 && date.year <= 9999) {
    std::snprintf(year, sizeof year, "%04d", date.year);
  } else {
    // The sign is printed apart from the digits so that the padding counts digits alone: -1
    // becomes "-000001".
    std::snprintf(year, sizeof year, "%c%06d", date.year < 0 ? '-' : '+', date.year < 0 ? -date.year : date.year);
  }
  char text[48];
  std::snprintf(text, sizeof text, "%s-%02d-%02dT%02d:%02d:%02d.%03dZ", year, date.month, date.day,
                static_cast<int>(inDay / 3'600'000), static_cast<int>(inDay / 60'000 % 60),
                static_cast<int>(inDay / 1000 % 60), static_cast<int>(inDay % 1000));
  return text;
}

}  // namespace wrenfield::store
