// host/notify/fake_server_process.h
//
// Test helper: runs fake_notification_server as a child process on the
// test's session bus and reads what it records. Waits are bounded by
// kWaitMs so a broken server fails the test instead of hanging it.
// One instance per test; not thread-safe.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

extern char** environ;

namespace wrenfield::host::testing {

class FakeServerProcess {
 public:
  static constexpr int kWaitMs = 10000;

  // Starts the server (advertising "body-markup" when `markup`) and waits
  // until it owns the notification name. ok() tells whether it did.
  explicit FakeServerProcess(bool markup = false) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::vector<char*> argv = {const_cast<char*>(WRENFIELD_FAKE_NOTIFICATION_SERVER)};
    if (markup) argv.push_back(const_cast<char*>("--markup"));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fds[0];
    ready_ = pid_ > 0 && nextLine() == "ready";
  }

  ~FakeServerProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }

  FakeServerProcess(const FakeServerProcess&) = delete;
  FakeServerProcess& operator=(const FakeServerProcess&) = delete;

  bool ok() const { return ready_; }

  // The next Notify call the server recorded, as {app, summary, body}; the
  // text "no Notify call arrived" when none came within kWaitMs.
  nlohmann::json nextNotify() {
    std::optional<std::string> line = nextLine();
    if (!line) return "no Notify call arrived";
    return nlohmann::json::parse(*line);
  }

  // The next line the server wrote, or nothing if none came within kWaitMs.
  std::optional<std::string> nextLine() {
    for (;;) {
      if (auto end = buffered_.find('\n'); end != std::string::npos) {
        std::string line = buffered_.substr(0, end);
        buffered_.erase(0, end + 1);
        return line;
      }
      pollfd ready{out_, POLLIN, 0};
      if (poll(&ready, 1, kWaitMs) != 1) return std::nullopt;
      char chunk[4096];
      const ssize_t got = read(out_, chunk, sizeof chunk);
      if (got <= 0) return std::nullopt;
      buffered_.append(chunk, static_cast<size_t>(got));
    }
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool ready_ = false;
  std::string buffered_;
};

// A Notify call as nextNotify() reports it.
inline nlohmann::json notifyCall(std::string_view app, std::string_view summary, std::string_view body) {
  return {{"app", app}, {"summary", summary}, {"body", body}};
}

}  // namespace wrenfield::host::testing
