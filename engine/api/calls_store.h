// engine/api/calls_store.h
//
// Loading a whole change log into the session from its text, read in
// place: engine.wasm's wf_store_load. The call table's store.load reads its
// argument into a JSON tree first, which for a whole log costs more than
// the fold itself; this is the same load from the text as the SQL bridge
// answered it.
#pragma once

#include <string>
#include <string_view>

#include "engine/api/calls_materializer.h"
#include "engine/api/session.h"

namespace wrenfield::api {

// Replaces the session's state with the changes in `text` (the JSON text of
// an array of changes, or of stored change-log rows) folded in order, and
// moves the clock past their greatest valid HLC. Answers {"ok":
// {"skippedRows": N}}, N the stored rows passed over because their
// value_json held no JSON text (they stay in the file; the caller warns), or
// {"error": "<message>"} for malformed text, leaving the session as it was.
// changedRecordsAnswer then reports every record, as store.load does.
std::string loadTextAnswer(Session& session, std::string_view text, FoldInput input);

}  // namespace wrenfield::api
