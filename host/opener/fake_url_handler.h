// host/opener/fake_url_handler.h
//
// Test helper: makes this process's default handler for http, https and
// ftp links a tiny script that records the URL it was started with. It
// points the XDG folders at a temporary tree (applications/ with the
// handler's .desktop file, mimeapps.list naming it the default) before GIO
// reads them, so the machine's own handlers never run. No handler exists
// for any other scheme there.
//
// One per process: fakeUrlHandler() makes it on first use, which must come
// before the process's first GIO call. Not thread-safe.
#pragma once

#include <poll.h>
#include <stdlib.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace wrenfield::host::testing {

class FakeUrlHandler {
 public:
  static constexpr int kWaitMs = 10000;

  FakeUrlHandler() {
    char pattern[] = "/tmp/wrenfield-opener-XXXXXX";
    if (mkdtemp(pattern) == nullptr) {
      ADD_FAILURE() << "cannot make a temporary folder";
      return;
    }
    root_ = pattern;
    namespace fs = std::filesystem;
    for (const char* dir : {"data/applications", "config", "empty", "opened"}) fs::create_directories(root_ / dir);

    const fs::path script = root_ / "record-url";
    writeFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + (root_ / "url.part").string() + "\" && mv \"" +
                      (root_ / "url.part").string() + "\" \"" + opened().string() + "\"\n");
    fs::permissions(script, fs::perms::owner_all);
    writeFile(root_ / "data/applications/fake-link-handler.desktop",
          "[Desktop Entry]\nType=Application\nName=Fake link handler\nNoDisplay=true\n"
          "Exec=" + script.string() + " %u\n"
          "MimeType=x-scheme-handler/http;x-scheme-handler/https;x-scheme-handler/ftp;\n");
    writeFile(root_ / "config/mimeapps.list",
          "[Default Applications]\n"
          "x-scheme-handler/http=fake-link-handler.desktop\n"
          "x-scheme-handler/https=fake-link-handler.desktop\n"
          "x-scheme-handler/ftp=fake-link-handler.desktop\n");

    setenv("XDG_DATA_HOME", (root_ / "data").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root_ / "config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root_ / "empty").c_str(), 1);
    setenv("XDG_CONFIG_DIRS", (root_ / "empty").c_str(), 1);
    unsetenv("XDG_CURRENT_DESKTOP");

    watch_ = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    inotify_add_watch(watch_, (root_ / "opened").c_str(), IN_MOVED_TO);
  }

  ~FakeUrlHandler() {
    if (watch_ >= 0) close(watch_);
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  // The URL the handler was next started with, or nothing if it was not
  // started within kWaitMs.
  std::optional<std::string> nextOpenedUrl() {
    for (;;) {
      if (std::ifstream in(opened()); in) {
        std::string url((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(opened());
        return url;
      }
      pollfd ready{watch_, POLLIN, 0};
      if (poll(&ready, 1, kWaitMs) != 1) return std::nullopt;
      char events[4096];
      while (read(watch_, events, sizeof events) > 0) {
      }
    }
  }

 private:
  std::filesystem::path opened() const { return root_ / "opened" / "url"; }

  static void writeFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

  std::filesystem::path root_;
  int watch_ = -1;
};

inline FakeUrlHandler& fakeUrlHandler() {
  static FakeUrlHandler handler;
  return handler;
}

}  // namespace wrenfield::host::testing
