// host/credentials/token_attributes.h
//
// The attributes that find the sync token's entry in the Secret Service:
// service "dev.wrenfield.desktop", account "sync-token". Shared by the store
// and the tests' keyring probe, so both look for the same entry.
#pragma once

#include <glib.h>

namespace wrenfield::host {

// A new table the caller owns (g_autoptr(GHashTable) frees it); its keys
// and values are static strings.
GHashTable* newTokenAttributes();

}  // namespace wrenfield::host
