// host/shell/main_window.cc
//
// GTK window and WebKit view set-up, the held-back close, focus events,
// navigation limits and the window's commands.
//
// Navigation never leaves the app's origin: a link the page does not handle
// (or a dropped file) would otherwise replace the UI with foreign content
// that still holds the command bridge.
#include "host/shell/main_window.h"

#include <algorithm>
#include <string>
#include <utility>

#include "host/shell/app_scheme.h"
#include "host/shell/page_scripts.h"
#include "host/shell/webkit_transport.h"

namespace wrenfield::host {
namespace {

// Both ends are allowed. The refusal text of webview.set_zoom spells the same two numbers, so
// change them together.
constexpr double kMinZoom = 0.85;
constexpr double kMaxZoom = 1.25;

bool isAppUri(const char* uri) {
  return uri && std::string_view(uri).substr(0, kAppOrigin.size() + 1) == std::string(kAppOrigin) + "/";
}

std::string sizeJson(int width, int height) {
  return "{\"width\":" + std::to_string(width) + ",\"height\":" + std::to_string(height) + "}";
}

// Either sign is enough: the dark preference or a theme name ending in -dark, such as
// Adwaita-dark. g_object_get hands out a copy of the name, which must be freed after the
// comparison.
bool prefersDark() {
  GtkSettings* settings = gtk_settings_get_default();
  gboolean dark = FALSE;
  gchar* theme = nullptr;
  g_object_get(settings, "gtk-application-prefer-dark-theme", &dark, "gtk-theme-name", &theme, nullptr);
  const bool darkTheme = theme && std::string_view(theme).ends_with("-dark");
  g_free(theme);
  return dark || darkTheme;
}

// Context and content manager are built first because the view takes them at construction only.
// Scheme, start script and message handler are thus in place before the caller loads a page. The
// view comes back with a floating reference for a container to take.
WebKitWebView* createWebView(const std::filesystem::path& storageFolder, CommandBridge& bridge, BodyWriter logWriter) {
  const std::string data = (storageFolder / "data").string();
  const std::string cache = (storageFolder / "cache").string();
  WebKitWebsiteDataManager* storage = webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(storage);
  g_object_unref(storage);
  registerAppScheme(context, std::move(logWriter));

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  const std::string hooks(pageHooksScript());
  WebKitUserScript* script = webkit_user_script_new(hooks.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(content, script);
  webkit_user_script_unref(script);
  connectCommandBridge(content, bridge);

  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                            content, nullptr));
  g_object_unref(context);
  g_object_unref(content);

  WebKitSettings* settings = webkit_web_view_get_settings(view);
  // The page's console lines go to the process's standard error (despite the
  // setting's name): the only diagnostics the UI has.
  webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  // Without this, webview.toggle_devtools would have no inspector to show.
  webkit_settings_set_enable_developer_extras(settings, TRUE);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  webkit_settings_set_allow_file_access_from_file_urls(settings, FALSE);
  webkit_settings_set_allow_universal_access_from_file_urls(settings, FALSE);
  return view;
}

}  // namespace

MainWindow::MainWindow(const WindowConfig& config, const std::filesystem::path& storageFolder,
                       CommandBridge& bridge, BodyWriter logWriter) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window_), config.title);
  gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
  GdkGeometry hints{};
  hints.min_width = config.minWidth;
  hints.min_height = config.minHeight;
  gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);

  view_ = createWebView(storageFolder, bridge, std::move(logWriter));
  // The container takes over the view's floating reference, so the view goes with the window and
  // view_ is not unreferenced by hand.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));

  g_signal_connect(window_, "delete-event", G_CALLBACK(onDeleteEvent), this);
  g_signal_connect(window_, "focus-in-event", G_CALLBACK(onFocusChange), this);
  g_signal_connect(window_, "focus-out-event", G_CALLBACK(onFocusChange), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer) { gtk_main_quit(); }), nullptr);
  g_signal_connect(view_, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  // The UI draws its own menus; the native one would offer Reload and Back.
  g_signal_connect(view_, "context-menu", G_CALLBACK(+[](WebKitWebView*, WebKitContextMenu*, GdkEvent*,
                                                         WebKitHitTestResult*, gpointer) { return TRUE; }),
                   nullptr);

  // Loaded only after the signals are connected, so that the first navigation passes through
  // onDecidePolicy too.
  webkit_web_view_load_uri(view_, std::string(kEntryUrl).c_str());
  gtk_widget_show_all(window_);
  gtk_window_present(GTK_WINDOW(window_));
}

