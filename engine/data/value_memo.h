// engine/data/value_memo.h
//
// ValueMemo remembers the values of recently read object and array texts:
// a task's `due` repeats from change to change, and reading one costs far
// more than finding it again. A small direct-mapped table keyed by the
// text; a text landing on another's slot replaces it. Owned by one reader
// or materializer; not thread-safe.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/json/json.h"

namespace wrenfield::data {

class ValueMemo {
 public:
  // The value of `text`; the reference stays valid until the next call.
  // REQUIRES: `text` is the JSON text of one value.
  const json::Json& valueOf(std::string_view text);

 private:
  static constexpr std::size_t kSlots = 256;
  struct Entry {
    std::string text;
    json::Json value;
  };
  std::array<Entry, kSlots> entries_;
};

}  // namespace wrenfield::data
