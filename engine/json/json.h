// engine/json/json.h
//
// Json is one JSON value as JavaScript sees it: null, a boolean, a number
// (always a double; an "integer" is a double without fraction), a string,
// an array or an object. Objects keep their members in insertion order, as
// JSON.parse and JSON.stringify do; set() on an existing key replaces the
// value where it stands.
//
// Strings are UTF-8, with lone surrogates in their three-byte form (utf.h).
// Arrays are vectors; objects are vectors of members searched linearly,
// which beats hashing for the small records the engine handles. A value owns
// its children and copies deeply. Not thread-safe.
//
//   Json task = Json::object();
//   task.set("title", "Buy milk");
//   task.set("done", false);
//   if (const std::string* title = task.getString("title")) use(*title);
//
// Reading: json_parse.h. Writing: json_stringify.h.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace wrenfield::json {

// In the order of Json's alternatives.
enum class Kind : std::uint8_t { kNull, kBool, kNumber, kString, kArray, kObject };

class Json;
struct Member;
using Array = std::vector<Json>;
// REQUIRES (when built by hand): no key appears twice; set() keeps that so.
using Object = std::vector<Member>;

// Any number type but bool and char becomes a JSON number (a double).
template <typename T>
concept NumberType = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

class Json {
 public:
  Json() = default;  // null
  Json(std::nullptr_t);
  Json(bool value);
  template <NumberType Number>
  Json(Number value);
  Json(const char* text);
  Json(std::string_view text);
  Json(std::string text);
  Json(Array items);
  Json(Object members);

  static Json array();
  static Json object();

  Kind kind() const { return static_cast<Kind>(value_.index()); }
  bool isNull() const { return kind() == Kind::kNull; }
  bool isBool() const { return kind() == Kind::kBool; }
  bool isNumber() const { return kind() == Kind::kNumber; }
  bool isString() const { return kind() == Kind::kString; }
  bool isArray() const { return kind() == Kind::kArray; }
  bool isObject() const { return kind() == Kind::kObject; }

  // REQUIRES: the value is of the kind asked for.
  bool asBool() const { return get<bool>(); }
  double asNumber() const { return get<double>(); }
  const std::string& asString() const { return get<std::string>(); }
  const Array& asArray() const { return get<Array>(); }
  Array& asArray() { return get<Array>(); }
  const Object& asObject() const { return get<Object>(); }
  Object& asObject() { return get<Object>(); }

  // Elements of an array or members of an object; 0 for anything else.
  std::size_t size() const;

  // The value of member `key`; nullptr when this is not an object or has no
  // such member.
  const Json* find(std::string_view key) const;
  Json* find(std::string_view key);
  // Member `key` when it exists and has the kind asked for; nullptr or
  // std::nullopt otherwise (a missing member and a mistyped one alike).
  const std::string* getString(std::string_view key) const;
  std::optional<double> getNumber(std::string_view key) const;
  std::optional<bool> getBool(std::string_view key) const;

  // Sets member `key`: an existing member keeps its position; a new one goes
  // where JavaScript would put it (last, or among the array-index keys,
  // which lead in numeric order). REQUIRES: isObject().
  void set(std::string key, Json value);
  // Appends an element. REQUIRES: isArray().
  void push(Json value);

  // Same kind and same contents; numbers compare as doubles (0 equals -0),
  // object members pairwise in order. Equal values have equal JSON texts.
  friend bool operator==(const Json& a, const Json& b) = default;

 private:
  template <typename T>
  const T& get() const {
    assert(std::holds_alternative<T>(value_));
    return *std::get_if<T>(&value_);
  }
  template <typename T>
  T& get() {
    assert(std::holds_alternative<T>(value_));
    return *std::get_if<T>(&value_);
  }

  std::variant<std::monostate, bool, double, std::string, Array, Object> value_;
};

struct Member {
  std::string key;
  Json value;
  friend bool operator==(const Member& a, const Member& b) = default;
};

// Defined once Member is complete: building or growing a value needs every
// alternative's destructor.
inline Json::Json(std::nullptr_t) {}
inline Json::Json(bool value) : value_(value) {}
template <NumberType Number>
inline Json::Json(Number value) : value_(static_cast<double>(value)) {}
inline Json::Json(const char* text) : value_(std::string(text)) {}
inline Json::Json(std::string_view text) : value_(std::string(text)) {}
inline Json::Json(std::string text) : value_(std::move(text)) {}
inline Json::Json(Array items) : value_(std::move(items)) {}
inline Json::Json(Object members) : value_(std::move(members)) {}
inline Json Json::array() { return Json(Array{}); }
inline Json Json::object() { return Json(Object{}); }
inline void Json::push(Json value) { asArray().push_back(std::move(value)); }

// Whether `key` is an array index as JavaScript defines it ("0", "7",
// "4294967294"; not "07", "-1" or "4294967295"): JavaScript objects list
// such keys first, in numeric order, before the others in insertion order,
// and JSON.stringify writes them in that order.
bool isArrayIndexKey(std::string_view key);
// Puts the members of an object without repeated keys in JavaScript's
// order: array-index keys first by number, the rest as they were.
void orderMembersAsJavaScript(Object& members);

}  // namespace wrenfield::json
