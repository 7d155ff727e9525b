// tools/seed_db/change_log_file.h
//
// Writes a new wrenfield.db: the change log's schema exactly as the app
// creates it, one row per change in the order given (so rowid order is the
// order the store made them), and the "nodeId" meta row. Everything goes
// into one transaction through one prepared statement; commit() makes the
// file whole, and the file is left in write-ahead-log mode as the app
// keeps it. Until commit() nothing is in the file. Move-only; not
// thread-safe.
#pragma once

#include <memory>
#include <string>

#include "engine/base/result.h"
#include "engine/data/store/operation.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wrenfield::seed {

class ChangeLogFile {
 public:
  // Creates the database at `path`; fails when a file is already there, or
  // with SQLite's message.
  static Result<ChangeLogFile> create(const std::string& path, const std::string& nodeId);

  Result<void> insert(const store::Change& change);
  Result<void> commit();

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  struct Finalize {
    void operator()(sqlite3_stmt* stmt) const;
  };
  ChangeLogFile(std::unique_ptr<sqlite3, Close> db, std::unique_ptr<sqlite3_stmt, Finalize> insert)
      : db_(std::move(db)), insert_(std::move(insert)) {}

  std::unique_ptr<sqlite3, Close> db_;
  std::unique_ptr<sqlite3_stmt, Finalize> insert_;
  std::string valueJson_;  // reused for every row
};

}  // namespace wrenfield::seed
