// host/fetch/fetch_commands.h
//
// The page's two HTTP commands, over one shared HttpFetch:
//   http.fetch {id, method, url, headers, body?, timeoutMs?}
//     → {"status": <number>, "headers": {<lower-case name>: <value>}, "body": <text>}
//     Any status is a result; a URL outside the scope, a transport failure,
//     a time-out or a cancel is the command's error. `id` is the caller's
//     name for the request, for http.fetch_cancel. `timeoutMs` defaults to
//     30000 and is held between 1 ms and one hour. Fields that arrive more
//     than once are joined with ", ". A body that is not valid UTF-8 has
//     each bad byte replaced by U+FFFD.
//   http.fetch_cancel {id} → null, also for an unknown or finished id.
// http.fetch blocks, so it runs on a bridge worker; http.fetch_cancel runs
// at once on the caller's thread so it never waits behind busy workers.
// Nothing about a request (least of all a body or an Authorization field)
// is logged.
#pragma once

#include <memory>
#include <vector>

#include "host/bridge/command.h"
#include "host/fetch/http_fetch.h"

namespace wrenfield::host {

std::vector<Command> fetchCommands(std::shared_ptr<HttpFetch> fetch);

}  // namespace wrenfield::host
