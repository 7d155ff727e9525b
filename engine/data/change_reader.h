// engine/data/change_reader.h
//
// Reads the JSON text of an array of changes ({hlc, entity, id, field,
// value}) or of stored change-log rows ({hlc, entity, id, field,
// value_json, synced}, as the SQL bridge returns them) element by element,
// without building a JSON tree of the whole text. Strings are used where
// they stand unless escaped; each value comes out as its canonical text
// (canonical_value.h).
//
// The text is read as parseJson would read it: a repeated member counts
// with its last value, and malformed text is an error naming the offset.
// A row's value_json must hold JSON text (a NULL column reads as null), as
// reading the log back requires. Elements that are not objects, members
// that are missing or of the wrong type are handed on as such: what counts
// as a valid change is the caller's decision. Stateless; safe from any
// thread with separate arguments.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/text_arena.h"
#include "engine/json/json.h"

namespace wrenfield::data {

enum class ChangeTextForm { kChanges, kRows };

// One element as read. The string members are null when absent or not
// strings; they are valid only during ChangeSink::take().
struct ReadChange {
  bool isObject = false;
  std::optional<std::string_view> hlc, entity, id, field;
  // The value's canonical text ("null" when absent). It points into the
  // text being read or into the arena given to readChangeText().
  std::string_view valueText;
  // The value itself when it is an object or an array (which the reader
  // has read anyway); null otherwise.
  const json::Json* parsedValue = nullptr;
};

class ChangeSink {
 public:
  virtual ~ChangeSink() = default;
  virtual void take(const ReadChange& change) = 0;
};

// Hands each element of the array in `text` to `sink`, in order. Value texts
// that do not stand in `text` as they are are stored in `arena`.
// On malformed text returns the fault (e.g. "expected ',' or ']' at offset
// 9"), having handed on the elements before it.
Result<void> readChangeText(std::string_view text, ChangeTextForm form, TextArena& arena, ChangeSink& sink);

}  // namespace wrenfield::data
