// host/db/log_rows.h
//
// The change log's rows as the page loads them at start: the text db_all
// answers for the log's load statement, written straight from SQLite in
// pieces, so that a transport can pass each piece on while the next is
// being written instead of holding the whole log twice. The app's scheme
// and the devhost serve it to their own page only, as they do the bridge.
#pragma once

#include <cstddef>

#include "host/db/sql_bridge.h"

namespace wrenfield::host {

// Every stored change in storage order, in the columns the engine's row
// reader takes fastest.
inline constexpr char kLogRowsSql[] = "SELECT hlc, entity, id, field, value_json FROM changes ORDER BY rowid";

// Large enough that a piece costs little to pass on, small enough that
// the first arrives at once.
inline constexpr std::size_t kLogPieceBytes = 256 * 1024;

// SqlBridge::allInPieces of kLogRowsSql.
CommandResult writeLogRows(SqlBridge& database, const PieceSink& emit);

}  // namespace wrenfield::host
