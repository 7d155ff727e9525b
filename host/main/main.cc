// host/main/main.cc
//
// Start-up of the desktop app. No command-line arguments or environment
// variables of its own are read.
//
//   build:  the command bridge with the capability and every facility
//           (HTTP fetch, notifications, URL opener), the credential store
//   setup:  the data folder, wrenfield.db, the SQL commands, the window
//   run:    the GTK event loop until the window is destroyed
//
// There is no partial mode: a failure while building or setting up ends the
// process with its message on standard error, before any command is served
// (the page can only reach the bridge once the event loop runs).
#include <gtk/gtk.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "host/bridge/capability.h"
#include "host/bridge/command_bridge.h"
#include "host/db/log_rows.h"
#include "host/db/sql_bridge.h"
#include "host/db/sql_commands.h"
#include "host/main/app_identity.h"
#include "host/main/data_folder.h"
#include "host/main/facilities.h"
#include "host/shell/main_window.h"

namespace {

using namespace wrenfield;
using namespace wrenfield::host;

[[noreturn]] void fatal(const char* stage, const std::string& error) {
  std::fprintf(stderr, "%s: %s\n", stage, error.c_str());
  std::exit(1);
}

}  // namespace

int main() {
  if (!gtk_init_check(nullptr, nullptr)) fatal("error while building Wrenfield", "cannot open the display");

  CommandBridge bridge(desktopCapability(), kBridgeWorkerThreads);
  addFacilities(bridge);

  const char* kSetupFailed = "failed to set up Wrenfield";
  const std::filesystem::path folder = dataFolderPath();
  if (Result<void> made = createDataFolder(folder); !made.ok()) fatal(kSetupFailed, made.message());
  auto database = SqlBridge::open(folder / kDatabaseFileName);
  if (!database.ok()) fatal(kSetupFailed, database.message());
  bridge.add(sqlCommands(database.value()));

  std::shared_ptr<SqlBridge> rows = database.value();
  // A failed read leaves the body cut short; the page then reads the rows
  // over the bridge, whose answer carries the error.
  MainWindow window(WindowConfig{}, folder / "webview", bridge,
                    [rows](const PieceEmitter& emit) { static_cast<void>(writeLogRows(*rows, emit)); });
  bridge.add(window.commands());
  gtk_main();
  return 0;
}
