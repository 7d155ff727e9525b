// engine/api/calls_materializer.h
//
// The materializer's fold for embedders that hold the changes as text, such
// as engine.wasm's wf_fold and wf_changed exports. The call table reads
// every argument into a JSON tree first, which for a whole change log
// (hundreds of megabytes) costs more than folding it; these entries read the
// text in place. Folding and then asking for the changed records gives the
// very answer materializer.add (or .addRows) gives.
#pragma once

#include <string>
#include <string_view>

#include "engine/api/session.h"

namespace wrenfield::api {

enum class FoldInput { kChanges, kRows };

// Folds `text`, the JSON text of an array of changes (kChanges) or of stored
// change-log rows (kRows), into the session's materializer. Answers
// {"ok":null}, or {"error": "<message>"} when the text is malformed, and
// then nothing is folded.
std::string foldTextAnswer(Session& session, std::string_view text, FoldInput input);

// Rebuilds the state and answers the records rebuilt since the state was
// last rebuilt, as materializer.add answers them: {"ok": {"tasks": {…}, …}}.
std::string changedRecordsAnswer(Session& session);

}  // namespace wrenfield::api
