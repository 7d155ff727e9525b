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
constexpr char kReaderGone[] = "the reader of the rows went away";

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

// Steps `stmt` to the end, calling `onRow(writer, index)` on each row to
// append it. The writer is built at the first row: SQLite may re-prepare
// the statement on its first step, and only then are its columns final.
template <typename OnRow>
Result<void> eachRow(sqlite3* db, sqlite3_stmt* stmt, OnRow onRow) {
  std::optional<RowJsonWriter> writer;
  for (std::size_t index = 0;; ++index) {
    const int code = step(stmt);
    if (code == SQLITE_DONE) return {};
    if (code != SQLITE_ROW) return fail(engineError(db, code));
    if (!writer) {
      Result<RowJsonWriter> created = RowJsonWriter::forStatement(stmt);
      if (!created.ok()) return created.error();
      writer.emplace(std::move(created).value());
    }
    if (Result<void> written = onRow(*writer, index); !written.ok()) return written;
  }
}

// The array of every row, written into `out` and handed to `emit` in pieces
// that end after a whole row, each once `out` has grown past `pieceBytes`;
// the last piece ends the array. Without `emit`, `out` keeps the whole text.
Result<void> writeRowArray(sqlite3* db, sqlite3_stmt* stmt, std::string& out, const PieceSink* emit,
                           std::size_t pieceBytes) {
  out += '[';
  Result<void> rows = eachRow(db, stmt, [&](const RowJsonWriter& writer, std::size_t index) -> Result<void> {
    if (index > 0) out += ',';
    if (Result<void> written = writer.appendRow(out); !written.ok()) return written;
    if (emit && out.size() >= pieceBytes) {
      if (!(*emit)(out)) return fail(kReaderGone);
      out.clear();
    }
    return {};
  });
  if (!rows.ok()) return rows;
  out += ']';
  if (emit && !(*emit)(out)) return fail(kReaderGone);
  return {};
}

// The first row alone, or "null" when there is none. Later rows are still
// converted, into a scratch buffer, so that they fail the call the same way.
CommandResult readFirstRow(sqlite3* db, sqlite3_stmt* stmt) {
  std::string kept = kNull;
  std::string scratch;
  Result<void> rows = eachRow(db, stmt, [&](const RowJsonWriter& writer, std::size_t index) {
    std::string* out = &scratch;
    if (index == 0) {
      kept.clear();
      out = &kept;
    }
    scratch.clear();
    return writer.appendRow(*out);
  });
  if (!rows.ok()) return rows.error();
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
    std::string rows;
    if (Result<void> written = writeRowArray(db, statement->get(), rows, nullptr, 0); !written.ok()) {
      return written.error();
    }
    return rows;
  });
}

CommandResult SqlBridge::allInPieces(const std::string& sql, const Json& params, const PieceSink& emit,
                                     std::size_t pieceBytes) {
  return locked([&](sqlite3* db) -> CommandResult {
    Result<Statement> statement = prepareBound(db, sql, params);
    if (!statement.ok()) return statement.error();
    std::string piece;
    piece.reserve(pieceBytes + pieceBytes / 4);
    if (Result<void> written = writeRowArray(db, statement->get(), piece, &emit, pieceBytes); !written.ok()) {
      return written.error();
    }
    return std::string(kNull);
  });
}

CommandResult SqlBridge::first(const std::string& sql, const Json& params) {
  return locked([&](sqlite3* db) -> CommandResult {
    Result<Statement> statement = prepareBound(db, sql, params);
    if (!statement.ok()) return statement.error();
    return readFirstRow(db, statement->get());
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
