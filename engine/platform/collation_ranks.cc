/*
 * Ranks texts by sorting their indices with collate, then walking the sorted order and writing
 * ranks back at the original positions.
 */
#include <algorithm>
#include <numeric>

#include "engine/platform/platform.h"

namespace wrenfield {

std::vector<std::size_t> Platform::collationRanks(std::span<const std::u16string_view> texts) {
  std::vector<std::size_t> order(texts.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return collate(texts[a], texts[b]) < 0; });
  std::vector<std::size_t> ranks(texts.size());
  std::size_t rank = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Neighbours that collate alike keep the rank, so ranks run from 0 without gaps.
    if (i > 0 && collate(texts[order[i - 1]], texts[order[i]]) != 0) ++rank;
    ranks[order[i]] = rank;
  }
  return ranks;
}

}  // namespace wrenfield
