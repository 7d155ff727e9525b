// tools/embed_assets/table_source.h
//
// Writes the C++ source that defines embeddedAssets() (declared in
// host/assets/embedded_asset.h). Compressed bytes become string literals
// with escapes, split into 4 KiB pieces: g++ compiles those far faster
// than brace-initialised integer arrays, and short pieces keep other
// compilers within their literal limits.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace wrenfield::embed {

struct TableEntry {
  std::string_view path;
  std::string_view mimeType;
  std::string brotli;  // the compressed bytes
  size_t size;         // before compression
};

// The whole source text; the same entries always give the same text.
// REQUIRES: !entries.empty() (C++ has no empty arrays; readBundle never
// returns an empty bundle).
std::string tableSource(std::span<const TableEntry> entries);

}  // namespace wrenfield::embed
