// tools/embed_assets/brotli_encode.cc
//
// Quality 9 rather than the maximum 11: measured on 6.5 MB of JavaScript,
// quality 9 took 0.8 s and quality 11 took 10.8 s for a stream only 10%
// smaller (quality 10: 5.5 s, 2% larger than 11). The bundle is re-embedded
// on every UI change and is read from memory, so build time wins. The
// default 4 MiB window; a larger one gained under 0.1% here.
#include "tools/embed_assets/brotli_encode.h"

#include <cstdint>

#include <brotli/encode.h>

namespace wrenfield::embed {
namespace {

constexpr int kQuality = 9;
constexpr int kWindowBits = BROTLI_DEFAULT_WINDOW;

}  // namespace

Result<std::string> compressBrotli(std::string_view bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()), '\0');
  size_t outSize = out.size();
  if (!BrotliEncoderCompress(kQuality, kWindowBits, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const uint8_t*>(bytes.data()), &outSize,
                             reinterpret_cast<uint8_t*>(out.data()))) {
    return fail("the Brotli encoder failed");
  }
  out.resize(outSize);
  return out;
}

}  // namespace wrenfield::embed
