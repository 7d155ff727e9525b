// host/credentials/credential_store.h
//
// CredentialStore keeps the sync token in the operating system's credential
// vault: one entry, service kCredentialService and account
// kCredentialAccount, holding the token's text exactly as given (no trimming,
// no check of its characters). Saving replaces the one entry. Each call opens
// the vault afresh; nothing about the token stays in memory between calls.
//
// Each platform has one backend in its own file (secret_service_store.h on
// Linux). Errors are the exact strings the page shows, naming the backend's
// vault; the vault's own error text is never added.
//
// Thread-safety: the command bridge calls a store from its worker threads,
// possibly at the same time. Every backend must accept that; each call sees
// the effect of every call that returned before it started.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::host {

// NUL-terminated: the vault APIs are C.
inline constexpr char kCredentialService[] = "dev.wrenfield.desktop";
inline constexpr char kCredentialAccount[] = "sync-token";

// Windows Credential Manager holds at most 2560 bytes of secret, stored as
// UTF-16. Every backend refuses longer tokens the same way, so a token saved
// on one platform can be saved on every other.
inline constexpr std::size_t kMaxTokenUtf16Units = 1280;

class CredentialStore {
 public:
  virtual ~CredentialStore() = default;

  // The stored token, or nullopt when the vault has no such entry.
  // Fails with "Could not open <vault>" when the vault cannot be reached, and
  // with "Could not read the token from <vault>" for any other failure,
  // including a stored secret that is not valid text.
  virtual Result<std::optional<std::string>> getToken() = 0;

  // Creates or replaces the entry with `token` (UTF-8).
  // Fails with "Could not open <vault>", or with "Could not save the token to
  // <vault>" for any other failure, including a token that is not valid UTF-8
  // or is longer than kMaxTokenUtf16Units. A failed save leaves the stored
  // token as it was. The empty token is refused by the set_token command
  // before a store is reached; a store saves it like any other.
  virtual Result<void> setToken(std::string_view token) = 0;

  // Removes the entry; succeeds when there is none, so it can be repeated.
  // Fails with "Could not open <vault>" or "Could not remove the token from
  // <vault>".
  virtual Result<void> clearToken() = 0;
};

}  // namespace wrenfield::host
