// host/credentials/keyring_probe.h
//
// Test helpers that reach the Secret Service past the store, to look at the
// token's entries and to make states the store never makes itself. For the
// tests that run inside tests/session/with-keyring only. Thread-safe.
#pragma once

#include <optional>
#include <string_view>

namespace wrenfield::host::testing {

// How many entries carry the token's attributes; nullopt if the search failed.
std::optional<int> countTokenEntries();

// Stores `secret` (raw bytes, not necessarily UTF-8) under the token's
// attributes but another schema name, as another program could.
bool writeEntryFromElsewhere(std::string_view secret);

// Locks the default collection; unlocking it again would need a prompt.
bool lockDefaultCollection();

}  // namespace wrenfield::host::testing
