// host/db/sql_bridge.h
//
// SqlBridge runs the page's SQL on the one database connection and answers
// each call with JSON text, or with one error string the page relies on word
// for word (SQLite's own message where SQLite reports the failure).
//
// Ownership and threads: one SqlBridge per process owns the connection for
// the life of the process (there is no closing or reopening). Every method is
// thread-safe: calls meet at one lock and run one after another, each
// holding it for its whole duration, rows included. A transaction belongs to
// the connection, not to a caller: after begin() every call is part of it
// until commit() or rollback().
//
// If a call fails fatally while holding the lock (an exception such as
// running out of memory escapes it), the lock counts as poisoned: that call
// and every later one answer "database lock poisoned".
//
// Nothing here logs SQL text or parameters.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/bridge/command.h"
#include "host/db/sqlite_connection.h"

namespace wrenfield::host {

// Takes the next piece of a text being written; false when its reader has
// gone and writing should stop.
using PieceSink = std::function<bool(std::string_view piece)>;

class SqlBridge {
 public:
  // Opens the database at `path` as SqliteConnection::open does; the error
  // is SQLite's message.
  static Result<std::shared_ptr<SqlBridge>> open(const std::string& path);

  explicit SqlBridge(SqliteConnection connection);

  // Runs every statement of `sql` in order as one batch; rows are discarded.
  // Stops at the first failing statement: those before it stay applied.
  // Answers "null".
  CommandResult exec(const std::string& sql);

  // The calls below take exactly one statement ("Multiple statements
  // provided" otherwise) and bind `params` by position; see sql_params.h for
  // the conversions and their errors.
  // REQUIRES: params.is_array().

  // Steps the statement to completion. Answers SQLite's count of rows
  // changed by the most recent INSERT, UPDATE or DELETE on the connection;
  // fails with "Execute returned results - did you mean to call query?" when
  // the statement yields a row.
  CommandResult run(const std::string& sql, const Json& params);
  // Answers a JSON array of row objects (see row_json.h), possibly empty. A
  // value that cannot be converted fails the whole call.
  CommandResult all(const std::string& sql, const Json& params);
  // The same text as all(), handed to `emit` in pieces as it is written,
  // for answers too large to hold twice (the whole change log at load):
  // each piece ends after a whole row once it has grown past `pieceBytes`,
  // and the last one ends the array. Holds the lock until the last piece
  // is taken. Answers "null" once the last piece was taken; otherwise the
  // error all() would answer, or "the reader of the rows went away" when
  // `emit` answered false, and then the pieces so far are not a whole text.
  CommandResult allInPieces(const std::string& sql, const Json& params, const PieceSink& emit,
                            std::size_t pieceBytes);
  // Reads and converts the whole result as all() does, then answers its
  // first row object, or "null" when there is none.
  CommandResult first(const std::string& sql, const Json& params);

  // Starts a deferred transaction. One left open is rolled back first.
  CommandResult begin();
  // Answer "null", or SQLite's message (e.g. "cannot commit - no
  // transaction is active").
  CommandResult commit();
  CommandResult rollback();

 private:
  template <typename Body>
  CommandResult locked(Body body);

  std::mutex mutex_;
  bool poisoned_ = false;  // guarded by mutex_
  SqliteConnection connection_;  // used only under mutex_
};

}  // namespace wrenfield::host
