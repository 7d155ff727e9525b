// host/db/sql_commands.cc
#include "host/db/sql_commands.h"

#include <string>

namespace wrenfield::host {
namespace {

// Returns a reference into args, so the SQL text is not copied and must not be used after args is
// gone. A missing key or a value that is not a string would throw here.
const std::string& sqlOf(const Json& args) { return args.at("sql").get_ref<const std::string&>(); }
const Json& paramsOf(const Json& args) { return args.at("params"); }

}  // namespace

std::vector<Command> sqlCommands(std::shared_ptr<SqlBridge> bridge) {
  // The names and types must match what sqlOf and paramsOf read, because the check made from these
  // specs is what those helpers rely on.
  const std::vector<ArgSpec> sqlOnly = {{"sql", ArgType::kString}};
  const std::vector<ArgSpec> sqlAndParams = {{"sql", ArgType::kString}, {"params", ArgType::kArray}};
  // Each lambda holds its own copy of the shared_ptr, which keeps the bridge alive after this
  // function returns.
  return {
      {"db_exec", sqlOnly, RunOn::kWorker, sync([bridge](const Json& a) { return bridge->exec(sqlOf(a)); })},
      {"db_run", sqlAndParams, RunOn::kWorker,
       sync([bridge](const Json& a) { return bridge->run(sqlOf(a), paramsOf(a)); })},
      {"db_all", sqlAndParams, RunOn::kWorker,
       sync([bridge](const Json& a) { return bridge->all(sqlOf(a), paramsOf(a)); })},
      {"db_first", sqlAndParams, RunOn::kWorker,
       sync([bridge](const Json& a) { return bridge->first(sqlOf(a), paramsOf(a)); })},
      {"db_begin", {}, RunOn::kWorker, sync([bridge](const Json&) { return bridge->begin(); })},
      {"db_commit", {}, RunOn::kWorker, sync([bridge](const Json&) { return bridge->commit(); })},
      {"db_rollback", {}, RunOn::kWorker, sync([bridge](const Json&) { return bridge->rollback(); })},
  };
}

}  // namespace wrenfield::host
