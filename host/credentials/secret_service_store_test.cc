// Runs inside tests/session/with-keyring: a real, unlocked gnome-keyring.
#include "host/credentials/secret_service_store.h"

#include <gtest/gtest.h>

#include <future>
#include <set>

#include "host/credentials/keyring_probe.h"
#include "host/credentials/token_command_caller.h"

namespace wrenfield::host::testing {
namespace {

constexpr char kSaveFailed[] = "Could not save the token to the system keyring";
constexpr char kReadFailed[] = "Could not read the token from the system keyring";

std::string repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Tests go through the commands, as the page does, and use store_ directly where the JSON layer
// would hide or stop what they check.
class KeyringTokenTest : public ::testing::Test {
 protected:
  // The keyring lives as long as the test binary: start every test without a token.
  void SetUp() override { ASSERT_EQ(commands_.clearToken(), result("null")); }

  // Declared before commands_, which is initialised from it.
  std::shared_ptr<SecretServiceStore> store_ = std::make_shared<SecretServiceStore>();
  TokenCommandCaller commands_{store_};
};

TEST_F(KeyringTokenTest, NoTokenReadsAsNull) {
  EXPECT_EQ(commands_.getToken(), result("null"));
  Result<std::optional<std::string>> direct = store_->getToken();
  ASSERT_TRUE(direct.ok());
  // The command's "null" is only the encoding; this checks that the store itself reports no entry
  // rather than some text.
  EXPECT_EQ(*direct, std::nullopt);
}

TEST_F(KeyringTokenTest, ReadsBackExactlyWhatWasSaved) {
  struct Case {
    std::string token;
    std::string json;  // what get_token answers
  };
  // The cases cover spaces at both ends, characters outside the BMP, characters that JSON escapes,
  // and an embedded NUL. The last needs the explicit length 7 (3 + 1 + 3), since a plain literal
  // would end at the NUL and store "nul".
  const Case cases[] = {
      {"  spaced token  ", R"("  spaced token  ")"},
      {"key \xF0\x9F\x94\x91 clef \xF0\x9D\x84\x9E", "\"key \xF0\x9F\x94\x91 clef \xF0\x9D\x84\x9E\""},
      {"say \"hi\" \\ back\nslash\t", R"("say \"hi\" \\ back\nslash\t")"},
      {std::string("nul\0end", 7), R"("nul\u0000end")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    ASSERT_EQ(commands_.setToken(c.token), result("null"));
    EXPECT_EQ(commands_.getToken(), result(c.json));
    Result<std::optional<std::string>> direct = store_->getToken();
    ASSERT_TRUE(direct.ok());
    // Compares the raw bytes, so an encoding error that cancels out in the JSON text would still
    // show.
    EXPECT_EQ(*direct, c.token);
  }
}

TEST_F(KeyringTokenTest, SavingReplacesTheOneEntry) {
  ASSERT_EQ(commands_.setToken("first"), result("null"));
  ASSERT_EQ(commands_.setToken("second"), result("null"));
  EXPECT_EQ(commands_.getToken(), result(R"("second")"));
  // Reading alone would not reveal a leftover second entry, so the entries are counted past the
  // store.
  EXPECT_EQ(countTokenEntries(), 1);
}

TEST_F(KeyringTokenTest, ClearingTwiceSucceedsAndLeavesNoToken) {
  ASSERT_EQ(commands_.setToken("to be removed"), result("null"));
  EXPECT_EQ(commands_.clearToken(), result("null"));
  // The second call finds no entries, so its loops have nothing to do and it still succeeds.
  EXPECT_EQ(commands_.clearToken(), result("null"));
  EXPECT_EQ(commands_.getToken(), result("null"));
  EXPECT_EQ(countTokenEntries(), 0);
}

TEST_F(KeyringTokenTest, EmptyTokenIsRefusedAndTheStoredOneStays) {
  ASSERT_EQ(commands_.setToken("kept"), result("null"));
  EXPECT_EQ(commands_.setToken(""), error("The token is empty"));
  EXPECT_EQ(commands_.getToken(), result(R"("kept")"));
}

// The limit is in UTF-16 code units: not bytes (640 keys are 2560 bytes) and
// not code points (1279 letters and a key are 1280 code points).
TEST_F(KeyringTokenTest, RefusesTokensBeyond1280Utf16Units) {
  const std::string key = "\xF0\x9F\x94\x91";  // U+1F511, two units
  struct Case {
    std::string token;
    bool saved;
  };
  // Both sides of the limit: 640 keys make 640 * 2 = 1280 units and fit, one more letter makes
  // 1281 and does not. 1279 letters and a key also make 1279 + 2 = 1281.
  const Case cases[] = {
      {repeat("a", 1280), true},
      {repeat(key, 640), true},
      {repeat("a", 1281), false},
      {repeat(key, 640) + "a", false},
      {repeat("a", 1279) + key, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token.size());
    // Gives each case a known earlier token, so a refused save can be seen to leave it in place.
    ASSERT_EQ(commands_.setToken("before"), result("null"));
    if (c.saved) {
      EXPECT_EQ(commands_.setToken(c.token), result("null"));
      EXPECT_EQ(commands_.getToken(), result(Json(c.token).dump()));
    } else {
      EXPECT_EQ(commands_.setToken(c.token), error(kSaveFailed));
      EXPECT_EQ(commands_.getToken(), result(R"("before")"));
    }
  }
}

TEST_F(KeyringTokenTest, FindsTheEntryByItsAttributesAlone) {
  ASSERT_TRUE(writeEntryFromElsewhere("from another installation"));
  EXPECT_EQ(commands_.getToken(), result(R"("from another installation")"));
  // The store's search ignores the schema name, so it finds the foreign entry and changes its
  // secret in place; the count below stays 1.
  ASSERT_EQ(commands_.setToken("replaced"), result("null"));
  EXPECT_EQ(commands_.getToken(), result(R"("replaced")"));
  EXPECT_EQ(countTokenEntries(), 1);
}

TEST_F(KeyringTokenTest, SecretThatIsNotUtf8IsAReadError) {
  ASSERT_TRUE(writeEntryFromElsewhere("bad \xFF\xFE bytes"));
  EXPECT_EQ(commands_.getToken(), error(kReadFailed));
  // Clearing never looks at the secret's bytes, so an entry that cannot be read can still be
  // removed.
  EXPECT_EQ(commands_.clearToken(), result("null"));
  EXPECT_EQ(commands_.getToken(), result("null"));
}

TEST_F(KeyringTokenTest, StoreRefusesTextThatIsNotUtf8) {
  ASSERT_EQ(commands_.setToken("kept"), result("null"));
  // \xC3 opens a two-byte sequence that never ends, so utf16Length gives no value and the save
  // fails before the keyring is searched or changed.
  Result<void> saved = store_->setToken("bad \xC3");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.message(), kSaveFailed);
  EXPECT_EQ(commands_.getToken(), result(R"("kept")"));
}

TEST_F(KeyringTokenTest, BridgeRefusesAMissingOrMistypedToken) {
  EXPECT_EQ(commands_.call("set_token"), error(R"(Missing argument "token" for set_token)"));
  EXPECT_EQ(commands_.call("set_token", {{"token", 42}}), error(R"(Argument "token" of set_token must be a string)"));
  // A null counts as mistyped, because the argument is declared kString and not kStringOrNull.
  EXPECT_EQ(commands_.call("set_token", {{"token", nullptr}}),
            error(R"(Argument "token" of set_token must be a string)"));
}

TEST_F(KeyringTokenTest, CallsFromManyWorkersAtOnceAllSucceed) {
  std::set<std::string> saved;
  std::vector<std::future<Answer>> answers;
  for (int i = 0; i < 12; ++i) {
    std::string token = "token-" + std::to_string(i);
    // Kept in JSON form, quotes included, because that is how get_token answers below.
    saved.insert(Json(token).dump());
    // std::launch::async forces a thread for each call; the default policy could defer them all
    // and run them one by one in get(). The token is copied because the loop's string is gone
    // before the call may run.
    answers.push_back(std::async(std::launch::async, [this, token] { return commands_.setToken(token); }));
    answers.push_back(std::async(std::launch::async, [this] { return commands_.getToken(); }));
  }
  // A read may run before the first save or between any two, so its text is not predictable and
  // only success is checked.
  for (auto& answer : answers) EXPECT_TRUE(answer.get().ok);
  Answer last = commands_.getToken();
  ASSERT_TRUE(last.ok);
  // The order of the saves is open, so any of the twelve tokens may be the last one.
  EXPECT_TRUE(saved.count(last.text)) << last;
  // The store holds its mutex from search to creation; otherwise two saves could both find no
  // entry and both go on to create one.
  EXPECT_EQ(countTokenEntries(), 1);
}

}  // namespace
}  // namespace wrenfield::host::testing
