// engine/data/materializer_fuzz.cc
//
// libFuzzer target for folding change text, which arrives from other
// devices and from the stored log. The first byte picks the form (changes or
// stored rows); the rest is the text. Reading must never crash; it must
// refuse the text exactly when parseJson refuses it or it is not an array
// (stored rows may also be refused for a value_json that is not JSON), and
// for change text the folded state must equal the plain reference fold of
// the parsed array.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/fold_test_support.h"
#include "engine/data/materializer.h"
#include "engine/json/json_parse.h"

namespace {

void check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool rows = data[0] & 1;
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const wrenfield::Result<wrenfield::json::Json> parsed = wrenfield::json::parseJson(text);
  const bool isArray = parsed.ok() && parsed->isArray();

  wrenfield::data::Materializer materializer;
  if (rows) {
    const wrenfield::Result<void> folded = materializer.addRows(text);
    check(!folded.ok() || isArray);
    if (!folded.ok()) check(materializer.state().version() == 0);
    return 0;
  }
  check(materializer.add(text).ok() == isArray);
  if (!isArray) return 0;
  wrenfield::data::testing::ReferenceFold reference;
  reference.add(parsed.value());
  check(wrenfield::data::testing::stateText(materializer.state()) == reference.stateText());
  return 0;
}
