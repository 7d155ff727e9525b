// host/opener/opener_commands.h
//
// The page's URL opener command, served by one UrlOpener:
//   opener.open_url {url: string} -> null, or the opener's error
//     ("Only http, https, mailto and tel links can be opened",
//      "Could not open <url>: <reason>")
// It runs on a worker: starting a handler may take a moment.
#pragma once

#include <memory>
#include <vector>

#include "host/bridge/command.h"
#include "host/opener/url_opener.h"

namespace wrenfield::host {

// REQUIRES: opener is not null.
std::vector<Command> openerCommands(std::shared_ptr<UrlOpener> opener);

}  // namespace wrenfield::host
