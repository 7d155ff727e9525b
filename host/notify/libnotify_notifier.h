// host/notify/libnotify_notifier.h
//
// The Linux Notifier: freedesktop notifications through libnotify, sent as
// the application "Wrenfield". There is no permission prompt on Linux, so
// permission is granted exactly when a notification server answers on the
// session bus; asking again just checks again.
//
// Without a server every call fails fast: the bus refuses to start a
// service it has no file for, so nothing waits on a timeout.
//
// Thread-safe: libnotify keeps process-wide state and is not documented as
// thread-safe, so every instance serialises its calls on one process-wide
// lock. Instances are interchangeable.
#pragma once

#include <string>
#include <string_view>

#include "host/notify/notifier.h"

namespace wrenfield::host {

class LibnotifyNotifier final : public Notifier {
 public:
  LibnotifyNotifier();

  bool isPermissionGranted() override;
  std::string requestPermission() override;
  // Fails with "Could not show the notification: <reason>".
  Result<void> show(std::string_view title, std::string_view body) override;
};

}  // namespace wrenfield::host
