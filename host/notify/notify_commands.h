// host/notify/notify_commands.h
//
// The page's notification commands, served by one Notifier:
//   notification.is_permission_granted {}            -> true | false
//   notification.request_permission    {}            -> "granted" | "denied"
//   notification.notify {title: string, body: string} -> null, or the
//                                                         Notifier's error
// All run on workers: each may wait on the notification server.
#pragma once

#include <memory>
#include <vector>

#include "host/bridge/command.h"
#include "host/notify/notifier.h"

namespace wrenfield::host {

// REQUIRES: notifier is not null.
std::vector<Command> notifyCommands(std::shared_ptr<Notifier> notifier);

}  // namespace wrenfield::host
