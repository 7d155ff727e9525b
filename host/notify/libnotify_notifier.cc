// host/notify/libnotify_notifier.cc
//
// libnotify talks to the notification server over the session bus with
// blocking calls. A server that renders markup in bodies ("body-markup")
// would read a task title such as "Ann & Bob <3" as broken markup, so the
// body is escaped for such servers and passed as it is to the rest.
#include "host/notify/libnotify_notifier.h"

#include <libnotify/notify.h>

#include <mutex>

namespace wrenfield::host {
namespace {

constexpr char kAppName[] = "Wrenfield";
constexpr std::string_view kShowFailed = "Could not show the notification: ";

// libnotify's state is process-wide, so is its lock.
std::mutex& libnotifyLock() {
  static std::mutex lock;
  return lock;
}

// REQUIRES: libnotifyLock() held.
bool askServerInformation() { return notify_get_server_info(nullptr, nullptr, nullptr, nullptr); }

// libnotify keeps one bus proxy per process, bound to the server that
// answered first, and learns that this server went away only through a
// running GLib main loop. Where none runs (or before it has caught up),
// every call after a restart of the notification server would still go to
// the old one. So a server that does not answer gets a second chance
// through a fresh proxy.
//
// REQUIRES: libnotifyLock() held.
bool serverAnswers() {
  if (askServerInformation()) return true;
  notify_uninit();
  notify_init(kAppName);
  return askServerInformation();
}

// REQUIRES: libnotifyLock() held.
bool serverRendersBodyMarkup() {
  GList* caps = notify_get_server_caps();
  bool markup = false;
  for (GList* cap = caps; cap != nullptr; cap = cap->next) {
    if (g_strcmp0(static_cast<const char*>(cap->data), "body-markup") == 0) markup = true;
  }
  g_list_free_full(caps, g_free);
  return markup;
}

// D-Bus strings are UTF-8 without NUL bytes; anything else never reaches libnotify.
bool isBusText(std::string_view text) {
  return text.empty() || g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr);
}

}  // namespace

LibnotifyNotifier::LibnotifyNotifier() {
  std::lock_guard<std::mutex> hold(libnotifyLock());
  if (!notify_is_initted()) notify_init(kAppName);
}

bool LibnotifyNotifier::isPermissionGranted() {
  std::lock_guard<std::mutex> hold(libnotifyLock());
  return serverAnswers();
}

std::string LibnotifyNotifier::requestPermission() {
  return isPermissionGranted() ? "granted" : "denied";
}

Result<void> LibnotifyNotifier::show(std::string_view title, std::string_view body) {
  if (!isBusText(title) || !isBusText(body)) {
    return fail(std::string(kShowFailed) + "the text is not valid UTF-8");
  }
  const std::string summary(title);
  std::string text(body);

  std::lock_guard<std::mutex> hold(libnotifyLock());
  if (!serverAnswers()) return fail(std::string(kShowFailed) + "no notification server is available");
  if (serverRendersBodyMarkup()) {
    gchar* escaped = g_markup_escape_text(text.data(), static_cast<gssize>(text.size()));
    text = escaped;
    g_free(escaped);
  }
  NotifyNotification* notification = notify_notification_new(summary.c_str(), text.c_str(), nullptr);
  GError* error = nullptr;
  const bool shown = notify_notification_show(notification, &error);
  g_object_unref(notification);
  if (shown) return {};
  std::string reason = error != nullptr ? error->message : "the notification server did not answer";
  g_clear_error(&error);
  return fail(std::string(kShowFailed) + reason);
}

}  // namespace wrenfield::host
