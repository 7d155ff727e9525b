// engine/data/text_arena.h
//
// TextArena hands out byte ranges that stay put until clear(): the
// materializer keeps ids, node ids and register values in arenas instead of
// one heap string each, which is where folding a large log spends its time.
// Blocks grow geometrically; a request larger than a block gets a block of
// its own. Owned by one materializer; not thread-safe.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace wrenfield::data {

class TextArena {
 public:
  TextArena() = default;
  TextArena(TextArena&&) = default;
  TextArena& operator=(TextArena&&) = default;

  // `text` copied into the arena; the view stays valid until clear().
  std::string_view store(std::string_view text);
  // `size` writable bytes, valid until clear().
  char* allocate(std::size_t size);
  // Makes the next blocks at least `bytes` large, so that a batch whose size
  // is known up front grows memory once rather than in many small steps.
  void reserve(std::size_t bytes);

  void clear();

 private:
  void addBlock(std::size_t atLeast);

  std::vector<std::unique_ptr<char[]>> blocks_;
  char* next_ = nullptr;
  std::size_t left_ = 0;
  std::size_t nextBlockSize_ = 64 * 1024;
};

}  // namespace wrenfield::data
