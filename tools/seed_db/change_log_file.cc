/*
 * Creates a new SQLite file, runs the schema, stores the node id and then takes changes one row at
 * a time. create() returns with a transaction open; insert() adds to it through one prepared
 * statement, and commit() ends it, so the calls go in that order. Failures come back as a Result
 * holding the connection's message, and the owning pointers release the statement and the
 * database.
 */
#include "tools/seed_db/change_log_file.h"

#include <sqlite3.h>

#include <filesystem>

#include "engine/json/json_stringify.h"
#include "tools/seed_db/change_log_schema.h"

namespace wrenfield::seed {
namespace {

constexpr char kInsertChange[] = "INSERT INTO changes (hlc, entity, id, field, value_json) VALUES (?, ?, ?, ?, ?)";

// The message describes the latest failed call on this connection, so read it before calling
// SQLite on the connection again.
Error sqliteError(sqlite3* db) { return fail(sqlite3_errmsg(db)); }

Result<void> exec(sqlite3* db, const char* sql) {
  if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) return sqliteError(db);
  return {};
}

// SQLITE_STATIC makes SQLite keep the pointer and take no copy: the text must stay alive and
// unchanged until the statement has been stepped. Positions count from 1.
Result<void> bindText(sqlite3* db, sqlite3_stmt* stmt, int position, std::string_view text) {
  if (sqlite3_bind_text(stmt, position, text.data(), static_cast<int>(text.size()), SQLITE_STATIC) != SQLITE_OK) {
    return sqliteError(db);
  }
  return {};
}

}  // namespace

// SQLite refuses to close a connection that still has statements. insert_ is declared after db_
// and so is destroyed first.
void ChangeLogFile::Close::operator()(sqlite3* db) const { sqlite3_close(db); }
void ChangeLogFile::Finalize::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Result<ChangeLogFile> ChangeLogFile::create(const std::string& path, const std::string& nodeId) {
  std::error_code error;
  if (std::filesystem::exists(path, error)) return fail(path + " already exists");
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // Owned before the check, because a failed open usually still yields a handle that must be
  // closed. Without one, the message comes from the result code.
  std::unique_ptr<sqlite3, Close> db(raw);
  if (opened != SQLITE_OK) return fail(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened));

  // Nothing is in the file until the one commit, so it needs no journal
  // while it is being filled.
  for (const char* sql : {"PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF;", kChangeLogSchema, "BEGIN"}) {
    if (auto done = exec(db.get(), sql); !done.ok()) return done.error();
  }
  sqlite3_stmt* meta = nullptr;
  if (sqlite3_prepare_v2(db.get(), "INSERT INTO meta (key, value) VALUES ('nodeId', ?)", -1, &meta, nullptr) !=
      SQLITE_OK) {
    return sqliteError(db.get());
  }
  std::unique_ptr<sqlite3_stmt, Finalize> metaRow(meta);
  if (auto bound = bindText(db.get(), meta, 1, nodeId); !bound.ok()) return bound.error();
  if (sqlite3_step(meta) != SQLITE_DONE) return sqliteError(db.get());

  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db.get(), kInsertChange, -1, &insert, nullptr) != SQLITE_OK) return sqliteError(db.get());
  return ChangeLogFile(std::move(db), std::unique_ptr<sqlite3_stmt, Finalize>(insert));
}

Result<void> ChangeLogFile::insert(const store::Change& change) {
  sqlite3* db = db_.get();
  sqlite3_stmt* stmt = insert_.get();
  // The text is appended, so without this clear each row would also carry the values before it.
  valueJson_.clear();
  json::appendJsonText(valueJson_, change.value);
  for (auto [position, text] : {std::pair<int, std::string_view>{1, change.hlc},
                                {2, data::entityName(change.entity)},
                                {3, change.id},
                                {4, change.field},
                                {5, valueJson_}}) {
    if (auto bound = bindText(db, stmt, position, text); !bound.ok()) return bound.error();
  }
  const bool stored = sqlite3_step(stmt) == SQLITE_DONE;
  Result<void> outcome = stored ? Result<void>() : Result<void>(sqliteError(db));
  // A stepped statement must be reset before it can be bound again for the next row. The error is
  // read first, while it is still the latest one.
  sqlite3_reset(stmt);
  return outcome;
}

Result<void> ChangeLogFile::commit() {
  if (auto done = exec(db_.get(), "COMMIT"); !done.ok()) return done;
  // Switching to write-ahead logging has to wait for COMMIT, as SQLite cannot do it inside a
  // transaction.
  return exec(db_.get(), "PRAGMA journal_mode = WAL");
}

}  // namespace wrenfield::seed
