// engine/api/session.h
//
// One engine session: what the call table's stateful calls act on — the
// clock and the materializer of one open database, which together are the
// store's cache: store operations check against the materializer's state,
// stamp their changes with the clock, and the session folds them in. The
// embedder (the wasm
// module, the command-line tool) owns one session and its platform for as
// long as it runs. Everything in the session reads time and ids through a
// ScriptedPlatform over the embedder's platform, which the test.* calls can
// fix. Not thread-safe: calls come one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/api/scripted_platform.h"
#include "engine/platform/platform.h"

namespace wrenfield::data {
class HybridClock;
class Materializer;
}  // namespace wrenfield::data

namespace wrenfield::notes {
class PageIndex;
}  // namespace wrenfield::notes

namespace wrenfield::api {

class Session {
 public:
  // REQUIRES: `real` outlives the session.
  explicit Session(Platform& real);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  Platform& platform() { return scripted_; }
  ScriptedPlatform& scripted() { return scripted_; }

  // The session's clock; made on first use with a fresh node id from
  // platform().newUuid() (a queued id, when a test has lined one up).
  data::HybridClock& clock();
  // A fresh clock (lastMs 0, counter 0) with this node id.
  // REQUIRES: data::isValidNodeId(nodeId).
  void resetClock(std::string nodeId);

  data::Materializer& materializer() { return *materializer_; }

  // A database opened afresh: a fresh clock with this node id, an empty state.
  // REQUIRES: data::isValidNodeId(nodeId).
  void open(std::string nodeId);
  // The state becomes `folded` (a whole change log, folded in storage
  // order), and the clock moves past the greatest valid HLC the fold read,
  // as when a database is opened. The clock keeps its node id, and still
  // never issues an HLC it issued before.
  void replaceState(data::Materializer folded);

  // Changes whenever the state may read differently (a fold, an open, a
  // load), so that answers read from the state can be kept until it moves.
  std::uint64_t stateEpoch() const;

  // The page index of the current state, built once per state epoch: the
  // page calls and every row's description preview read it, and building
  // it walks every page.
  const notes::PageIndex& pageIndex();

 private:
  ScriptedPlatform scripted_;
  std::unique_ptr<data::HybridClock> clock_;
  std::unique_ptr<data::Materializer> materializer_;
  std::uint32_t replacements_ = 0;
  std::unique_ptr<notes::PageIndex> pageIndex_;
  std::uint64_t pageIndexEpoch_ = 0;
};

}  // namespace wrenfield::api
