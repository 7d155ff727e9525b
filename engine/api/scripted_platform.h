// engine/api/scripted_platform.h
//
// ScriptedPlatform is the Platform an engine session reads through: it
// passes everything on to the embedder's real platform, except that a test
// (through the test.* calls) may fix the current time and line up the next
// ids handed out, so that a session replays identically. Owned by the
// session; the real platform must outlive it. Not thread-safe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace wrenfield::api {

class ScriptedPlatform : public Platform {
 public:
  explicit ScriptedPlatform(Platform& real) : real_(real) {}

  // nowMs() answers `ms` from now on; std::nullopt follows the real clock again.
  void setNow(std::optional<int64_t> ms) { fixedNow_ = ms; }
  // newUuid() hands out these ids in order, in place of any still waiting;
  // once they are used up it asks the real generator again.
  void queueIds(std::vector<std::string> ids);

  int64_t nowMs() override;
  std::string newUuid() override;
  int collate(std::u16string_view a, std::u16string_view b) override { return real_.collate(a, b); }
  std::vector<std::size_t> collationRanks(std::span<const std::u16string_view> texts) override {
    return real_.collationRanks(texts);
  }
  int localOffsetMinutes(int64_t ms) override { return real_.localOffsetMinutes(ms); }

 private:
  Platform& real_;
  std::optional<int64_t> fixedNow_;
  std::vector<std::string> queuedIds_;
  std::size_t nextId_ = 0;
};

}  // namespace wrenfield::api
