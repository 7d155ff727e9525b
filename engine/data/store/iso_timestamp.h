// engine/data/store/iso_timestamp.h
//
// The text of an instant in `createdAt` and `completedAt`: ISO-8601 in UTC
// with milliseconds, "2025-03-12T17:45:10.250Z", exactly as the web view's
// Date.prototype.toISOString writes it (years outside 0000..9999 take a
// sign and six digits, "+012345-…" and "-000001-…"). Stateless.
#pragma once

#include <cstdint>
#include <string>

namespace wrenfield::store {

// REQUIRES: |ms| <= 8.64e15, the range of a JavaScript Date.
std::string isoTimestamp(int64_t ms);

}  // namespace wrenfield::store
