// host/notify/notify_commands.cc
#include "host/notify/notify_commands.h"

namespace wrenfield::host {

// Wraps one Notifier as three bridge commands whose handlers run on workers. Every lambda holds
// its own copy of the shared_ptr, so the notifier lives as long as any of the commands. Results
// travel as JSON text, which is why a bool comes back as true and a string keeps its quotes.
std::vector<Command> notifyCommands(std::shared_ptr<Notifier> notifier) {
  std::vector<Command> commands;
  commands.push_back(Command{"notification.is_permission_granted", {}, RunOn::kWorker,
                             sync([notifier](const Json&) -> CommandResult {
                               return Json(notifier->isPermissionGranted()).dump();
                             })});
  commands.push_back(Command{"notification.request_permission", {}, RunOn::kWorker,
                             sync([notifier](const Json&) -> CommandResult {
                               return Json(notifier->requestPermission()).dump();
                             })});
  commands.push_back(Command{"notification.notify",
                             {{"title", ArgType::kString}, {"body", ArgType::kString}},
                             RunOn::kWorker,
                             sync([notifier](const Json& args) -> CommandResult {
                               // get_ref needs a value that is present and a string, so both
                               // lookups rely on the argument list above being enforced before the
                               // handler runs.
                               Result<void> shown = notifier->show(args["title"].get_ref<const std::string&>(),
                                                                   args["body"].get_ref<const std::string&>());
                               if (!shown.ok()) return shown.error();
                               return std::string("null");
                             })});
  return commands;
}

}  // namespace wrenfield::host
