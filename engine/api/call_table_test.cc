/*
 * Drives the call table from the outside, with text in and text out, and compares whole answers so
 * that a change in wording or escaping shows up. One part goes through call with a name and an
 * argument text, another through callLine with a whole request line. The last part reads the table
 * itself and checks the order that lookup by name depends on. Each test gets a fresh session on
 * the native platform.
 */
#include "engine/api/call_table.h"

#include <gtest/gtest.h>

#include "engine/platform/native_platform.h"

namespace wrenfield::api {
namespace {

class CallTableTest : public ::testing::Test {
 protected:
  NativePlatform platform_;
  // Built from platform_, so it has to be declared after it: members are initialised in order of
  // declaration.
  Session session_{platform_};
};

TEST_F(CallTableTest, AnswersEveryCallWithOkOrError) {
  struct Case {
    std::string_view name, args, answer;
  };
  const Case cases[] = {
      {"version", "{}", R"({"ok":"0.1.1"})"},
      {"version", " { \"unused\": [1, 2] } ", R"({"ok":"0.1.1"})"},
      {"no.such", "{}", R"({"error":"unknown call: no.such"})"},
      {"version", "[]", R"({"error":"version: args must be a JSON object"})"},
      {"version", "null", R"({"error":"version: args must be a JSON object"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::string(c.args));
    EXPECT_EQ(call(session_, c.name, c.args), c.answer);
  }
  // Covers empty text, an unclosed object, a member without a value, a byte that is not valid
  // UTF-8 and two values in a row. Only the start of each answer is compared, because the parser's
  // own message follows it.
  for (std::string_view malformed : {"", "{", "{\"a\":}", "\xff", "{} {}"}) {
    SCOPED_TRACE(malformed);
    EXPECT_TRUE(call(session_, "version", malformed).starts_with(R"({"error":"version: malformed args: )"));
  }
}

TEST_F(CallTableTest, ReadsTheToolsCallLines) {
  EXPECT_EQ(callLine(session_, R"({"call":"version","args":{}})"), R"({"ok":"0.1.1"})");
  EXPECT_EQ(callLine(session_, R"({"call":"version"})"), R"({"ok":"0.1.1"})");
  EXPECT_TRUE(callLine(session_, "not json").starts_with(R"({"error":"malformed call: )"));
  EXPECT_EQ(callLine(session_, R"({"args":{}})"), R"({"error":"a call needs \"call\": a name and \"args\": an object"})");
  EXPECT_EQ(callLine(session_, R"({"call":7})"), R"({"error":"a call needs \"call\": a name and \"args\": an object"})");
  // An unknown name comes back in the error as it was sent, escaped.
  EXPECT_EQ(callLine(session_, R"({"call":"a\"b\n"})"), R"({"error":"unknown call: a\"b\n"})");
}

TEST_F(CallTableTest, ListsCallsSortedByName) {
  auto table = allCalls();
  ASSERT_FALSE(table.empty());
  // Strictly less, so two entries with the same name fail here as well as two in the wrong order.
  for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].name, table[i].name);
}

}  // namespace
}  // namespace wrenfield::api
