// host/opener/opener_commands.cc
#include "host/opener/opener_commands.h"

#include <utility>

namespace wrenfield::host {

// Builds the single command that passes a page's link to UrlOpener::open(), where the scheme rule
// is applied before any launch. The handler takes over the shared_ptr and so keeps the opener
// alive; success is reported as JSON null.
std::vector<Command> openerCommands(std::shared_ptr<UrlOpener> opener) {
  std::vector<Command> commands;
  commands.push_back(Command{"opener.open_url", {{"url", ArgType::kString}}, RunOn::kWorker,
                             sync([opener = std::move(opener)](const Json& args) -> CommandResult {
                               Result<void> opened = opener->open(args["url"].get_ref<const std::string&>());
                               if (!opened.ok()) return opened.error();
                               return std::string("null");
                             })});
  return commands;
}

}  // namespace wrenfield::host
