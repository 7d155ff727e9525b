// tools/embed_assets/mime_type.h
//
// The MIME type the asset server sends for a bundle file, chosen by the
// file name's extension (case-insensitive). Only the kinds a built UI
// bundle holds are known.
#pragma once

#include <string_view>

namespace wrenfield::embed {

// "application/octet-stream" for an unknown or missing extension.
std::string_view mimeTypeFor(std::string_view path);

}  // namespace wrenfield::embed
