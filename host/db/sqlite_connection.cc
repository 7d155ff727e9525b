// host/db/sqlite_connection.cc
#include "host/db/sqlite_connection.h"

#include <sqlite3.h>

namespace wrenfield::host {
namespace {

constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;

// Run as one batch right after opening; the journal mode persists in the
// file, the busy wait belongs to this connection.
constexpr char kSettings[] = "PRAGMA journal_mode = WAL; PRAGMA busy_timeout = 5000;";

}  // namespace

void SqliteConnection::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

Result<SqliteConnection> SqliteConnection::open(const std::string& path) {
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, kOpenFlags, nullptr);
  // SQLite hands out a handle even when opening fails (except when out of
  // memory); it carries the message and must be closed either way.
  SqliteConnection connection(raw);
  if (opened != SQLITE_OK) return fail(engineError(raw, opened));

  if (auto applied = runBatch(raw, kSettings); !applied.ok()) return applied.error();
  return connection;
}

std::string engineError(sqlite3* db, int code) {
  if (db != nullptr && sqlite3_errcode(db) != SQLITE_OK) return sqlite3_errmsg(db);
  return sqlite3_errstr(code);
}

Result<void> runBatch(sqlite3* db, const char* sql) {
  char* message = nullptr;
  const int code = sqlite3_exec(db, sql, nullptr, nullptr, &message);
  if (code == SQLITE_OK) return {};
  std::string text = message ? message : engineError(db, code);
  sqlite3_free(message);
  return fail(std::move(text));
}

}  // namespace wrenfield::host
