// engine/data/string_index.h
//
// StringIndex numbers distinct strings 0, 1, 2, … in the order they are
// first seen and keeps one copy of each in its own arena. The materializer
// interns entity ids and node ids with it, so that registers are found by
// number instead of by hashing a heap string per change.
//
// Open addressing with linear probing; each slot keeps its string's hash so
// that a probe rarely compares text. A repeat of the string looked up last
// (a log lists the fields of one entity together) is answered without
// hashing. Views returned by text() stay valid for the life of the index.
// Not thread-safe.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/data/text_arena.h"
#include "engine/data/text_equality.h"

namespace wrenfield::data {

// A fast hash of `text` (8 bytes at a time), for tables keyed by text.
std::uint32_t textHash(std::string_view text);

class StringIndex {
 public:
  static constexpr std::uint32_t kAbsent = UINT32_MAX;

  // The number of `text`, which is added when new.
  std::uint32_t intern(std::string_view text);
  // The number of `text`, or kAbsent.
  std::uint32_t find(std::string_view text) const;

  // REQUIRES: number < size().
  std::string_view text(std::uint32_t number) const { return texts_[number]; }
  std::uint32_t size() const { return static_cast<std::uint32_t>(texts_.size()); }

 private:
  struct Slot {
    std::uint32_t number = kAbsent;
    std::uint32_t hash = 0;
  };
  // The slot holding `text`, or the empty slot where it belongs.
  std::size_t probe(std::string_view text, std::uint32_t hash) const;
  void rehash(std::size_t slotCount);

  std::vector<std::string_view> texts_;
  std::vector<Slot> slots_;  // a power of two in size, at most half full
  TextArena arena_;
  std::uint32_t last_ = kAbsent;
};

}  // namespace wrenfield::data
