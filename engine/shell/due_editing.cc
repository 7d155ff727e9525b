// engine/shell/due_editing.cc
#include "engine/shell/due_editing.h"

#include <string>
#include <utility>

#include "engine/schedule/clock_time.h"

namespace wrenfield::shell {
namespace {

using schedule::formatClockTime;
using schedule::minutesOfClockTime;
using schedule::Due;

constexpr int kMinutesPerDay = 24 * 60;

Error invalidTime(std::string_view text) { return fail("Invalid time \"" + std::string(text) + "\""); }

// The end that keeps the old range's length after the start moves to
// `newStart`; none when the old due had no range or the end would leave the day.
std::optional<std::string> movedEndTime(const Due& due, int newStart) {
  // A lone start has no length to carry over, so the moved due gets no end either.
  if (!due.time || !due.endTime) return std::nullopt;
  const std::optional<int> oldStart = minutesOfClockTime(*due.time);
  const std::optional<int> oldEnd = minutesOfClockTime(*due.endTime);
  // A stored time that does not parse, or an end not after its start, gives no length to keep, so
  // the result is no end instead of an error.
  if (!oldStart || !oldEnd || *oldEnd <= *oldStart) return std::nullopt;
  // For 09:00-10:30 moved to 22:29 this is 1349 + 90 = 1439, or 23:59. From 22:30 it is 1440, and
  // the end is dropped.
  const int newEnd = newStart + (*oldEnd - *oldStart);
  if (newEnd >= kMinutesPerDay) return std::nullopt;
  return formatClockTime(newEnd);
}

}  // namespace

Result<std::optional<Due>> setDueTime(const std::optional<Due>& due, std::optional<std::string_view> time,
                                      const schedule::CivilDate& today) {
  if (!time) {
    // This is a success holding an empty optional, not a refusal.
    if (!due) return std::optional<Due>();
    Due untimed = *due;
    untimed.time.reset();
    untimed.endTime.reset();
    return std::optional<Due>(std::move(untimed));
  }
  // The text is parsed before the due is looked at, so a bad time is refused whether or not there
  // is a due.
  const std::optional<int> start = minutesOfClockTime(*time);
  if (!start) return invalidTime(*time);

  Due timed;
  if (due) {
    timed = *due;
    // The end is worked out from the untouched `due`, because the length depends on the old start;
    // `timed.time` is replaced only afterwards.
    timed.endTime = movedEndTime(*due, *start);
  } else {
    timed.date = schedule::formatCalendarDate(today);
  }
  timed.time = std::string(*time);
  return std::optional<Due>(std::move(timed));
}

Result<Due> setDueEndTime(const Due& due, std::optional<std::string_view> endTime) {
  Due ranged = due;
  // Removal returns ahead of the checks, so it also succeeds on a due that has no time.
  if (!endTime) {
    ranged.endTime.reset();
    return ranged;
  }
  const std::optional<int> end = minutesOfClockTime(*endTime);
  if (!end) return invalidTime(*endTime);
  // A missing start and a stored start that does not parse both leave this empty and meet the same
  // refusal.
  const std::optional<int> start = due.time ? minutesOfClockTime(*due.time) : std::nullopt;
  if (!start) return fail("End time needs a start time");
  if (*end <= *start) return fail("End time must be after the start time");
  ranged.endTime = std::string(*endTime);
  return ranged;
}

}  // namespace wrenfield::shell
