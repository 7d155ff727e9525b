// engine/json/json.cc
//
// Json's object and size accessors. Member lookup is a linear scan in
// insertion order: records hold a handful of fields.
#include "engine/json/json.h"

namespace wrenfield::json {

std::size_t Json::size() const {
  if (isArray()) return asArray().size();
  if (isObject()) return asObject().size();
  return 0;
}

const Json* Json::find(std::string_view key) const {
  if (!isObject()) return nullptr;
  for (const Member& member : asObject()) {
    if (member.key == key) return &member.value;
  }
  return nullptr;
}

Json* Json::find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json&>(*this).find(key));
}

const std::string* Json::getString(std::string_view key) const {
  const Json* value = find(key);
  return value && value->isString() ? &value->asString() : nullptr;
}

std::optional<double> Json::getNumber(std::string_view key) const {
  const Json* value = find(key);
  if (!value || !value->isNumber()) return std::nullopt;
  return value->asNumber();
}

std::optional<bool> Json::getBool(std::string_view key) const {
  const Json* value = find(key);
  if (!value || !value->isBool()) return std::nullopt;
  return value->asBool();
}

void Json::set(std::string key, Json value) {
  if (Json* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  asObject().push_back(Member{std::move(key), std::move(value)});
}

}  // namespace wrenfield::json
