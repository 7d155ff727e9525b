// host/main/facilities.h
//
// The commands every host offers the page besides the SQL bridge and the
// window: HTTP fetch, notifications and the URL opener (in that order), the
// credential commands and the application's metadata. Shared by the app and
// the devhost, so both serve the same set.
#pragma once

#include "host/bridge/command_bridge.h"

namespace wrenfield::host {

// Blocking bodies run on this many workers; database calls still meet one
// at a time at the connection's lock, so a few threads are enough to keep a
// slow fetch from holding up the database.
inline constexpr unsigned kBridgeWorkerThreads = 6;

// REQUIRES: called before the bridge's first invoke.
void addFacilities(CommandBridge& bridge);

}  // namespace wrenfield::host
