// A locked keyring is answered with errors, never with a prompt that no one
// can answer. Each test needs its own keyring, so CMake runs them one at a
// time by name: KeepsAStoredTokenOutOfReach in tests/session/with-keyring,
// CannotCreateTheEntry in tests/session/with-locked-keyring.
#include "host/credentials/secret_service_store.h"

#include <gtest/gtest.h>

#include "host/credentials/keyring_probe.h"
#include "host/credentials/token_command_caller.h"

namespace wrenfield::host::testing {
namespace {

TEST(LockedKeyring, KeepsAStoredTokenOutOfReach) {
  TokenCommandCaller commands(std::make_shared<SecretServiceStore>());
  ASSERT_EQ(commands.setToken("before the lock"), result("null"));
  ASSERT_TRUE(lockDefaultCollection());

  EXPECT_EQ(commands.getToken(), error("Could not read the token from the system keyring"));
  EXPECT_EQ(commands.setToken("after the lock"), error("Could not save the token to the system keyring"));
  EXPECT_EQ(commands.clearToken(), error("Could not remove the token from the system keyring"));
  EXPECT_EQ(countTokenEntries(), 1);
}

TEST(LockedKeyring, CannotCreateTheEntry) {
  TokenCommandCaller commands(std::make_shared<SecretServiceStore>());
  EXPECT_EQ(commands.getToken(), result("null"));
  EXPECT_EQ(commands.setToken("new"), error("Could not save the token to the system keyring"));
  EXPECT_EQ(commands.clearToken(), result("null"));
  EXPECT_EQ(countTokenEntries(), 0);
}

}  // namespace
}  // namespace wrenfield::host::testing
