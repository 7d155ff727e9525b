// host/assets/embedded_asset.h
//
// One UI file compiled into the program: its request path ("/index.html",
// "/assets/main-abc123.js"), its MIME type, its size and its bytes
// Brotli-compressed. The table is generated at build time from the UI
// bundle's files by wrenfield-embed-assets (tools/embed_assets). Entries
// point at static storage and never change, so any thread may read them.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace wrenfield::host {

struct EmbeddedAsset {
  std::string_view path;      // request path, always starting with "/"
  std::string_view mimeType;  // chosen by the file's extension
  std::string_view brotli;    // the file's bytes, Brotli-compressed
  size_t size;                // the file's size before compression
};

// Every file of the UI bundle, sorted by path. Defined by the generated
// table source that the program links (see EmbedAssets.cmake).
std::span<const EmbeddedAsset> embeddedAssets();

}  // namespace wrenfield::host
