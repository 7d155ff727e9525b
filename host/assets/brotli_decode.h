// host/assets/brotli_decode.h
//
// Decompresses one embedded file. The declared size is checked rather than
// trusted: a stream that decodes to more or fewer bytes, is truncated, has
// trailing bytes or is not Brotli at all is an error, and output never
// grows beyond the declared size. Stateless and thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::host {

// The decompressed bytes, exactly `size` of them; an error naming the fault
// otherwise.
Result<std::string> decompressBrotli(std::string_view compressed, size_t size);

}  // namespace wrenfield::host
