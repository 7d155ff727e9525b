// host/fetch/fetch_test_support.h
//
// Test helpers for the fetch tests: a real HTTP server on loopback that
// records what reaches it, and a gate that holds a handler until the test
// lets it go (for time-outs and cancels, without sleeping).
#pragma once

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/http_server/http_server.h"

namespace wrenfield::host::testing {

// Holds every handler that passes it until open(); the test can wait until
// a handler has arrived.
class Gate {
 public:
  void pass() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    changed_.wait(lock, [&] { return open_; });
  }
  void waitForArrival() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return arrived_ > 0; });
  }
  void open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int arrived_ = 0;
  bool open_ = false;
};

class LoopbackServer {
 public:
  explicit LoopbackServer(http_server::Handler handler) {
    auto started = http_server::Server::start(0, [this, handler = std::move(handler)](const http_server::Request& r) {
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
      }
      return handler(r);
    });
    if (!started.ok()) throw std::runtime_error(started.message());
    server_ = std::move(started).value();
  }

  std::string url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(server_->port()) + std::string(path);
  }

  std::vector<http_server::Request> requests() {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  std::mutex mutex_;
  std::vector<http_server::Request> requests_;
  std::unique_ptr<http_server::Server> server_;
};

}  // namespace wrenfield::host::testing
