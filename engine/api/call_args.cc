// engine/api/call_args.cc
#include "engine/api/call_args.h"

#include <cmath>
#include <string>

#include "engine/json/json_stringify.h"

namespace wrenfield::api {
namespace {

std::string rangeText(int64_t min, int64_t max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// A fraction is refused because truncating changes it: 1.5 becomes 1, while 3.0 stays 3 and
// passes. An infinity survives the truncation test, and the range test then refuses it. Both
// bounds are inclusive and are compared as doubles, so a bound beyond 2^53 could be rounded before
// the comparison.
bool isWholeNumberIn(const json::Json& value, int64_t min, int64_t max) {
  if (!value.isNumber()) return false;
  const double number = value.asNumber();
  // NaN fails every comparison, so it never passes.
  return std::trunc(number) == number && number >= static_cast<double>(min) && number <= static_cast<double>(max);
}

std::string numberText(double value) { return json::stringify(json::Json(value)); }

}  // namespace

std::string quotedName(std::string_view name) { return "\"" + std::string(name) + "\""; }

Result<const json::Json*> argument(const json::Json& args, std::string_view name) {
  // A member that is present but null counts as found. Each typed reader below starts here and
  // then decides for itself whether null is acceptable.
  const json::Json* value = args.find(name);
  if (!value) return fail("missing argument " + quotedName(name));
  return value;
}

Result<std::string_view> stringArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isString()) return fail(quotedName(name) + " must be a string");
  return std::string_view((*value)->asString());
}

Result<std::optional<std::string_view>> nullableStringArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  // Null is a success holding an empty optional, whereas a missing argument is an error. Callers
  // therefore test the Result first and the optional second.
  if ((*value)->isNull()) return std::optional<std::string_view>();
  if (!(*value)->isString()) return fail(quotedName(name) + " must be null or a string");
  return std::optional<std::string_view>((*value)->asString());
}

Result<std::vector<std::string_view>> stringListArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  std::vector<std::string_view> texts;
  // The loop stops at the first item that is not a string, which leaves the list shorter than the
  // array. For ["a", 1, "b"] it holds 1 text against a size of 3, so the call fails. An empty
  // array gives 0 against 0 and succeeds with an empty list.
  if ((*value)->isArray()) {
    for (const json::Json& item : (*value)->asArray()) {
      if (!item.isString()) break;
      texts.push_back(item.asString());
    }
    if (texts.size() == (*value)->size()) return texts;
  }
  return fail(quotedName(name) + " must be an array of strings");
}

Result<const json::Json*> objectArgument(const json::Json& args, std::string_view name, bool nullable) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  // With nullable set, success may carry a pointer to a JSON null, so the caller has to check for
  // null before reading members.
  if ((*value)->isObject() || (nullable && (*value)->isNull())) return value;
  return fail(quotedName(name) + (nullable ? " must be null or an object" : " must be an object"));
}

Result<bool> boolArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isBool()) return fail(quotedName(name) + " must be true or false");
  return (*value)->asBool();
}

Result<double> numberArgument(const json::Json& args, std::string_view name, double min, double max) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  // Both bounds are inclusive, and the default infinite bounds let every finite number through.
  if ((*value)->isNumber() && (*value)->asNumber() >= min && (*value)->asNumber() <= max) {
    return (*value)->asNumber();
  }
  std::string must = quotedName(name) + " must be a number";
  // The message mentions only the bounds that exist: a min of 0 without a max ends in "of at least
  // 0", and two infinite bounds leave just "must be a number".
  if (std::isfinite(min) && std::isfinite(max)) {
    must += " from " + numberText(min) + " to " + numberText(max);
  } else if (std::isfinite(min)) {
    must += " of at least " + numberText(min);
  } else if (std::isfinite(max)) {
    must += " of at most " + numberText(max);
  }
  return fail(must);
}

Result<int64_t> integerArgument(const json::Json& args, std::string_view name, int64_t min, int64_t max) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  // The check has to come before the cast below, since converting a double outside the range of
  // int64_t is undefined behaviour.
  if (!isWholeNumberIn(**value, min, max)) return fail(quotedName(name) + " must be " + rangeText(min, max));
  return static_cast<int64_t>((*value)->asNumber());
}

Result<std::optional<int64_t>> nullableIntegerArgument(const json::Json& args, std::string_view name, int64_t min,
                                                       int64_t max) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  // Null is handled before the number test, which would refuse it as not a number.
  if ((*value)->isNull()) return std::optional<int64_t>();
  if (!isWholeNumberIn(**value, min, max)) return fail(quotedName(name) + " must be null or " + rangeText(min, max));
  return std::optional<int64_t>(static_cast<int64_t>((*value)->asNumber()));
}

}  // namespace wrenfield::api
