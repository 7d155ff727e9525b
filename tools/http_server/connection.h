// tools/http_server/connection.h
//
// Serves the requests of one accepted connection, one after another, until
// the client closes it, stays silent past the idle limit, sends a request
// that must be refused, or the server's stop signal fires. Runs on the
// connection's own thread; the caller owns and closes the socket.
#pragma once

#include "tools/http_server/http_message.h"

namespace wrenfield::http_server {

// `stopFd` becomes readable when the server stops.
void serveConnection(int socketFd, int stopFd, const Handler& handler, const Limits& limits);

}  // namespace wrenfield::http_server
