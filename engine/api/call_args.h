// engine/api/call_args.h
//
// Reading the named arguments of a call. Each reader fails with a message
// that names the argument and says what it must be, so a bad argument
// becomes an {"error"} answer before any subsystem sees it. The values
// returned point into `args`. Stateless.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::api {

// Member `name` of `args`; fails when it is missing.
Result<const json::Json*> argument(const json::Json& args, std::string_view name);

// Fails when missing or not a string.
Result<std::string_view> stringArgument(const json::Json& args, std::string_view name);

// A whole number from `min` to `max`; fails when missing, not a number, with
// a fraction or out of range.
// REQUIRES: min <= max, both within ±2^53 (exact as doubles).
Result<int64_t> integerArgument(const json::Json& args, std::string_view name, int64_t min, int64_t max);
// The same, except that null gives std::nullopt.
Result<std::optional<int64_t>> nullableIntegerArgument(const json::Json& args, std::string_view name, int64_t min,
                                                       int64_t max);

}  // namespace wrenfield::api
