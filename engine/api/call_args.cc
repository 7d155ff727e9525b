// engine/api/call_args.cc
#include "engine/api/call_args.h"

#include <cmath>
#include <string>

namespace wrenfield::api {
namespace {

std::string quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

std::string rangeText(int64_t min, int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

bool isWholeNumberIn(const json::Json& value, int64_t min, int64_t max) {
  if (!value.isNumber()) return false;
  const double number = value.asNumber();
  // NaN fails every comparison, so it never passes.
  return std::trunc(number) == number && number >= static_cast<double>(min) && number <= static_cast<double>(max);
}

}  // namespace

Result<const json::Json*> argument(const json::Json& args, std::string_view name) {
  const json::Json* value = args.find(name);
  if (!value) return fail("missing argument " + quoted(name));
  return value;
}

Result<std::string_view> stringArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isString()) return fail(quoted(name) + " must be a string");
  return std::string_view((*value)->asString());
}

Result<int64_t> integerArgument(const json::Json& args, std::string_view name, int64_t min, int64_t max) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!isWholeNumberIn(**value, min, max)) return fail(quoted(name) + " must be " + rangeText(min, max));
  return static_cast<int64_t>((*value)->asNumber());
}

Result<std::optional<int64_t>> nullableIntegerArgument(const json::Json& args, std::string_view name, int64_t min,
                                                       int64_t max) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if ((*value)->isNull()) return std::optional<int64_t>();
  if (!isWholeNumberIn(**value, min, max)) return fail(quoted(name) + " must be null or " + rangeText(min, max));
  return std::optional<int64_t>(static_cast<int64_t>((*value)->asNumber()));
}

}  // namespace wrenfield::api
