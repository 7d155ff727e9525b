// host/bridge/command_bridge.cc
//
// Dispatch and argument checks. Bodies may assume their declared arguments;
// a library exception escaping a body (there should be none) is turned into
// an error string here instead of ending the process.
#include "host/bridge/command_bridge.h"

#include <atomic>
#include <cassert>
#include <exception>

namespace wrenfield::host {
namespace {

// Takes a command from message text to a running body. The text is parsed, then the name is
// checked against the capability and looked up among the registered commands, then the arguments
// are checked; the first failure replies with an error and ends the call. A body that passes runs
// on a worker or on the calling thread, behind a guard that lets one reply through.
std::string_view typeName(ArgType type) {
  switch (type) {
    case ArgType::kString: return "a string";
    case ArgType::kNumber: return "a number";
    case ArgType::kBoolean: return "true or false";
    case ArgType::kArray: return "an array";
    case ArgType::kObject: return "an object";
    case ArgType::kStringOrNull: return "a string or null";
    case ArgType::kAny: return "a JSON value";
  }
  return "a JSON value";
}

bool hasType(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::kString: return value.is_string();
    case ArgType::kNumber: return value.is_number();
    case ArgType::kBoolean: return value.is_boolean();
    case ArgType::kArray: return value.is_array();
    case ArgType::kObject: return value.is_object();
    case ArgType::kStringOrNull: return value.is_string() || value.is_null();
    case ArgType::kAny: return true;
  }
  return false;
}

// Guards the promise that a reply is sent once, whatever a body does.
Reply once(Reply reply) {
  // Copies of the returned function share this flag. exchange returns the old value, so of two
  // replies racing on different threads only one sees false and is sent.
  auto sent = std::make_shared<std::atomic<bool>>(false);
  return [reply = std::move(reply), sent](CommandResult result) {
    if (!sent->exchange(true)) reply(std::move(result));
  };
}

void runBody(const Command& command, const Json& args, const Reply& reply) {
  try {
    command.body(args, reply);
  } catch (const std::exception&) {
    // If the body had already replied before throwing, the guard drops this error.
    reply(fail("Internal error in " + command.name));
  }
}

}  // namespace

// Returns the first problem in declared order, or an empty string when the arguments pass.
// Undeclared names are ignored. An optional argument may be absent, but if present it must have
// its type: null for an optional kString is refused.
std::string checkArguments(const Command& command, const Json& args) {
  for (const ArgSpec& spec : command.args) {
    auto it = args.find(std::string(spec.name));
    if (it == args.end()) {
      if (spec.required) return "Missing argument \"" + std::string(spec.name) + "\" for " + command.name;
      continue;
    }
    if (!hasType(*it, spec.type)) {
      return "Argument \"" + std::string(spec.name) + "\" of " + command.name + " must be " +
             std::string(typeName(spec.type));
    }
  }
  return {};
}

CommandBridge::CommandBridge(const Capability& capability, unsigned workerThreads)
    : capability_(capability), workers_(workerThreads) {}

void CommandBridge::add(Command command) {
  // Copied first because the next statement moves the command, name included.
  auto name = command.name;
  [[maybe_unused]] bool inserted =
      commands_.emplace(std::move(name), std::make_shared<const Command>(std::move(command))).second;
  // emplace keeps the first command of a name; a duplicate trips this where asserts are enabled.
  assert(inserted);
}

void CommandBridge::add(std::vector<Command> commands) {
  for (auto& c : commands) add(std::move(c));
}

void CommandBridge::invokeMessage(std::string_view messageText, Reply reply) {
  Json message = Json::parse(messageText, nullptr, /*allow_exceptions=*/false);
  if (message.is_discarded() || !message.is_object()) {
    reply(fail("Malformed command message"));
    return;
  }
  auto cmd = message.find("cmd");
  if (cmd == message.end() || !cmd->is_string()) {
    reply(fail("Malformed command message: no command name"));
    return;
  }
  auto args = message.find("args");
  // A message without "args" counts as having an empty object, whereas an explicit null is refused
  // by invoke.
  static const Json kNoArgs = Json::object();
  invoke(cmd->get_ref<const std::string&>(), args == message.end() ? kNoArgs : *args, std::move(reply));
}

void CommandBridge::invoke(std::string_view name, const Json& args, Reply reply) {
  // Comes before the lookup, so a name that is not granted gets the same answer whether or not it
  // is registered.
  if (!capability_.allows(name)) {
    reply(fail("Command \"" + std::string(name) + "\" is not allowed"));
    return;
  }
  auto found = commands_.find(std::string(name));
  if (found == commands_.end()) {
    reply(fail("Command \"" + std::string(name) + "\" is not available here"));
    return;
  }
  std::shared_ptr<const Command> command = found->second;
  if (!args.is_object()) {
    reply(fail("Arguments of " + command->name + " must be a JSON object"));
    return;
  }
  if (std::string refusal = checkArguments(*command, args); !refusal.empty()) {
    reply(fail(std::move(refusal)));
    return;
  }
  Reply guarded = once(std::move(reply));
  if (command->runOn == RunOn::kCaller) {
    runBody(*command, args, guarded);
    return;
  }
  // The lambda copies the arguments, since invokeMessage's parsed message may be gone before a
  // worker runs the body.
  workers_.post([command, args, guarded] { runBody(*command, args, guarded); });
}

}  // namespace wrenfield::host
