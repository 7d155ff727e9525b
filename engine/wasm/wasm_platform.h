// engine/wasm/wasm_platform.h
//
// The Platform inside the web view: each function is imported from the
// JavaScript module "wrenfield" (Date.now, crypto.getRandomValues,
// Intl.Collator, Date's time-zone offset), so engine.wasm sees the same
// clock, locale and zone as the page.
#pragma once

#include "engine/platform/platform.h"

namespace wrenfield::wasm {

class WasmPlatform : public Platform {
 public:
  int64_t nowMs() override;
  std::string newUuid() override;
  int collate(std::u16string_view a, std::u16string_view b) override;
  std::vector<std::size_t> collationRanks(std::span<const std::u16string_view> texts) override;
  int localOffsetMinutes(int64_t ms) override;
};

}  // namespace wrenfield::wasm
