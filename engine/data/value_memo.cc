/*
 * Parses a JSON text only when its hash slot holds a different text, and otherwise returns the
 * value kept there.
 */
#include "engine/data/value_memo.h"

#include <cassert>

#include "engine/data/string_index.h"
#include "engine/json/json_parse.h"

namespace wrenfield::data {

const json::Json& ValueMemo::valueOf(std::string_view text) {
  assert(!text.empty());  // so that an unused entry never matches
  Entry& entry = entries_[textHash(text) % kSlots];
  if (entry.text != text) {
    Result<json::Json> value = json::parseJson(text);
    assert(value.ok());
    // With asserts compiled out, a text that fails to parse is remembered as null.
    entry.value = value.ok() ? std::move(value).value() : json::Json();
    entry.text.assign(text);
  }
  return entry.value;
}

}  // namespace wrenfield::data
