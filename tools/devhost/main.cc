// tools/devhost/main.cc
//
// wrenfield-devhost: the embedded UI and the app's command bridge over HTTP
// on 127.0.0.1, so the real UI runs in any browser for development and for
// end-to-end tests. The same capability and argument checks as the app; the
// window's own commands do not exist here. A development and test tool,
// never installed with the app.
//
//   wrenfield-devhost [--port N] [--data-dir DIR]
//
// Port 0 (the default) picks a free port. Without --data-dir a fresh
// temporary folder holds wrenfield.db. The first line on stdout is the one
// URL to open; it carries the key that every bridge call must present.
#include <signal.h>
#include <stdlib.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "host/bridge/capability.h"
#include "host/bridge/command_bridge.h"
#include "host/db/sql_bridge.h"
#include "host/db/sql_commands.h"
#include "host/main/app_identity.h"
#include "host/main/facilities.h"
#include "tools/devhost/devhost_gate.h"
#include "tools/devhost/devhost_routes.h"
#include "tools/http_server/http_server.h"

namespace {

using namespace wrenfield;

struct Options {
  uint16_t port = 0;
  std::filesystem::path dataDir;
};

[[noreturn]] void die(const std::string& message) {
  std::fprintf(stderr, "wrenfield-devhost: %s\n", message.c_str());
  std::exit(1);
}

Options parseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if ((arg == "--port" || arg == "--data-dir") && i + 1 < argc) {
      std::string value = argv[++i];
      if (arg == "--data-dir") {
        options.dataDir = value;
        continue;
      }
      char* end = nullptr;
      long port = std::strtol(value.c_str(), &end, 10);
      if (*end || port < 0 || port > 65535) die("--port needs a number from 0 to 65535");
      options.port = static_cast<uint16_t>(port);
    } else {
      die("usage: wrenfield-devhost [--port N] [--data-dir DIR]");
    }
  }
  return options;
}

std::filesystem::path freshDataDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wrenfield-devhost-XXXXXX").string();
  if (!mkdtemp(pattern.data())) die("could not create a temporary data folder");
  return pattern;
}

}  // namespace

int main(int argc, char** argv) {
  Options options = parseOptions(argc, argv);
  if (options.dataDir.empty()) options.dataDir = freshDataDir();

  // Signals are taken by sigwait below; block them before any thread starts.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  std::error_code error;
  std::filesystem::create_directories(options.dataDir, error);
  auto database = host::SqlBridge::open(options.dataDir / host::kDatabaseFileName);
  if (!database.ok()) die("could not open the database: " + database.message());

  host::CommandBridge bridge(host::desktopCapability(), host::kBridgeWorkerThreads);
  host::addFacilities(bridge);
  bridge.add(host::sqlCommands(database.value()));

  std::atomic<const devhost::DevhostGate*> gate = nullptr;
  auto server = http_server::Server::start(options.port, [&](const http_server::Request& request) {
    const devhost::DevhostGate* ready = gate.load();
    if (!ready) return http_server::Response{503, {}, "Starting"};
    return devhost::route(*ready, bridge, *database.value(), request);
  });
  if (!server.ok()) die(server.message());
  devhost::DevhostGate openGate(server.value()->port(), devhost::DevhostGate::newKey());
  gate = &openGate;

  std::cout << openGate.entryUrl() << std::endl;
  std::cerr << "wrenfield-devhost: data in " << options.dataDir.string() << "; Ctrl-C stops." << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
  server.value()->stop();
  return 0;
}