// After destroy() both members are already zero and nothing is left to do. Otherwise the timer
// must be removed, since its callback holds a plain pointer to this object.
MainWindow::~MainWindow() {
  if (closeFallback_) g_source_remove(closeFallback_);
  if (window_) gtk_widget_destroy(window_);
}

// TRUE keeps GTK from destroying the window itself. closeRequested_ is never reset, so a second
// close request starts neither another timer nor another event.
gboolean MainWindow::onDeleteEvent(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  if (self->closeRequested_) return TRUE;
  self->closeRequested_ = true;
  // Started whether or not the page has a handler, since a page that accepts the event may still
  // never ask for window.destroy.
  self->closeFallback_ = g_timeout_add(kCloseFallbackMs, onCloseFallback, self);
  dispatchToPage(self->view_, "close-requested", "null", onCloseDispatched, self);
  return TRUE;
}

void MainWindow::onCloseDispatched(bool handled, gpointer data) {
  // A page without a close handler (it failed to start, say) has nothing to
  // flush: close at once instead of waiting for the fallback.
  if (!handled) static_cast<MainWindow*>(data)->destroy();
}

gboolean MainWindow::onCloseFallback(gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  // G_SOURCE_REMOVE already drops this source; with the id cleared first, destroy() does not try
  // to remove it as well.
  self->closeFallback_ = 0;
  self->destroy();
  return G_SOURCE_REMOVE;
}

// Reached from the page's window.destroy, from an unhandled close event and from the fallback
// timer. Whichever comes first does the work; a later call finds window_ null and returns.
void MainWindow::destroy() {
  if (!window_) return;
  if (closeFallback_) g_source_remove(closeFallback_);
  closeFallback_ = 0;
  GtkWidget* window = window_;
  window_ = nullptr;
  view_ = nullptr;
  gtk_widget_destroy(window);
}

// Serves both focus signals and tells them apart by event->in. FALSE lets GTK go on with its own
// focus handling.
gboolean MainWindow::onFocusChange(GtkWidget*, GdkEventFocus* event, gpointer data) {
  auto* self = static_cast<MainWindow*>(data);
  dispatchToPage(self->view_, "focus-changed", event->in ? "{\"focused\":true}" : "{\"focused\":false}");
  return FALSE;
}

gboolean MainWindow::onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                    gpointer) {
  // Response decisions are left to WebKit's default. They are not navigation decisions, so the
  // cast below would not fit them.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  // A request for a new window is refused even for the app's own pages; only plain navigation gets
  // through.
  if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION && isAppUri(uri)) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

