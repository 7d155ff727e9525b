// engine/api/call_args.h
//
// Reading the named arguments of a call. Each reader fails with a message
// that names the argument and says what it must be, so a bad argument
// becomes an {"error"} answer before any subsystem sees it. The values
// returned point into `args`. Stateless.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::api {

// The largest whole number a double holds with every smaller one: 2^53 - 1.
inline constexpr int64_t kMaxExactInteger = 9'007'199'254'740'991;

// The argument's name as error texts write it: "due".
std::string quotedName(std::string_view name);

// Member `name` of `args`; fails when it is missing.
Result<const json::Json*> argument(const json::Json& args, std::string_view name);

// Fails when missing or not a string.
Result<std::string_view> stringArgument(const json::Json& args, std::string_view name);

// Fails when missing or neither null nor a string.
Result<std::optional<std::string_view>> nullableStringArgument(const json::Json& args, std::string_view name);
// Fails when missing or not an array of strings only.
Result<std::vector<std::string_view>> stringListArgument(const json::Json& args, std::string_view name);
// Fails when missing or not true or false.
Result<bool> boolArgument(const json::Json& args, std::string_view name);
// Fails when missing or not an object (or null, when `nullable`).
Result<const json::Json*> objectArgument(const json::Json& args, std::string_view name, bool nullable = false);

// A number from `min` to `max` (either may be infinite: no bound); fails
// when missing, not a number or out of range. Parsed JSON holds finite
// numbers only.
Result<double> numberArgument(const json::Json& args, std::string_view name,
                              double min = -std::numeric_limits<double>::infinity(),
                              double max = std::numeric_limits<double>::infinity());

// A whole number from `min` to `max`; fails when missing, not a number, with
// a fraction or out of range.
// REQUIRES: min <= max, both within ±2^53 (exact as doubles).
Result<int64_t> integerArgument(const json::Json& args, std::string_view name, int64_t min, int64_t max);
// The same, except that null gives std::nullopt.
Result<std::optional<int64_t>> nullableIntegerArgument(const json::Json& args, std::string_view name, int64_t min,
                                                       int64_t max);

}  // namespace wrenfield::api
