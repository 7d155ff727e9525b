// host/db/statement.cc
#include "host/db/statement.h"

#include <sqlite3.h>

#include <climits>

#include "host/db/sqlite_connection.h"

namespace wrenfield::host {
namespace {

bool isSqlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

// True when `rest` holds no further statement: only white space, empty
// statements, "--" line comments and "/* */" comments (an unclosed one runs
// to the end of the text, as SQLite reads it). Anything else, a NUL byte
// included, counts as a second statement.
bool onlyBlankAfter(std::string_view rest) {
  std::size_t i = 0;
  while (i < rest.size()) {
    if (rest[i] == ';' || isSqlSpace(rest[i])) {
      ++i;
    } else if (rest.substr(i, 2) == "--") {
      const std::size_t lineEnd = rest.find('\n', i);
      if (lineEnd == std::string_view::npos) return true;
      i = lineEnd + 1;
    } else if (rest.substr(i, 2) == "/*") {
      const std::size_t commentEnd = rest.find("*/", i + 2);
      if (commentEnd == std::string_view::npos) return true;
      i = commentEnd + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

void FinalizeStatement::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

Result<Statement> prepareSingle(sqlite3* db, std::string_view sql) {
  if (sql.size() > INT_MAX) return fail(sqlite3_errstr(SQLITE_TOOBIG));
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  const int code = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &raw, &tail);
  Statement statement(raw);
  if (code != SQLITE_OK) return fail(engineError(db, code));
  if (!onlyBlankAfter(sql.substr(static_cast<std::size_t>(tail - sql.data())))) {
    return fail("Multiple statements provided");
  }
  return statement;
}

int step(sqlite3_stmt* stmt) { return stmt == nullptr ? SQLITE_DONE : sqlite3_step(stmt); }

}  // namespace wrenfield::host
