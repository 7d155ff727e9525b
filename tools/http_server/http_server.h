// tools/http_server/http_server.h
//
// A small HTTP/1.1 server on 127.0.0.1, for the devhost (which serves the UI
// and the command bridge to a browser) and for tests that need a real peer.
// Each connection gets its own thread, so a slow handler (one waiting on a
// database command, say) holds up only its own connection; connections stay
// open between requests, as browsers expect. Request bodies come by
// Content-Length. Malformed or oversized requests get a 4xx or 5xx answer
// and the connection is closed; the handler never sees them. More than
// Limits::maxConnections open connections get 503.
//
// Owned by whoever starts it. stop() (also run by the destructor) stops
// accepting, closes every connection and joins all threads once running
// handlers have returned. port() and stop() may be called from any thread
// except a handler's.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <thread>

#include "engine/base/result.h"
#include "tools/http_server/http_message.h"

namespace wrenfield::http_server {

class Server {
 public:
  // Listens on 127.0.0.1:port; port 0 picks a free one. Fails with
  // "Could not listen on 127.0.0.1:<port>: <reason>".
  static Result<std::unique_ptr<Server>> start(std::uint16_t port, Handler handler, Limits limits = {});

  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // The port actually listened on.
  std::uint16_t port() const { return port_; }

  // Idempotent. REQUIRES: not called from a handler (it waits for them).
  void stop();

 private:
  struct ConnectionThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };

  Server(int listenFd, int stopFd, std::uint16_t port, Handler handler, Limits limits);
  void acceptLoop();
  void serve(int socketFd);
  void joinFinishedConnections();

  const int listenFd_;
  const int stopFd_;  // an eventfd written once by stop(); every wait watches it
  const std::uint16_t port_;
  const Handler handler_;
  const Limits limits_;
  std::atomic<bool> stopped_{false};
  std::list<ConnectionThread> connections_;  // touched by the accept thread until it is joined
  std::thread acceptThread_;
};

}  // namespace wrenfield::http_server
