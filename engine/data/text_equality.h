// engine/data/text_equality.h
//
// sameText() compares two short texts for equality in line, 8 bytes at a
// time. The materializer compares ids, keys and field names on every change
// it reads; as calls to memcmp, which wasm32's C library runs a byte at a
// time, those compares would cost more than the rest of reading a change.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace wrenfield::data {

// Whether `a` and `b` hold the same bytes.
inline bool sameText(std::string_view a, std::string_view b) {
  const std::size_t size = a.size();
  if (size != b.size()) return false;
  const auto word = [](const char* at) {
    std::uint64_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
  };
  const auto half = [](const char* at) {
    std::uint32_t bytes;
    std::memcpy(&bytes, at, sizeof bytes);
    return bytes;
  };
  if (size >= 8) {
    // Whole words, then the last word, which may overlap the one before.
    for (std::size_t at = 0; at + 8 < size; at += 8) {
      if (word(a.data() + at) != word(b.data() + at)) return false;
    }
    return word(a.data() + size - 8) == word(b.data() + size - 8);
  }
  if (size >= 4) return half(a.data()) == half(b.data()) && half(a.data() + size - 4) == half(b.data() + size - 4);
  for (std::size_t at = 0; at < size; ++at) {
    if (a[at] != b[at]) return false;
  }
  return true;
}

}  // namespace wrenfield::data
