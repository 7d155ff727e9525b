// tools/embed_assets/brotli_encode.h
//
// Compresses one bundle file for embedding. Stateless and thread-safe.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::embed {

// The Brotli stream of `bytes`; an error only if the encoder refuses
// (out of memory).
Result<std::string> compressBrotli(std::string_view bytes);

}  // namespace wrenfield::embed
