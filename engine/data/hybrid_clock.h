// engine/data/hybrid_clock.h
//
// HybridClock stamps local changes (tick) and absorbs stamps read from other
// devices (receive), so that every stamp it issues sorts after everything it
// has issued or seen. It reads wall time only through the Platform it is
// given, which must outlive it. One clock per open database, owned by the
// engine session; not persisted (seeding from the log rebuilds it). Not
// thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/hlc.h"
#include "engine/platform/platform.h"

namespace wrenfield::data {

class HybridClock {
 public:
  // Starts at lastMs 0, counter 0.
  // REQUIRES: isValidNodeId(nodeId).
  HybridClock(std::string nodeId, Platform& platform);

  // An HLC greater than every one issued or received before. Fails, leaving
  // the clock unchanged, only once the clock's time has run past the
  // 13-digit millisecond field.
  Result<std::string> tick();

  // Absorbs an HLC seen elsewhere. Fails with the invalid-HLC error for a
  // malformed one, and then changes nothing.
  Result<void> receive(std::string_view hlc);
  void receive(const Hlc& remote);

  const std::string& nodeId() const { return nodeId_; }
  int64_t lastMs() const { return lastMs_; }
  // -1 between a receive that moved to the wall clock and the next tick.
  int counter() const { return counter_; }

 private:
  std::string nodeId_;
  Platform& platform_;
  int64_t lastMs_ = 0;
  int counter_ = 0;
};

}  // namespace wrenfield::data