// The commands hold a plain pointer to this object, so it must outlive them. Whether the window is
// open is checked when a command runs, not when the list is built.
std::vector<Command> MainWindow::commands() {
  // The string from read becomes the JSON result unchanged, so a reader that returns text must add
  // the quotes and escapes itself, as window.title does with dump().
  auto query = [this](std::string name, std::function<std::string(GtkWindow*)> read) {
    return Command{std::move(name), {}, RunOn::kCaller, sync([this, read](const Json&) -> CommandResult {
                     if (!window_) return fail("The window is closed");
                     return read(GTK_WINDOW(window_));
                   })};
  };
  auto action = [this](std::string name, std::function<void(GtkWindow*)> act) {
    return Command{std::move(name), {}, RunOn::kCaller, sync([this, act](const Json&) -> CommandResult {
                     if (!window_) return fail("The window is closed");
                     act(GTK_WINDOW(window_));
                     return std::string("null");
                   })};
  };

  std::vector<Command> list;
  list.push_back(query("window.inner_size", [](GtkWindow* w) {
    int width = 0, height = 0;
    gtk_window_get_size(w, &width, &height);
    return sizeJson(width, height);
  }));
  list.push_back(query("window.outer_size", [](GtkWindow* w) {
    // There is no GDK window until the widget is realised; the zeroed frame then yields 0 by 0.
    GdkWindow* gdk = gtk_widget_get_window(GTK_WIDGET(w));
    GdkRectangle frame{};
    if (gdk) gdk_window_get_frame_extents(gdk, &frame);
    return sizeJson(frame.width, frame.height);
  }));
  list.push_back(query("window.scale_factor",
                       [](GtkWindow* w) { return std::to_string(gtk_widget_get_scale_factor(GTK_WIDGET(w))); }));
  list.push_back(query("window.title", [](GtkWindow* w) { return Json(gtk_window_get_title(w)).dump(); }));
  list.push_back(query("window.theme", [](GtkWindow*) { return std::string(prefersDark() ? "\"dark\"" : "\"light\""); }));
  list.push_back(query("window.is_maximized",
                       [](GtkWindow* w) { return std::string(gtk_window_is_maximized(w) ? "true" : "false"); }));
  list.push_back(query("window.is_focused",
                       [](GtkWindow* w) { return std::string(gtk_window_is_active(w) ? "true" : "false"); }));
  list.push_back(action("window.start_dragging", [](GtkWindow* w) {
    // A command carries no mouse event, so the pointer's current position and GDK_CURRENT_TIME
    // stand in for the event's own.
    GdkSeat* seat = gdk_display_get_default_seat(gtk_widget_get_display(GTK_WIDGET(w)));
    int x = 0, y = 0;
    gdk_device_get_position(gdk_seat_get_pointer(seat), nullptr, &x, &y);
    gtk_window_begin_move_drag(w, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
  }));
  list.push_back(action("window.toggle_maximize", [](GtkWindow* w) {
    gtk_window_is_maximized(w) ? gtk_window_unmaximize(w) : gtk_window_maximize(w);
  }));
  list.push_back(action("window.destroy", [this](GtkWindow*) {
    // After the reply has been handed back, not inside the page's call.
    g_idle_add(+[](gpointer self) {
      static_cast<MainWindow*>(self)->destroy();
      return G_SOURCE_REMOVE;
    }, this);
  }));
  list.push_back(Command{"webview.set_zoom", {{"factor", ArgType::kNumber}}, RunOn::kCaller,
                         sync([this](const Json& args) -> CommandResult {
                           const double factor = args["factor"].get<double>();
                           // Written as a negated range check so that NaN, which fails both
                           // comparisons, is refused too. 0.85 and 1.25 pass, 1.26 does not.
                           if (!(factor >= kMinZoom && factor <= kMaxZoom)) {
                             return fail("The zoom factor must be between 0.85 and 1.25");
                           }
                           if (!view_) return fail("The window is closed");
                           webkit_web_view_set_zoom_level(view_, factor);
                           return std::string("null");
                         })});
  // view_ needs no check of its own: destroy() clears it together with window_, which action() has
  // just tested.
  list.push_back(action("webview.toggle_devtools", [this](GtkWindow*) {
    WebKitWebInspector* inspector = webkit_web_view_get_inspector(view_);
    // An inspector in its own window is not attached but has a web view, so either sign means it
    // is open.
    webkit_web_inspector_is_attached(inspector) || webkit_web_inspector_get_web_view(inspector)
        ? webkit_web_inspector_close(inspector)
        : webkit_web_inspector_show(inspector);
  }));
  return list;
}

}  // namespace wrenfield::host
