// host/db/sql_params.h
//
// The page's positional parameters (a JSON array) as SQL values:
//   null → NULL; true/false → INTEGER 1/0;
//   an integer written without fraction or exponent, from -2^63 to 2^63-1 →
//     INTEGER, exact; a larger positive one → REAL, the nearest double;
//   a number written with a fraction or exponent → REAL;
//   a string → TEXT (UTF-8);
//   an array or object → refused.
// Pure conversion plus binding; use the binding under the connection's lock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/result.h"
#include "host/bridge/command.h"

struct sqlite3;
struct sqlite3_stmt;

namespace wrenfield::host {

using SqlParam = std::variant<std::nullptr_t, std::int64_t, double, std::string_view>;

// Converts every element of `params`, in order. Fails with "unsupported
// parameter type: only null, number, string and boolean are allowed" at the
// first array or object. Strings are views into `params`.
// REQUIRES: params.is_array(); params outlives the result and any statement
// it is bound to.
Result<std::vector<SqlParam>> toSqlParams(const Json& params);

// Binds `params` to `stmt` by position, the first to ?1. Fails with "Wrong
// number of parameters passed to query. Got <given>, needed <needed>" when
// the count differs from the statement's, or with SQLite's message.
Result<void> bindParams(sqlite3* db, sqlite3_stmt* stmt, const std::vector<SqlParam>& params);

}  // namespace wrenfield::host
