// host/credentials/token_command_caller.cc
#include "host/credentials/token_command_caller.h"

#include <future>

#include "host/credentials/credential_commands.h"

namespace wrenfield::host::testing {
namespace {

constexpr Grant kTokenGrants[] = {{"own", "get_token"}, {"own", "set_token"}, {"own", "clear_token"}};
const Capability kTokenCapability{"token-test", "the credential commands only", kTokenGrants};

}  // namespace

TokenCommandCaller::TokenCommandCaller(std::shared_ptr<CredentialStore> store) : bridge_(kTokenCapability, 4) {
  bridge_.add(credentialCommands(std::move(store)));
}

// Sends the command as serialized text, so setToken("x") goes in as
// {"cmd":"set_token","args":{"token":"x"}}.
Answer TokenCommandCaller::call(std::string_view command, const Json& args) {
  std::promise<Answer> answer;
  Json message = {{"cmd", command}, {"args", args}};
  // The callback captures `answer` by reference and may run on another thread. That holds because
  // get() below keeps this frame alive until the value is set; returning earlier would leave the
  // reference dangling.
  bridge_.invokeMessage(message.dump(), [&answer](CommandResult r) {
    answer.set_value(r.ok() ? result(r.value()) : error(r.message()));
  });
  return answer.get_future().get();
}

}  // namespace wrenfield::host::testing
