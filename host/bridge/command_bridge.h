// host/bridge/command_bridge.h
//
// The one entry point through which the page reaches the host. A call names
// a command and passes one JSON object of named arguments. Before any body
// runs, the bridge
//   1. refuses names the capability does not grant,
//   2. refuses granted names no facility registered here (the devhost has no
//      window, for example),
//   3. refuses a missing or mistyped argument,
// each with an error string for the page. Then the body runs on a worker
// (blocking work) or on the caller's thread, and answers exactly once.
//
// Shared by the app's WebKit transport and the devhost's HTTP transport, so
// both apply the same checks. Thread-safe once all commands are added.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/bridge/capability.h"
#include "host/bridge/command.h"
#include "host/bridge/worker_pool.h"

namespace wrenfield::host {

class CommandBridge {
 public:
  CommandBridge(const Capability& capability, unsigned workerThreads);

  // REQUIRES: called before the first invoke; names are unique.
  void add(Command command);
  void add(std::vector<Command> commands);

  // A message is the text {"cmd": <name>, "args": {...}}, as both transports
  // carry it. `reply` gets the result's JSON text or the error string.
  void invokeMessage(std::string_view messageText, Reply reply);
  void invoke(std::string_view name, const Json& args, Reply reply);

 private:
  const Capability& capability_;
  std::unordered_map<std::string, std::shared_ptr<const Command>> commands_;
  WorkerPool workers_;
};

// The text of an argument check's refusal; empty when the arguments fit.
std::string checkArguments(const Command& command, const Json& args);

}  // namespace wrenfield::host
