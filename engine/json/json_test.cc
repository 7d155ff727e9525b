// engine/json/json_test.cc
#include "engine/json/json.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace wrenfield::json {
namespace {

TEST(Json, LiteralsMakeTheMatchingKind) {
  EXPECT_EQ(Json().kind(), Kind::kNull);
  EXPECT_EQ(Json(nullptr).kind(), Kind::kNull);
  EXPECT_EQ(Json(false).kind(), Kind::kBool);
  EXPECT_EQ(Json(3).kind(), Kind::kNumber);
  // 2^40 does not fit in 32 bits, so this fails if the integer is narrowed on its way to a double.
  EXPECT_EQ(Json(std::int64_t{1} << 40).asNumber(), 1099511627776.0);
  EXPECT_EQ(Json(2.5f).asNumber(), 2.5);
  // C++ prefers converting a pointer to bool over building a string from it, so a literal could
  // easily turn into true; this pins it to a string.
  EXPECT_EQ(Json("text").kind(), Kind::kString);
  EXPECT_EQ(Json(std::string_view("text")).asString(), "text");
  EXPECT_EQ(Json(std::string("text")).asString(), "text");
  EXPECT_EQ(Json(Array{1, "a"}).size(), 2u);
  EXPECT_EQ(Json(Object{{"a", 1}}).size(), 1u);
  // A string reports 0, not its length.
  EXPECT_EQ(Json("abc").size(), 0u);
}

// The typed getters give the same empty answer for a missing key and for a value of another kind.
// Only find tells a member holding null from one that is absent.
TEST(Json, MemberLookupChecksKind) {
  const Json record = Object{{"title", "Buy milk"}, {"order", 2}, {"done", false}, {"note", nullptr}};
  ASSERT_NE(record.getString("title"), nullptr);
  EXPECT_EQ(*record.getString("title"), "Buy milk");
  EXPECT_EQ(record.getString("order"), nullptr);
  EXPECT_EQ(record.getString("missing"), nullptr);
  EXPECT_EQ(record.getNumber("order"), 2.0);
  EXPECT_EQ(record.getNumber("title"), std::nullopt);
  // The getter returns an optional, and an empty optional does not equal false, so this passes
  // only if the member was found.
  EXPECT_EQ(record.getBool("done"), false);
  EXPECT_EQ(record.getBool("note"), std::nullopt);
  ASSERT_NE(record.find("note"), nullptr);
  EXPECT_TRUE(record.find("note")->isNull());
  // Arrays are not searched by key, even when the key looks like an index.
  EXPECT_EQ(Json(Array{1}).find("0"), nullptr);
  EXPECT_EQ(Json("title").getString("title"), nullptr);
}

TEST(Json, SetReplacesInPlaceAndAppendsNewKeys) {
  Json record = Json::object();
  record.set("a", 1);
  record.set("b", 2);
  // The new value has a different kind, yet the member keeps its place at the front.
  record.set("a", "one");
  record.set("c", 3);
  const Object& members = record.asObject();
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[0].key, "a");
  EXPECT_EQ(members[0].value, Json("one"));
  EXPECT_EQ(members[1].key, "b");
  EXPECT_EQ(members[2].key, "c");

  Json list = Json::array();
  list.push(1);
  list.push(record);
  *record.find("b") = false;  // the pushed copy is independent
  // The change above was made to `record` after the push, so the list must still hold 2.
  EXPECT_EQ(list.asArray()[1].getNumber("b"), 2.0);
}

TEST(Json, SetPlacesArrayIndexKeysAsJavaScriptDoes) {
  Json object = Json::object();
  // The keys go in out of order on purpose: 0, 2 and 10 must move to the front by numeric value,
  // while b and a keep their order of insertion.
  for (const char* key : {"b", "10", "a", "2", "0"}) object.set(key, 1);
  std::string keys;
  for (const Member& m : object.asObject()) keys += m.key + " ";
  EXPECT_EQ(keys, "0 2 10 b a ");
}

TEST(Json, EqualityFollowsJavaScriptValues) {
  // Numbers compare by value, so the two zeros are equal although their bits differ. Values of
  // different kinds are never converted to match, as with === in JavaScript.
  EXPECT_EQ(Json(0.0), Json(-0.0));
  EXPECT_NE(Json(1), Json("1"));
  EXPECT_NE(Json(true), Json(1));
  EXPECT_NE(Json(), Json(false));
  // Arrays and objects compare by content at every level, not by identity as JavaScript does.
  EXPECT_EQ(Json(Array{1, Object{{"a", "x"}}}), Json(Array{1, Object{{"a", "x"}}}));
  // Member order is part of the value, as it is of its JSON text.
  EXPECT_NE(Json(Object{{"a", 1}, {"b", 2}}), Json(Object{{"b", 2}, {"a", 1}}));
}

}  // namespace
}  // namespace wrenfield::json
