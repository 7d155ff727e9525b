// host/credentials/utf16_length.h
//
// How long a UTF-8 text is in UTF-16 code units, the measure of the token
// limit on every platform. Also the validity check for tokens read from or
// written to a vault: anything that is not well-formed UTF-8 (overlong forms,
// surrogate code points, values above U+10FFFF, cut or stray continuation
// bytes) has no length. U+0000 is a character like any other. Thread-safe.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace wrenfield::host {

// The number of UTF-16 code units `utf8` becomes, or nullopt when it is not
// valid UTF-8.
std::optional<std::size_t> utf16Length(std::string_view utf8);

}  // namespace wrenfield::host
