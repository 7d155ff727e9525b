// engine/api/call_line_fuzz.cc
//
// libFuzzer target for the call table, which takes whatever the tool reads
// on stdin and whatever the page passes to engine.wasm. The input is split
// into lines and run, one call per line, through a fresh session, so that
// sequences of calls (an add, then a state) are explored as well as single
// ones. Every answer must be JSON text of exactly {"ok": ...} or
// {"error": "<text>"} that reads back and writes back byte for byte.
//
// The session's platform is fixed (time, ids, zone), so every input replays
// identically.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/platform/uuid.h"

namespace {

using wrenfield::json::Json;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

class FixedPlatform : public wrenfield::Platform {
 public:
  int64_t nowMs() override { return 1741770000000; }  // 2025-03-12
  std::string newUuid() override {
    unsigned char bytes[16] = {};
    for (int i = 0; i < 8; ++i) bytes[15 - i] = static_cast<unsigned char>(issued_ >> (8 * i));
    ++issued_;
    return wrenfield::formatUuidV4(bytes);
  }
  int collate(std::u16string_view a, std::u16string_view b) override { return a.compare(b); }
  int localOffsetMinutes(int64_t) override { return 60; }

 private:
  uint64_t issued_ = 0;
};

void checkAnswer(const std::string& answer) {
  wrenfield::Result<Json> parsed = wrenfield::json::parseJson(answer);
  check(parsed.ok());
  check(wrenfield::json::stringify(parsed.value()) == answer);
  const Json& value = parsed.value();
  check(value.isObject() && value.size() == 1);
  const Json* error = value.find("error");
  check(value.find("ok") != nullptr || (error != nullptr && error->isString()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FixedPlatform platform;
  wrenfield::api::Session session(platform);
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    const std::size_t end = input.find('\n');
    checkAnswer(wrenfield::api::callLine(session, input.substr(0, end)));
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
