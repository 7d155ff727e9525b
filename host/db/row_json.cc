// host/db/row_json.cc
#include "host/db/row_json.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "host/db/json_text.h"

namespace wrenfield::host {
namespace {

// `name` views memory owned by the statement, so it must not outlive forStatement; the member
// prefixes built there copy the text.
struct NamedColumn {
  std::string_view name;
  int column;
};

Result<void> appendValue(std::string& out, sqlite3_stmt* stmt, int column) {
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_NULL:
      out += "null";
      return {};
    case SQLITE_INTEGER:
      appendJsonInteger(out, sqlite3_column_int64(stmt, column));
      return {};
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(stmt, column);
      if (!std::isfinite(value)) return fail("non-finite REAL value");
      appendJsonReal(out, value);
      return {};
    }
    case SQLITE_TEXT: {
      // The text is fetched before its byte count, so the count belongs to the UTF-8 form just
      // returned. Taking the length from SQLite rather than from a terminator keeps text with
      // embedded NULs whole.
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
      // The column type is already known to be TEXT, so a null pointer here means an allocation
      // failed, not an SQL NULL.
      if (text == nullptr) return fail(sqlite3_errstr(SQLITE_NOMEM));
      appendJsonString(out, std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column))));
      return {};
    }
    default:
      return fail("blob values are not supported");
  }
}

}  // namespace

Result<RowJsonWriter> RowJsonWriter::forStatement(sqlite3_stmt* stmt) {
  const int count = sqlite3_column_count(stmt);
  std::vector<NamedColumn> named;
  named.reserve(static_cast<std::size_t>(count));
  for (int column = 0; column < count; ++column) {
    const char* name = sqlite3_column_name(stmt, column);
    if (name == nullptr) return fail(sqlite3_errstr(SQLITE_NOMEM));
    auto same = std::find_if(named.begin(), named.end(), [&](const NamedColumn& n) { return n.name == name; });
    if (same != named.end()) {
      // Keeps the first position but takes the later column: for columns a, b, a the list becomes
      // a→2, b→1, and the row reads {"a":third value,"b":second value}.
      same->column = column;
    } else {
      named.push_back({name, column});
    }
  }

  std::vector<Member> members;
  members.reserve(named.size());
  for (const NamedColumn& n : named) {
    // Punctuation and escaped key are built once here, so a row only appends them: columns id and
    // name give {"id": and ,"name": as prefixes.
    std::string prefix(members.empty() ? "{" : ",");
    appendJsonString(prefix, n.name);
    prefix += ':';
    members.push_back({std::move(prefix), n.column});
  }
  return RowJsonWriter(stmt, std::move(members));
}

Result<void> RowJsonWriter::appendRow(std::string& out) const {
  // The opening brace is part of the first member's prefix, so without members the whole object is
  // written here.
  if (members_.empty()) {
    out += "{}";
    return {};
  }
  for (const Member& member : members_) {
    out += member.prefix;
    if (auto written = appendValue(out, stmt_, member.column); !written.ok()) return written;
  }
  out += '}';
  return {};
}

}  // namespace wrenfield::host
