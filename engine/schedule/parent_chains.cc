// engine/schedule/parent_chains.cc
//
// Each record is walked up only until the walk meets a record already
// settled, the top, or a record on the walk itself (a loop); the walked
// records are then settled from the top of the walk down, so every record
// is walked once.
#include "engine/schedule/parent_chains.h"

#include <cassert>

namespace wrenfield::schedule {
namespace {

enum class Mark : uint8_t { kUnseen, kOnWalk, kSettled };

}  // namespace

std::vector<ChainFacts> foldParentChains(std::span<const uint32_t> parents, std::span<const uint8_t> flags) {
  assert(parents.size() == flags.size());
  const size_t count = parents.size();
  std::vector<ChainFacts> facts(count);
  std::vector<Mark> marks(count, Mark::kUnseen);
  std::vector<uint32_t> placeOnWalk(count, 0);
  std::vector<uint32_t> walk;

  for (uint32_t start = 0; start < count; ++start) {
    if (marks[start] != Mark::kUnseen) continue;
    walk.clear();
    uint32_t at = start;
    while (at != kNoParent && marks[at] == Mark::kUnseen) {
      marks[at] = Mark::kOnWalk;
      placeOnWalk[at] = static_cast<uint32_t>(walk.size());
      walk.push_back(at);
      at = parents[at];
    }

    // What lies above the last record of the walk still to be settled.
    uint8_t above = 0;
    bool loopAbove = false;
    size_t settleBelow = walk.size();
    if (at != kNoParent && marks[at] == Mark::kSettled) {
      above = facts[at].flagsUpChain;
      loopAbove = facts[at].reachesLoop;
    } else if (at != kNoParent) {
      // The walk came back to itself: walk[placeOnWalk[at]..] is a loop.
      const size_t loopStart = placeOnWalk[at];
      uint8_t loopFlags = 0;
      for (size_t i = loopStart; i < walk.size(); ++i) loopFlags |= flags[walk[i]];
      for (size_t i = loopStart; i < walk.size(); ++i) {
        facts[walk[i]] = ChainFacts{loopFlags, true, true};
        marks[walk[i]] = Mark::kSettled;
      }
      above = loopFlags;
      loopAbove = true;
      settleBelow = loopStart;
    }
    for (size_t i = settleBelow; i-- > 0;) {
      above |= flags[walk[i]];
      facts[walk[i]] = ChainFacts{above, false, loopAbove};
      marks[walk[i]] = Mark::kSettled;
    }
  }
  return facts;
}

}  // namespace wrenfield::schedule
