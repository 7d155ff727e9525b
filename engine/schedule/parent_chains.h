// engine/schedule/parent_chains.h
//
// Facts about the chain of parents above every record of a map, found for
// the whole map in one linear pass, so that a selector over many records
// never walks a long chain once per record. Chains made by edits on two
// devices may loop or end at a parent this device has not seen; both are
// handled: a missing parent ends the chain, and a loop's members share
// whatever any of them carries.
//
//   // record i's parent is parents[i] (kNoParent at the top); flags[i] its own bits
//   std::vector<ChainFacts> facts = foldParentChains(parents, flags);
//   facts[i].flagsUpChain  // the OR of the bits of i and of every record above it
//
// Stateless.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace wrenfield::schedule {

inline constexpr uint32_t kNoParent = std::numeric_limits<uint32_t>::max();

struct ChainFacts {
  uint8_t flagsUpChain = 0;  // the record's own bits ORed with those of everything up its chain
  bool onLoop = false;       // the chain from the record's parent comes back to the record
  bool reachesLoop = false;  // the chain from the record runs into a loop (onLoop included)
};

// REQUIRES: parents.size() == flags.size(); every parent is kNoParent or an
// index below parents.size().
std::vector<ChainFacts> foldParentChains(std::span<const uint32_t> parents, std::span<const uint8_t> flags);

}  // namespace wrenfield::schedule
