/*
 * Runs the fixed log query through the bridge, binding no parameters.
 */
#include "host/db/log_rows.h"

namespace wrenfield::host {

CommandResult writeLogRows(SqlBridge& database, const PieceSink& emit) {
  return database.allInPieces(kLogRowsSql, Json::array(), emit, kLogPieceBytes);
}

}  // namespace wrenfield::host
