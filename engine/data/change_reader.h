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
// A row whose value_json holds no JSON text (a NULL column reads as null)
// is handed on marked as such rather than failing the text: one row that
// something else wrote must not keep every other row from being read.
// Elements that are not objects, members that are missing or of the wrong
// type are handed on as such: what counts as a valid change is the
// caller's decision. Stateless; safe from any thread with separate
// arguments.
#pragma once

#include <optional>
#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::data {

enum class ChangeTextForm { kChanges, kRows };

// One element as read; everything in it is valid only during
// ChangeSink::take(). The string members are null when absent or not
// strings (and always for an element that is not an object).
struct ReadChange {
  std::optional<std::string_view> hlc, entity, id, field;
  // The value's canonical text ("null" when absent).
  std::string_view valueText;
  // A stored row whose value_json is missing, not text, or text that is not
  // JSON: it has no value, and valueText is empty.
  bool unreadableRow = false;
  // The value itself when it is an object or an array (which the reader
  // has read anyway); null otherwise.
  const json::Json* parsedValue = nullptr;
};

class ChangeSink {
 public:
  virtual ~ChangeSink() = default;
  virtual void take(const ReadChange& change) = 0;
};

// Hands each element of the array in `text` to `sink`, in order. On
// malformed text returns the fault (e.g. "expected ',' or ']' at offset
// 9"), having handed on the elements before it.
Result<void> readChangeText(std::string_view text, ChangeTextForm form, ChangeSink& sink);

}  // namespace wrenfield::data
