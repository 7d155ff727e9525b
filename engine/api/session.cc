// engine/api/session.cc
#include "engine/api/session.h"

#include "engine/data/hybrid_clock.h"
#include "engine/data/materializer.h"

namespace wrenfield::api {

Session::Session(Platform& real)
    : scripted_(real), materializer_(std::make_unique<data::Materializer>()) {}

Session::~Session() = default;

data::HybridClock& Session::clock() {
  if (!clock_) resetClock(scripted_.newUuid());
  return *clock_;
}

void Session::resetClock(std::string nodeId) {
  clock_ = std::make_unique<data::HybridClock>(std::move(nodeId), scripted_);
}

}  // namespace wrenfield::api
