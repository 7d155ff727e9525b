// engine/platform/platform.h
//
// The engine's only way to reach time, randomness, collation and the local
// time zone. The host and the wasm loader implement it; tests use a fake with
// a hand-set clock. The engine never reads a clock or the OS on its own, so
// every result is reproducible from its inputs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfield {

// A wall-clock reading broken into the user's local calendar fields.
struct LocalDateTime {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

class Platform {
 public:
  virtual ~Platform() = default;
  // Milliseconds since 1970-01-01T00:00:00Z.
  virtual int64_t nowMs() = 0;
  // A random version-4 UUID in lower-case canonical form.
  virtual std::string newUuid() = 0;
  // Locale-aware order of two texts: negative, zero or positive.
  virtual int collate(std::u16string_view a, std::u16string_view b) = 0;
  // The texts' places in that order, as ranks: ranks[i] < ranks[j] exactly
  // when texts[i] collates before texts[j], and texts that collate alike
  // share a rank. The default sorts with collate(); an embedder whose
  // collate() is a call out of the engine answers the whole batch in one.
  virtual std::vector<std::size_t> collationRanks(std::span<const std::u16string_view> texts);
  // Minutes to add to UTC to get local time at the instant `ms`
  // (positive east of Greenwich, as in "+01:00").
  virtual int localOffsetMinutes(int64_t ms) = 0;
};

// Local calendar fields of an instant, using platform.localOffsetMinutes().
LocalDateTime toLocal(Platform& platform, int64_t ms);
// The instant at which the local clock shows `local`. A time skipped by a
// daylight-saving change maps to the instant just after the gap.
int64_t fromLocal(Platform& platform, const LocalDateTime& local);

}  // namespace wrenfield
