// engine/data/hybrid_clock.cc
#include "engine/data/hybrid_clock.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace wrenfield::data {

HybridClock::HybridClock(std::string nodeId, Platform& platform) : nodeId_(std::move(nodeId)), platform_(platform) {
  assert(isValidNodeId(nodeId_));
}

Result<std::string> HybridClock::tick() {
  const int64_t now = platform_.nowMs();
  int64_t ms = lastMs_;
  int counter = counter_ + 1;
  if (now > lastMs_) {
    ms = now;
    counter = 0;
  }
  if (counter > kMaxHlcCounter) {
    ++ms;  // borrow the next millisecond
    counter = 0;
  }
  // A received HLC (or a wall clock set far ahead) can carry the clock to
  // the last millisecond the 13-digit field holds; one more would issue an
  // HLC that no replica accepts as valid. Refuse instead, unchanged.
  if (ms > kMaxHlcMs) return fail("The clock cannot issue a valid HLC: its time has passed the year 2286");
  lastMs_ = ms;
  counter_ = counter;
  return formatHlc(lastMs_, counter_, nodeId_);
}

Result<void> HybridClock::receive(std::string_view hlc) {
  Result<Hlc> remote = parseHlc(hlc);
  if (!remote.ok()) return remote.error();
  receive(remote.value());
  return {};
}

void HybridClock::receive(const Hlc& remote) {
  const int64_t now = platform_.nowMs();
  const int64_t m = std::max({now, lastMs_, remote.ms});
  if (m == lastMs_ && m == remote.ms) {
    counter_ = std::max(counter_, remote.counter);
  } else if (m == remote.ms) {
    counter_ = remote.counter;
  } else if (m != lastMs_) {
    counter_ = -1;  // the wall clock is ahead of both: the next tick in this millisecond issues counter 0
  }
  lastMs_ = m;
}

}  // namespace wrenfield::data
