// host/main/app_commands.h
//
// Application metadata for the page: name, version and identifier.
#pragma once

#include <vector>

#include "host/bridge/command.h"

namespace wrenfield::host {

std::vector<Command> appCommands();

}  // namespace wrenfield::host
