// host/db/sql_commands.h
//
// The seven SQL commands the page may call, as the command bridge registers
// them: db_exec {sql}, db_run / db_all / db_first {sql, params}, db_begin,
// db_commit, db_rollback. Each body runs on a worker and calls the matching
// SqlBridge method; the bridge has checked that `sql` is a string and
// `params` an array before it runs.
#pragma once

#include <memory>
#include <vector>

#include "host/bridge/command.h"
#include "host/db/sql_bridge.h"

namespace wrenfield::host {

// The commands share `bridge`, which lives as long as any of them.
std::vector<Command> sqlCommands(std::shared_ptr<SqlBridge> bridge);

}  // namespace wrenfield::host
