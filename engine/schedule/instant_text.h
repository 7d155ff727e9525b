// engine/schedule/instant_text.h
//
// Reads the text of an instant in `createdAt` or `completedAt`. The store
// writes ISO-8601 UTC with milliseconds ("2025-03-12T17:45:10.250Z"), but
// the field accepts any string from any device, so this reads the whole
// date-time form that every JavaScript Date parses alike:
//   YYYY | YYYY-MM | YYYY-MM-DD, optionally followed by
//   THH:MM, THH:MM:SS or THH:MM:SS.fraction and a zone Z or ±HH:MM;
// the year may also be ±YYYYYY. A date alone is UTC; a date with a time and
// no zone is local time (through the platform). 24:00 is allowed as the end
// of a day. Anything else, an impossible date or time among it, or an
// instant outside a JavaScript Date's range, reads as nothing.
// Stateless.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/platform.h"

namespace wrenfield::schedule {

// Milliseconds since 1970-01-01T00:00:00Z.
std::optional<int64_t> instantOfText(std::string_view text, Platform& platform);

}  // namespace wrenfield::schedule
