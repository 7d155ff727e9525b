// host/db/sql_params.cc
#include "host/db/sql_params.h"

#include <sqlite3.h>

#include <cassert>
#include <limits>
#include <string>

#include "host/db/sqlite_connection.h"

namespace wrenfield::host {
namespace {

constexpr char kUnsupported[] = "unsupported parameter type: only null, number, string and boolean are allowed";

// The JSON reader keeps integers it can hold exactly as integers: negative
// ones as signed, non-negative ones as unsigned. Anything written with a
// fraction or exponent, or beyond 64 bits, arrives as a double.
Result<SqlParam> toSqlParam(const Json& value) {
  // The chosen alternative decides the SQL type, so integers are given as int64_t explicitly,
  // booleans included.
  switch (value.type()) {
    case Json::value_t::null: return SqlParam(nullptr);
    case Json::value_t::boolean: return SqlParam(std::int64_t{value.get<bool>() ? 1 : 0});
    case Json::value_t::number_integer: return SqlParam(value.get<std::int64_t>());
    case Json::value_t::number_unsigned: {
      const auto n = value.get<std::uint64_t>();
      // An unsigned value may exceed what SQLite's signed integer holds. 9223372036854775807 still
      // fits; 9223372036854775808 would turn negative if cast, so it becomes a double.
      if (n <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return SqlParam(static_cast<std::int64_t>(n));
      }
      return SqlParam(static_cast<double>(n));
    }
    case Json::value_t::number_float: return SqlParam(value.get<double>());
    case Json::value_t::string: return SqlParam(std::string_view(value.get_ref<const std::string&>()));
    default: return fail(kUnsupported);
  }
}

// SQLITE_STATIC: the text stays owned by the caller's JSON for as long as
// the statement lives.
int bindOne(sqlite3_stmt* stmt, int position, const SqlParam& param) {
  struct Binder {
    sqlite3_stmt* stmt;
    int position;
    int operator()(std::nullptr_t) const { return sqlite3_bind_null(stmt, position); }
    int operator()(std::int64_t n) const { return sqlite3_bind_int64(stmt, position, n); }
    int operator()(double d) const { return sqlite3_bind_double(stmt, position, d); }
    int operator()(std::string_view s) const {
      return sqlite3_bind_text64(stmt, position, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
  };
  return std::visit(Binder{stmt, position}, param);
}

}  // namespace

Result<std::vector<SqlParam>> toSqlParams(const Json& params) {
  assert(params.is_array());
  std::vector<SqlParam> converted;
  converted.reserve(params.size());
  for (const Json& value : params) {
    Result<SqlParam> param = toSqlParam(value);
    // The first bad element ends the conversion, and the values converted so far are dropped.
    if (!param.ok()) return param.error();
    converted.push_back(*param);
  }
  return converted;
}

Result<void> bindParams(sqlite3* db, sqlite3_stmt* stmt, const std::vector<SqlParam>& params) {
  // SQLite reports the highest parameter number, so a statement with only ?3 needs three values.
  const auto needed = static_cast<std::size_t>(sqlite3_bind_parameter_count(stmt));
  // Checked before any binding: SQLite treats an unbound parameter as NULL, so too few values
  // would otherwise go unnoticed.
  if (params.size() != needed) {
    return fail("Wrong number of parameters passed to query. Got " + std::to_string(params.size()) + ", needed " +
                std::to_string(needed));
  }
  for (std::size_t i = 0; i < params.size(); ++i) {
    // SQLite counts positions from 1, so params[0] goes to ?1.
    const int code = bindOne(stmt, static_cast<int>(i + 1), params[i]);
    if (code != SQLITE_OK) return fail(engineError(db, code));
  }
  return {};
}

}  // namespace wrenfield::host
