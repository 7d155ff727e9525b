// host/bridge/capability.cc
//
// The grant table of the main window. Window and web-view queries are
// read-only; the only window actions are dragging, maximising and destroying.
#include "host/bridge/capability.h"

#include <algorithm>

namespace wrenfield::host {
namespace {

// Decides whether the page may call a command by scanning a constant list of grants. The list has
// static storage, and the single capability object only views it, so nothing is copied and the
// view stays valid for the life of the program.
constexpr Grant kDesktopGrants[] = {
    {"own", "db_exec"},
    {"own", "db_run"},
    {"own", "db_all"},
    {"own", "db_first"},
    {"own", "db_begin"},
    {"own", "db_commit"},
    {"own", "db_rollback"},
    {"own", "get_token"},
    {"own", "set_token"},
    {"own", "clear_token"},

    {"window", "window.inner_size"},
    {"window", "window.outer_size"},
    {"window", "window.scale_factor"},
    {"window", "window.title"},
    {"window", "window.theme"},
    {"window", "window.is_maximized"},
    {"window", "window.is_focused"},
    {"window", "window.start_dragging"},
    {"window", "window.toggle_maximize"},
    {"window", "window.destroy"},

    {"webview", "webview.set_zoom"},
    {"webview", "webview.toggle_devtools"},

    {"app", "app.name"},
    {"app", "app.version"},
    {"app", "app.identifier"},

    {"notification", "notification.is_permission_granted"},
    {"notification", "notification.request_permission"},
    {"notification", "notification.notify"},

    {"opener", "opener.open_url"},

    {"http", "http.fetch"},
    {"http", "http.fetch_cancel"},
};

}  // namespace

// Matches the whole command name, case-sensitively; the facility plays no part. "window.title"
// finds its row, while "window" alone finds none. An empty grant list allows nothing.
bool Capability::allows(std::string_view command) const {
  return std::any_of(grants.begin(), grants.end(),
                     [&](const Grant& g) { return g.command == command; });
}

const Capability& desktopCapability() {
  // Built on the first call; C++ makes that initialisation thread-safe, and later calls return the
  // same object.
  static const Capability capability{"wrenfield-desktop", "Wrenfield desktop app", kDesktopGrants};
  return capability;
}

}  // namespace wrenfield::host
