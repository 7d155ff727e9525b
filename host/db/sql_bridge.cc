// host/db/sql_bridge.cc
//
// Every method is one locked body. Statements are prepared afresh on every
// call and finalized before the lock is released.
#include "host/db/sql_bridge.h"

#include <sqlite3.h>

#include <optional>

#include "host/db/row_json.h"
#include "host/db/sql_params.h"
#include "host/db/statement.h"

namespace wrenfield::host {
namespace {

constexpr char kPoisoned[] = "database lock poisoned";
constexpr char kNull[] = "null";

CommandResult nullOr(const Result<void>& done) {
  if (!done.ok()) return done.error();
  return std::string(kNull);
}

// Converts the parameters first, so an unsupported one is reported before
// anything about the SQL text.
Result<Statement> prepareBound(sqlite3* db, const std::string& sql, const Json& params) {
  Result<std::vector<SqlParam>> converted = toSqlParams(params);
  if (!converted.ok()) return converted.error();
  Result<Statement> statement = prepareSingle(db, sql);
  if (!statement.ok()) return statement.error();
  if (auto bound = bindParams(db, statement->get(), *converted); !bound.ok()) return bound.error();
  return statement;
}

enum class Keep { kAllRows, kFirstRow };

// Steps `stmt` to the end, converting every row. Answers the array of rows,
// or the first row alone (later rows are still converted, into a scratch
// buffer, so that they fail the call the same way).
CommandResult readRows(sqlite3* db, sqlite3_stmt* stmt, Keep keep) {
  std::string kept = keep == Keep::kAllRows ? "[" : "";
  std::string scratch;
  // Built at the first row: SQLite may re-prepare the statement on its first
  // step, and only then are its columns final.
  std::optional<RowJsonWriter> writer;
  std::size_t rows = 0;
  for (;;) {
    const int code = step(stmt);
    if (code == SQLITE_DONE) break;
    if (code != SQLITE_ROW) return fail(engineError(db, code));
    if (!writer) {
      Result<RowJsonWriter> created = RowJsonWriter::forStatement(stmt);
      if (!created.ok()) return created.error();
      writer.emplace(std::move(created).value());
    }
    std::string* out = &kept;
    if (keep == Keep::kFirstRow && rows > 0) {
      scratch.clear();
      out = &scratch;
    } else if (rows > 0) {
      kept += ',';
    }
    if (auto written = writer->appendRow(*out); !written.ok()) return written.error();
    ++rows;
  }
  if (keep == Keep::kAllRows) {
    kept += ']';
  } else if (rows == 0) {
    kept = kNull;
  }
  return kept;
}

}  // namespace

Result<std::shared_ptr<SqlBridge>> SqlBridge::open(const std::string& path) {
  Result<SqliteConnection> connection = SqliteConnection::open(path);
  if (!connection.ok()) return connection.error();
  return std::make_shared<SqlBridge>(std::move(connection).value());
}

SqlBridge::SqlBridge(SqliteConnection connection) : connection_(std::move(connection)) {}

template <typename Body>
CommandResult SqlBridge::locked(Body body) {
  std::lock_guard lock(mutex_);
  if (poisoned_) return fail(kPoisoned);
  try {
    return body(connection_.handle());
  } catch (...) {
    // The call stopped half way (a buffer mid-write, a statement mid-step):
    // refuse every later call rather than build on an unknown state.
    poisoned_ = true;
    return fail(kPoisoned);
  }
}

CommandResult SqlBridge::exec(const std::string& sql) {
  return locked([&](sqlite3* db) { return nullOr(runBatch(db, sql.c_str())); });
}

CommandResult SqlBridge::run(const std::string& sql, const Json& params) {
  return locked([&](sqlite3* db) -> CommandResult {
    Result<Statement> statement = prepareBound(db, sql, params);
    if (!statement.ok()) return statement.error();
    const int code = step(statement->get());
    if (code == SQLITE_ROW) return fail("Execute returned results - did you mean to call query?");
    if (code != SQLITE_DONE) return fail(engineError(db, code));
    return std::to_string(sqlite3_changes64(db));
  });
}

CommandResult SqlBridge::all(const std::string& sql, const Json& params) {
  return locked([&](sqlite3* db) -> CommandResult {
    Result<Statement> statement = prepareBound(db, sql, params);
    if (!statement.ok()) return statement.error();
    return readRows(db, statement->get(), Keep::kAllRows);
  });
}

CommandResult SqlBridge::first(const std::string& sql, const Json& params) {
  return locked([&](sqlite3* db) -> CommandResult {
    Result<Statement> statement = prepareBound(db, sql, params);
    if (!statement.ok()) return statement.error();
    return readRows(db, statement->get(), Keep::kFirstRow);
  });
}

CommandResult SqlBridge::begin() {
  return locked([](sqlite3* db) -> CommandResult {
    if (!sqlite3_get_autocommit(db)) {
      if (auto rolledBack = runBatch(db, "ROLLBACK"); !rolledBack.ok()) return rolledBack.error();
    }
    return nullOr(runBatch(db, "BEGIN"));
  });
}

CommandResult SqlBridge::commit() {
  return locked([](sqlite3* db) { return nullOr(runBatch(db, "COMMIT")); });
}

CommandResult SqlBridge::rollback() {
  return locked([](sqlite3* db) { return nullOr(runBatch(db, "ROLLBACK")); });
}

}  // namespace wrenfield::host
