// host/assets/brotli_decode.cc
//
// Uses the streaming decoder and takes its output piece by piece, so that a
// wrong declared size cannot make us allocate more than the data holds.
#include "host/assets/brotli_decode.h"

#include <memory>

#include <brotli/decode.h>

namespace wrenfield::host {
namespace {

// Runs the Brotli stream decoder over input that is already wholly in memory and gathers the
// output in a string. The deleter ties the decoder to a unique_ptr, so every early return frees
// it. Success needs three things: the stream ends, no input is left, and the output has the
// declared size.
struct DecoderDeleter {
  void operator()(BrotliDecoderState* state) const { BrotliDecoderDestroyInstance(state); }
};

}  // namespace

Result<std::string> decompressBrotli(std::string_view compressed, size_t size) {
  std::unique_ptr<BrotliDecoderState, DecoderDeleter> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return fail("out of memory for the Brotli decoder");

  size_t availableIn = compressed.size();
  auto nextIn = reinterpret_cast<const uint8_t*>(compressed.data());
  std::string out;
  for (;;) {
    // No output room is offered, so the decoder holds its output internally until it is taken
    // below.
    size_t availableOut = 0;
    BrotliDecoderResult result = BrotliDecoderDecompressStream(
        decoder.get(), &availableIn, &nextIn, &availableOut, nullptr, nullptr);
    while (BrotliDecoderHasMoreOutput(decoder.get())) {
      size_t taken = 0;
      const uint8_t* piece = BrotliDecoderTakeOutput(decoder.get(), &taken);
      // out never exceeds size, so the subtraction cannot wrap. With size 10 and 8 bytes held, a
      // piece of 3 is refused before it is appended.
      if (taken > size - out.size()) return fail("data is larger than its declared size");
      out.append(reinterpret_cast<const char*>(piece), taken);
    }
    if (result == BROTLI_DECODER_RESULT_SUCCESS) break;
    if (result == BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT) return fail("data is truncated");
    if (result == BROTLI_DECODER_RESULT_ERROR) {
      return fail(std::string("data is corrupt: ") +
                  BrotliDecoderErrorString(BrotliDecoderGetErrorCode(decoder.get())));
    }
  }
  if (availableIn != 0) return fail("data has trailing bytes");
  if (out.size() != size) return fail("data is smaller than its declared size");
  return out;
}

}  // namespace wrenfield::host
