// host/db/sqlite_connection.h
//
// SqliteConnection owns one open handle on the Wrenfield database and closes
// it when destroyed. open() applies the settings the database always runs
// with: read-write, created if absent, URI file names allowed, write-ahead
// log, and a 5000 ms wait on another connection's lock before failing as
// busy.
//
// The handle is opened without SQLite's own per-connection mutex: the owner
// serialises every use (SqlBridge keeps it behind its lock). Move-only; not
// thread-safe.
#pragma once

#include <memory>
#include <string>

#include "engine/base/result.h"

struct sqlite3;

namespace wrenfield::host {

class SqliteConnection {
 public:
  // Opens (creating if absent) the database at `path`, a file name or a
  // "file:" URI. On failure the error is SQLite's own message, e.g. "unable
  // to open database file" or "file is not a database".
  static Result<SqliteConnection> open(const std::string& path);

  sqlite3* handle() const { return db_.get(); }

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  explicit SqliteConnection(sqlite3* db) : db_(db) {}

  std::unique_ptr<sqlite3, Close> db_;
};

// SQLite's message for the call on `db` that just returned `code`, or the
// description of `code` where SQLite has no message of its own.
std::string engineError(sqlite3* db, int code);

// Runs every statement of `sql` in order, discarding rows, and stops at the
// first failure (statements before it stay applied). The text ends at its
// first NUL. The error is SQLite's message for that failure.
Result<void> runBatch(sqlite3* db, const char* sql);

}  // namespace wrenfield::host
