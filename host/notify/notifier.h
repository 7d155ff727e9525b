// host/notify/notifier.h
//
// Notifier shows desktop notifications for the page (reminders) and answers
// whether it may. Each platform has its own backend behind this interface:
// libnotify_notifier.h on Linux; a Windows or macOS one is a new file.
//
// Backends are shared by the notification commands, which run on worker
// threads, so every backend must be safe to call from several threads.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::host {

class Notifier {
 public:
  virtual ~Notifier() = default;

  // Whether a notification shown now could reach the user. Never fails: a
  // platform that cannot tell answers false.
  virtual bool isPermissionGranted() = 0;

  // Asks for permission where the platform has a prompt; "granted" or
  // "denied". Only "granted" counts as yes for the caller.
  virtual std::string requestPermission() = 0;

  // Shows one notification with `title` as its heading and `body` as plain
  // text, shown exactly as given. Fails with a message for the user when no
  // notification could be shown.
  virtual Result<void> show(std::string_view title, std::string_view body) = 0;
};

}  // namespace wrenfield::host
