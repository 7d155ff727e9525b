#include "host/main/app_commands.h"

#include "host/main/app_identity.h"

namespace wrenfield::host {

std::vector<Command> appCommands() {
  auto constant = [](std::string name, std::string_view value) {
    return Command{std::move(name), {}, RunOn::kCaller,
                   sync([text = Json(std::string(value)).dump()](const Json&) -> CommandResult { return text; })};
  };
  return {constant("app.name", kProductName), constant("app.version", kVersion),
          constant("app.identifier", kIdentifier)};
}

}  // namespace wrenfield::host
