// engine/json/json_fuzz.cc
//
// libFuzzer target for the JSON reader, which takes outside text. Whatever
// it accepts must write back to text that reads as the same value and
// writes back identically; every string must measure and order the same in
// UTF-8 as in its UTF-16 form.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/json/utf.h"

namespace {

using wrenfield::json::Json;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

int sign(int n) { return (n > 0) - (n < 0); }

void checkUtf16Views(std::string_view text) {
  const std::u16string units = wrenfield::json::toUtf16(text);
  check(wrenfield::json::utf16Length(text) == units.size());
  const std::string_view left = text.substr(0, text.size() / 2), right = text.substr(text.size() / 2);
  check(sign(wrenfield::json::compareUtf16(left, right)) ==
        sign(wrenfield::json::toUtf16(left).compare(wrenfield::json::toUtf16(right))));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkUtf16Views(text);

  wrenfield::Result<Json> first = wrenfield::json::parseJson(text);
  if (!first.ok()) return 0;
  const std::string written = wrenfield::json::stringify(first.value());
  wrenfield::Result<Json> second = wrenfield::json::parseJson(written);
  check(second.ok());
  check(second.value() == first.value());
  check(wrenfield::json::stringify(second.value()) == written);
  if (first->isString()) {
    check(wrenfield::json::fromUtf16(wrenfield::json::toUtf16(first->asString())) == first->asString());
  }
  return 0;
}
