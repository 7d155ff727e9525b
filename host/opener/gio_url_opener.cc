// host/opener/gio_url_opener.cc
#include "host/opener/gio_url_opener.h"

#include <gio/gio.h>

#include <string>

namespace wrenfield::host {

// Starts the default handler for a URL that open() has already checked.
Result<void> GioUrlOpener::launch(std::string_view url) {
  const std::string text(url);
  GError* error = nullptr;
  bool launched;
  {
    std::lock_guard<std::mutex> hold(launching_);
    launched = g_app_info_launch_default_for_uri(text.c_str(), nullptr, &error);
  }
  if (launched) return {};
  // The message is copied before g_clear_error frees it; the fallback covers a failure that set no
  // error.
  std::string reason = error != nullptr ? error->message : "no application handles it";
  g_clear_error(&error);
  return fail("Could not open " + text + ": " + reason);
}

}  // namespace wrenfield::host
