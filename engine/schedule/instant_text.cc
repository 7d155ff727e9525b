// engine/schedule/instant_text.cc
#include "engine/schedule/instant_text.h"

#include <cstdlib>

#include "engine/schedule/calendar_date.h"

namespace wrenfield::schedule {
namespace {

constexpr int64_t kMsPerMinute = 60'000;
constexpr int64_t kMsPerDay = 86'400'000;
constexpr int64_t kMaxDateMs = 8'640'000'000'000'000;  // a JavaScript Date's range, either side of 1970

// Reads the text from left to right; every reader leaves the position
// unchanged when it fails.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}
  bool atEnd() const { return at_ == text_.size(); }
  bool skip(char c) {
    if (atEnd() || text_[at_] != c) return false;
    ++at_;
    return true;
  }
  std::optional<char> peek() const { return atEnd() ? std::nullopt : std::optional(text_[at_]); }
  // Exactly `count` digits.
  std::optional<int64_t> digits(size_t count) {
    // The position never passes the end of the text, so this subtraction cannot wrap.
    if (text_.size() - at_ < count) return std::nullopt;
    int64_t value = 0;
    for (size_t i = 0; i < count; ++i) {
      const char c = text_[at_ + i];
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    at_ += count;
    return value;
  }
  // One or more digits of a fraction, as milliseconds (digits past the third dropped).
  std::optional<int64_t> fractionMs() {
    size_t end = at_;
    while (end < text_.size() && text_[end] >= '0' && text_[end] <= '9') ++end;
    if (end == at_) return std::nullopt;
    int64_t ms = 0;
    // Places without a digit count as 0, so "5" goes 5, 50, 500 and "25" gives 250, while "1239"
    // gives 123. The scan above has found the end of all the digits, so the dropped ones are still
    // consumed.
    for (size_t i = 0; i < 3; ++i) ms = ms * 10 + (at_ + i < end ? text_[at_ + i] - '0' : 0);
    at_ = end;
    return ms;
  }

 private:
  std::string_view text_;
  size_t at_ = 0;
};

// A sign calls for exactly six digits, no sign for exactly four. A failure may leave the sign
// consumed, so the caller has to give up rather than try another reading.
std::optional<int64_t> readYear(Reader& in) {
  const std::optional<char> sign = in.peek();
  if (sign == '+' || sign == '-') {
    in.skip(*sign);
    const std::optional<int64_t> year = in.digits(6);
    if (!year || (*sign == '-' && *year == 0)) return std::nullopt;  // -000000 is not a year
    return *sign == '-' ? -*year : *year;
  }
  return in.digits(4);
}

// Minutes east of UTC, from "Z" or "±HH:MM"; none (local time) at the end.
struct Zone {
  // False means that the text names no zone and the time is local, which is not the same as a
  // given offset of 0.
  bool given;
  int64_t offsetMinutes;
};
// An absent zone is a result with given false; nullopt is kept for a malformed one.
std::optional<Zone> readZone(Reader& in) {
  if (in.atEnd()) return Zone{false, 0};
  if (in.skip('Z')) return Zone{true, 0};
  const std::optional<char> sign = in.peek();
  if (sign != '+' && sign != '-') return std::nullopt;
  in.skip(*sign);
  const std::optional<int64_t> hours = in.digits(2);
  if (!hours || !in.skip(':')) return std::nullopt;
  const std::optional<int64_t> minutes = in.digits(2);
  if (!minutes || *hours > 23 || *minutes > 59) return std::nullopt;
  const int64_t offset = *hours * 60 + *minutes;
  // "+05:30" gives 5 * 60 + 30 = 330 and "-05:30" gives -330.
  return Zone{true, *sign == '-' ? -offset : offset};
}

struct ClockTime {
  int64_t hour = 0, minute = 0, second = 0, ms = 0;
};
std::optional<ClockTime> readTime(Reader& in) {
  ClockTime time;
  const std::optional<int64_t> hour = in.digits(2);
  if (!hour || !in.skip(':')) return std::nullopt;
  const std::optional<int64_t> minute = in.digits(2);
  if (!minute) return std::nullopt;
  time.hour = *hour;
  time.minute = *minute;
  if (in.skip(':')) {
    const std::optional<int64_t> second = in.digits(2);
    if (!second) return std::nullopt;
    time.second = *second;
    if (in.skip('.')) {
      const std::optional<int64_t> ms = in.fractionMs();
      if (!ms) return std::nullopt;
      time.ms = *ms;
    }
  }
  // Hour 24 passes only with minute, second and millisecond all 0. It then counts as 86,400,000
  // ms, the next day's midnight.
  const bool endOfDay = time.hour == 24 && time.minute == 0 && time.second == 0 && time.ms == 0;
  if ((time.hour > 23 && !endOfDay) || time.minute > 59 || time.second > 59) return std::nullopt;
  return time;
}

}  // namespace

std::optional<int64_t> instantOfText(std::string_view text, Platform& platform) {
  Reader in(text);
  const std::optional<int64_t> year = readYear(in);
  if (!year) return std::nullopt;
  // Parts left out stay at 1, so "2025" reads as 1 January and "2025-03" as 1 March.
  int64_t month = 1, day = 1;
  if (in.skip('-')) {
    const std::optional<int64_t> m = in.digits(2);
    if (!m || *m < 1 || *m > 12) return std::nullopt;
    month = *m;
    if (in.skip('-')) {
      const std::optional<int64_t> d = in.digits(2);
      // The month has been checked by now, and the year settles whether 29 February exists.
      if (!d || *d < 1 || *d > daysInMonth(*year, static_cast<int>(month))) return std::nullopt;
      day = *d;
    }
  }
  const int64_t dayMs = dayNumber(*year, month, day) * kMsPerDay;

  std::optional<int64_t> ms;
  if (!in.skip('T')) {
    // Without a "T" nothing may follow the date, so "2025-03-12 10:00" with a space is refused.
    if (!in.atEnd()) return std::nullopt;
    ms = dayMs;
  } else {
    const std::optional<ClockTime> time = readTime(in);
    if (!time) return std::nullopt;
    const std::optional<Zone> zone = readZone(in);
    if (!zone || !in.atEnd()) return std::nullopt;
    // 17:45:10.250 gives ((17 * 60 + 45) * 60 + 10) * 1000 + 250 = 63,910,250.
    const int64_t clockMs = ((time->hour * 60 + time->minute) * 60 + time->second) * 1000 + time->ms;
    if (zone->given) {
      // The offset counts east of UTC, so it is subtracted: 09:00+02:00 is 07:00 UTC.
      ms = dayMs + clockMs - zone->offsetMinutes * kMsPerMinute;
    } else {
      // The fields are passed on without normalising, so an hour of 24 reaches fromLocal as 24.
      const LocalDateTime local{static_cast<int>(*year),        static_cast<int>(month),
                                static_cast<int>(day),          static_cast<int>(time->hour),
                                static_cast<int>(time->minute), static_cast<int>(time->second),
                                static_cast<int>(time->ms)};
      ms = fromLocal(platform, local);
    }
  }
  // Six-digit years reach far beyond the limit, so the check is needed even for a real date. It
  // comes last because the zone can move an instant across the limit, which itself still counts as
  // inside.
  if (std::llabs(*ms) > kMaxDateMs) return std::nullopt;
  return ms;
}

}  // namespace wrenfield::schedule
