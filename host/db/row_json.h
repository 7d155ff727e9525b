// host/db/row_json.h
//
// RowJsonWriter writes the rows of one statement as JSON object texts: one
// member per result column, keyed by the name SQLite reports (the alias
// where the statement gives one). Where several columns share a name, the
// member sits where the name first appears and holds the last such column's
// value, which is what JSON.parse makes of repeated keys. Values:
//   NULL → null; INTEGER → exact decimal; finite REAL → number;
//   TEXT → string (invalid UTF-8 becomes U+FFFD);
//   infinite or NaN REAL → "non-finite REAL value";
//   BLOB → "blob values are not supported".
// Column names are read once per statement, at its first row.
// Not thread-safe: use under the connection's lock, while the statement lives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/result.h"

struct sqlite3_stmt;

namespace wrenfield::host {

class RowJsonWriter {
 public:
  // Reads the column names of `stmt`. Fails with SQLite's description of
  // running out of memory.
  // REQUIRES: stmt has just stepped to its first row.
  static Result<RowJsonWriter> forStatement(sqlite3_stmt* stmt);

  // Appends the row `stmt` stands on. On failure `out` holds a partial row.
  // REQUIRES: the last step of the statement returned a row.
  Result<void> appendRow(std::string& out) const;

 private:
  struct Member {
    std::string prefix;  // "{" or "," and the quoted key with its colon
    int column;
  };
  RowJsonWriter(sqlite3_stmt* stmt, std::vector<Member> members) : stmt_(stmt), members_(std::move(members)) {}

  sqlite3_stmt* stmt_;
  std::vector<Member> members_;
};

}  // namespace wrenfield::host
