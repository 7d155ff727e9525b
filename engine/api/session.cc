// engine/api/session.cc
#include "engine/api/session.h"

#include <cassert>
#include <optional>
#include <string>
#include <utility>

#include "engine/data/hybrid_clock.h"
#include "engine/data/materializer.h"
#include "engine/notes/page_index.h"

namespace wrenfield::api {

Session::Session(Platform& real)
    : scripted_(real), materializer_(std::make_unique<data::Materializer>()) {}

Session::~Session() = default;

// A queued id is used up here only if no clock exists yet; after open() or resetClock() none is
// drawn.
data::HybridClock& Session::clock() {
  if (!clock_) resetClock(scripted_.newUuid());
  return *clock_;
}

void Session::resetClock(std::string nodeId) {
  clock_ = std::make_unique<data::HybridClock>(std::move(nodeId), scripted_);
}

void Session::open(std::string nodeId) {
  resetClock(std::move(nodeId));
  *materializer_ = data::Materializer();
  // Moves the epoch even when the new state has the same fold count as the old one.
  ++replacements_;
}

void Session::replaceState(data::Materializer folded) {
  *materializer_ = std::move(folded);
  ++replacements_;
  // With no greatest HLC the clock is left as it is, or not yet made.
  if (const std::optional<std::string> greatest = materializer_->greatestHlc()) {
    [[maybe_unused]] const Result<void> received = clock().receive(*greatest);
    assert(received.ok());
  }
}

const notes::PageIndex& Session::pageIndex() {
  const data::State& state = materializer_->state();
  const std::uint64_t epoch = stateEpoch();
  // The null check matters because a new session's epoch can equal the initial pageIndexEpoch_ of
  // 0.
  if (!pageIndex_ || pageIndexEpoch_ != epoch) {
    pageIndex_ = std::make_unique<notes::PageIndex>(state);
    pageIndexEpoch_ = epoch;
  }
  return *pageIndex_;
}

std::uint64_t Session::stateEpoch() const {
  // Replacements fill the upper half: 2 replacements and 5 folds give 2 * 2^32 + 5. The cast comes
  // first because a 32-bit value cannot be shifted by 32.
  return (static_cast<std::uint64_t>(replacements_) << 32) + materializer_->foldCount();
}

}  // namespace wrenfield::api
