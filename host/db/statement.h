// host/db/statement.h
//
// A prepared statement that finalizes itself, and the one way the SQL
// commands get one: exactly one statement per text, prepared afresh on every
// call (nothing is cached between calls).
// Not thread-safe: use under the connection's lock.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/result.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wrenfield::host {

struct FinalizeStatement {
  void operator()(sqlite3_stmt* stmt) const;
};
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Prepares the statement in `sql`. Fails with "Multiple statements provided"
// when anything but white space, comments and semicolons follows it, or with
// SQLite's message when it does not prepare. A text without any statement
// (blank, or only comments) gives a null Statement: no parameters, no rows.
Result<Statement> prepareSingle(sqlite3* db, std::string_view sql);

// sqlite3_step, with a null Statement done at once.
int step(sqlite3_stmt* stmt);

}  // namespace wrenfield::host
