// host/shell/main_window.h
//
// The window "main": the only window, with the web view that shows the
// embedded UI. It owns the GTK window, the web view and its storage, and
// offers the page the window's facilities (queries, dragging, maximising,
// destroying, zoom, developer tools) as commands.
//
// Closing: the close request is held back and handed to the page, which
// flushes its pending saves and then destroys the window; a fallback timer
// destroys it if the page never answers. Destroying the window ends the
// event loop.
//
// Main thread only.
#pragma once

#include <filesystem>
#include <vector>

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include "host/bridge/command.h"
#include "host/bridge/command_bridge.h"
#include "host/shell/piece_stream.h"

namespace wrenfield::host {

struct WindowConfig {
  const char* title = "Wrenfield";
  int width = 1000;
  int height = 700;
  int minWidth = 640;
  int minHeight = 420;
};

class MainWindow {
 public:
  // Creates the window on the entry document and shows it. The web view
  // keeps its local storage under `storageFolder`; the page reads the change
  // log's rows at start from what `logWriter` writes.
  MainWindow(const WindowConfig& config, const std::filesystem::path& storageFolder, CommandBridge& bridge,
             BodyWriter logWriter);
  ~MainWindow();
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  // The window's commands, run on the main thread.
  std::vector<Command> commands();

  // How long a held-back close waits for the page before destroying anyway.
  static constexpr guint kCloseFallbackMs = 4000;

 private:
  static gboolean onDeleteEvent(GtkWidget*, GdkEvent*, gpointer self);
  static gboolean onFocusChange(GtkWidget*, GdkEventFocus* event, gpointer self);
  static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision*, WebKitPolicyDecisionType, gpointer);
  static void onCloseDispatched(bool handled, gpointer self);
  static gboolean onCloseFallback(gpointer self);
  void destroy();

  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  bool closeRequested_ = false;
  guint closeFallback_ = 0;
};

}  // namespace wrenfield::host
