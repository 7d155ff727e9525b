// tools/devhost/devhost_routes.h
//
// The devhost's three kinds of request: POST /bridge carries one command
// message {"cmd", "args"} through the gate to the command bridge and answers
// {"ok": <result>} or {"error": "<string>"}; GET /log answers, through the
// same gate, the change log's rows as db_all would (host/db/log_rows.h), or
// 500 with db_all's error string; GET and HEAD serve the embedded UI files
// with the app's content-security policy.
// Thread-safe: called on many connection threads at once.
#pragma once

#include "host/bridge/command_bridge.h"
#include "host/db/sql_bridge.h"
#include "tools/devhost/devhost_gate.h"
#include "tools/http_server/http_message.h"

namespace wrenfield::devhost {

http_server::Response route(const DevhostGate& gate, host::CommandBridge& bridge, host::SqlBridge& database,
                            const http_server::Request& request);

}  // namespace wrenfield::devhost
