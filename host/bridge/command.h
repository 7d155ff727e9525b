// host/bridge/command.h
//
// What every host command looks like to the command bridge: a name, the
// named arguments it takes with their JSON types, and a body that answers
// exactly once through a Reply. The bridge checks the capability and the
// arguments before a body runs, so a body may rely on every required
// argument being present with its declared type.
//
// Answers are JSON text (the command's result) or one error string; the
// transports (the WebKit message handler in the app, HTTP in the devhost)
// pass both on unchanged.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/result.h"

namespace wrenfield::host {

using Json = nlohmann::ordered_json;

// JSON text of the result on success; the caller-visible error string otherwise.
using CommandResult = Result<std::string>;

// Called exactly once, from any thread.
using Reply = std::function<void(CommandResult)>;

enum class ArgType { kString, kNumber, kBoolean, kArray, kObject, kStringOrNull, kAny };

struct ArgSpec {
  std::string_view name;
  ArgType type;
  bool required = true;
};

// Where the bridge runs a body. Blocking work (SQL, the keyring, HTTP) goes
// to a worker so the window's event loop never waits on it.
enum class RunOn { kWorker, kCaller };

struct Command {
  std::string name;
  std::vector<ArgSpec> args;
  RunOn runOn = RunOn::kWorker;
  std::function<void(const Json& args, Reply reply)> body;
};

// Wraps a synchronous body.
inline std::function<void(const Json&, Reply)> sync(std::function<CommandResult(const Json&)> fn) {
  return [fn = std::move(fn)](const Json& args, Reply reply) { reply(fn(args)); };
}

}  // namespace wrenfield::host
