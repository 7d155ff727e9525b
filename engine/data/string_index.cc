/*
 * Interning probes a hash table whose slots hold numbers, and each number indexes a list of views
 * into text copied to the arena. Lookup follows the same probe but adds nothing. Growing the table
 * moves only slots, so numbers and views are unaffected.
 */
#include "engine/data/string_index.h"

#include <cstring>

namespace wrenfield::data {
namespace {

constexpr std::size_t kFirstSlotCount = 64;

std::uint64_t load64(const char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

}  // namespace

// A multiply-and-fold hash over 8 bytes at a time: ids are UUIDs, and
// this spreads them well at a fraction of the cost of hashing bytewise.
std::uint32_t textHash(std::string_view text) {
  constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
  // Seeding with the length separates texts that differ only in trailing zero bytes, which the
  // zero-padded tail below would otherwise make equal.
  std::uint64_t hash = text.size() * kMultiplier;
  const char* at = text.data();
  std::size_t left = text.size();
  for (; left >= 8; at += 8, left -= 8) {
    hash = (hash ^ load64(at)) * kMultiplier;
    hash ^= hash >> 29;
  }
  if (left > 0) {
    std::uint64_t tail = 0;
    std::memcpy(&tail, at, left);
    hash = (hash ^ tail) * kMultiplier;
  }
  hash ^= hash >> 32;
  hash *= 0xD6E8FEB86659FD93ull;
  return static_cast<std::uint32_t>(hash >> 32);
}

std::uint32_t StringIndex::intern(std::string_view text) {
  if (last_ != kAbsent && sameText(texts_[last_], text)) return last_;
  // Growing comes before probing, because a rehash would invalidate the slot reference. With 64
  // slots, the 32nd text still fits (32 * 2 = 64) and the next call that gets here doubles the
  // table.
  if ((texts_.size() + 1) * 2 > slots_.size()) rehash(slots_.empty() ? kFirstSlotCount : slots_.size() * 2);
  const std::uint32_t hash = textHash(text);
  Slot& slot = slots_[probe(text, hash)];
  if (slot.number == kAbsent) {
    // size() is read before the text is appended, so it is the index the text is about to get.
    slot = Slot{size(), hash};
    texts_.push_back(arena_.store(text));
  }
  last_ = slot.number;
  return slot.number;
}

std::uint32_t StringIndex::find(std::string_view text) const {
  // Without slots the mask in probe() would wrap around to all ones and index an empty vector.
  if (slots_.empty()) return kAbsent;
  return slots_[probe(text, textHash(text))].number;
}

std::size_t StringIndex::probe(std::string_view text, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  // The loop ends because the table is at most half full, so an empty slot is always reached.
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    if (slot.number == kAbsent || (slot.hash == hash && sameText(texts_[slot.number], text))) return at;
  }
}

void StringIndex::rehash(std::size_t slotCount) {
  std::vector<Slot> old = std::move(slots_);
  slots_.assign(slotCount, Slot{});
  const std::size_t mask = slotCount - 1;
  for (const Slot& slot : old) {
    if (slot.number == kAbsent) continue;
    std::size_t at = slot.hash & mask;
    while (slots_[at].number != kAbsent) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace wrenfield::data
