// host/credentials/secret_service_store.h
//
// The Linux CredentialStore: the token lives in the freedesktop Secret
// Service (gnome-keyring, KeePassXC, KWallet's bridge, ...) reached through
// libsecret on the session bus. The vault is named "the system keyring" in
// the error strings, e.g. "Could not open the system keyring".
//
// The entry is the item whose attributes are service "dev.wrenfield.desktop"
// and account "sync-token", whichever schema name stored it. A new entry goes
// to the default collection.
//
// It never prompts: an entry or default collection that is locked answers
// with the operation's error, since no worker may wait on an unlock dialog.
// The user unlocks the keyring with the desktop's own tools and retries.
//
// Thread-safe: calls are serialised, one conversation with the service at a
// time, so each call sees the effect of the ones before it.
#pragma once

#include <mutex>

#include "host/credentials/credential_store.h"

namespace wrenfield::host {

class SecretServiceStore final : public CredentialStore {
 public:
  Result<std::optional<std::string>> getToken() override;
  Result<void> setToken(std::string_view token) override;
  Result<void> clearToken() override;

 private:
  std::mutex mutex_;
};

}  // namespace wrenfield::host
