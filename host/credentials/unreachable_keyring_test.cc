// Runs inside tests/session/with-bare-bus: a session bus on which no Secret
// Service runs and none can be started.
#include "host/credentials/secret_service_store.h"

#include <gtest/gtest.h>

#include "host/credentials/token_command_caller.h"

namespace wrenfield::host::testing {
namespace {

constexpr char kOpenFailed[] = "Could not open the system keyring";

// One store serves all four calls, so a failed open has to be reported again by each later call,
// not just by the first.
TEST(NoSecretService, EveryCommandFailsToOpenTheKeyring) {
  TokenCommandCaller commands(std::make_shared<SecretServiceStore>());
  EXPECT_EQ(commands.getToken(), error(kOpenFailed));
  EXPECT_EQ(commands.setToken("token"), error(kOpenFailed));
  EXPECT_EQ(commands.setToken(std::string(1281, 'a')), error(kOpenFailed));  // opening comes first
  EXPECT_EQ(commands.clearToken(), error(kOpenFailed));
}

// The bus is just as bare here, so any attempt to open the keyring would answer kOpenFailed;
// getting the other message shows that the empty check runs first.
TEST(NoSecretService, EmptyTokenIsRefusedBeforeTheKeyringIsTried) {
  TokenCommandCaller commands(std::make_shared<SecretServiceStore>());
  EXPECT_EQ(commands.setToken(""), error("The token is empty"));
}

// Calls the store without the bridge, which shows that the message comes from the store itself.
// Each ASSERT_FALSE stops the test before message() is read from a successful result.
TEST(NoSecretService, StoreReportsTheOpenFailure) {
  SecretServiceStore store;
  Result<std::optional<std::string>> token = store.getToken();
  ASSERT_FALSE(token.ok());
  EXPECT_EQ(token.message(), kOpenFailed);
  Result<void> saved = store.setToken("token");
  ASSERT_FALSE(saved.ok());
  EXPECT_EQ(saved.message(), kOpenFailed);
  Result<void> cleared = store.clearToken();
  ASSERT_FALSE(cleared.ok());
  EXPECT_EQ(cleared.message(), kOpenFailed);
}

}  // namespace
}  // namespace wrenfield::host::testing
