#include "engine/data/text_arena.h"

#include <algorithm>
#include <cstring>

namespace wrenfield::data {
namespace {

// Blocks stop doubling here: beyond it, a half-empty last block wastes more
// than the extra allocations cost.
constexpr std::size_t kLargestBlock = 16 * 1024 * 1024;

}  // namespace

std::string_view TextArena::store(std::string_view text) {
  if (text.empty()) return {};
  char* bytes = allocate(text.size());
  std::memcpy(bytes, text.data(), text.size());
  return {bytes, text.size()};
}

char* TextArena::allocate(std::size_t size) {
  if (size > left_) addBlock(size);
  char* bytes = next_;
  next_ += size;
  left_ -= size;
  return bytes;
}

void TextArena::reserve(std::size_t bytes) {
  if (bytes > left_) addBlock(bytes);
}

void TextArena::clear() {
  blocks_.clear();
  next_ = nullptr;
  left_ = 0;
}

void TextArena::addBlock(std::size_t atLeast) {
  const std::size_t size = std::max(atLeast, nextBlockSize_);
  nextBlockSize_ = std::min(nextBlockSize_ * 2, kLargestBlock);
  blocks_.emplace_back(new char[size]);
  next_ = blocks_.back().get();
  left_ = size;
}

}  // namespace wrenfield::data
