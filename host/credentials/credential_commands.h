// host/credentials/credential_commands.h
//
// The commands through which the page reads, saves and removes the sync
// token:
//   get_token                 → the token as a JSON string, or null
//   set_token {token: string} → null; "The token is empty" for "", before
//                               the vault is touched
//   clear_token               → null
// Any other failure is the store's error string, unchanged. All run on a
// worker, since vault calls block. The commands share `store` and hold
// nothing else; they are as thread-safe as the store.
#pragma once

#include <memory>
#include <vector>

#include "host/bridge/command.h"
#include "host/credentials/credential_store.h"

namespace wrenfield::host {

std::vector<Command> credentialCommands(std::shared_ptr<CredentialStore> store);

}  // namespace wrenfield::host
