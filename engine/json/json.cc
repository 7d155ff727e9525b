// engine/json/json.cc
//
// Json's object and size accessors. Member lookup is a linear scan in
// insertion order: records hold a handful of fields.
#include "engine/json/json.h"

#include <algorithm>
#include <cstdint>

namespace wrenfield::json {
namespace {

// REQUIRES: isArrayIndexKey(key).
uint32_t arrayIndexValue(std::string_view key) {
  // Cannot overflow: the precondition caps the key at 4294967294, which fits in 32 bits.
  uint32_t value = 0;
  for (char c : key) value = value * 10 + static_cast<uint32_t>(c - '0');
  return value;
}

}  // namespace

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
  // Casting const away is allowed here because this overload is only called on a non-const object.
  return const_cast<Json*>(static_cast<const Json&>(*this).find(key));
}

const std::string* Json::getString(std::string_view key) const {
  const Json* value = find(key);
  // The pointer leads into this value's own storage, so changing or destroying that member can
  // leave it dangling.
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
  // On a value that is not an object find() gives nullptr, so the call goes on to asObject(),
  // whose precondition then applies.
  if (Json* existing = find(key)) {
    *existing = std::move(value);
    return;
  }
  Object& members = asObject();
  if (!isArrayIndexKey(key)) {
    members.push_back(Member{std::move(key), std::move(value)});
    return;
  }
  const uint32_t index = arrayIndexValue(key);
  // Finds the first member that is no index key or has a larger index. With keys "2", "10",
  // "name", a new "7" goes before "10" and a new "30" before "name".
  auto at = std::find_if(members.begin(), members.end(), [&](const Member& m) {
    return !isArrayIndexKey(m.key) || arrayIndexValue(m.key) > index;
  });
  members.insert(at, Member{std::move(key), std::move(value)});
}

bool isArrayIndexKey(std::string_view key) {
  // Ten digits are enough for the largest index, and the cap keeps the sum below far from
  // overflowing 64 bits.
  if (key.empty() || key.size() > 10) return false;
  if (key[0] == '0') return key.size() == 1;
  uint64_t value = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  // The largest index is one less than the largest 32-bit number, as 4294967295 is the highest
  // length a JavaScript array can have.
  return value <= 4294967294u;
}

void orderMembersAsJavaScript(Object& members) {
  // Most objects (records, changes) have no index keys: leave them be.
  if (std::none_of(members.begin(), members.end(), [](const Member& m) { return isArrayIndexKey(m.key); })) return;
  // The sort must be stable: two keys that are not indexes compare as equal, and only stability
  // keeps them in insertion order.
  std::stable_sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    const bool ai = isArrayIndexKey(a.key), bi = isArrayIndexKey(b.key);
    if (ai != bi) return ai;
    return ai && arrayIndexValue(a.key) < arrayIndexValue(b.key);
  });
}

}  // namespace wrenfield::json
