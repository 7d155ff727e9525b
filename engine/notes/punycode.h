// engine/notes/punycode.h
//
// Punycode (RFC 3492), the ASCII form of a non-ASCII host label that URLs
// carry after "xn--": "münchen" → "mnchen-3ya". Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::notes {

// The encoded label, without the "xn--" prefix; nothing when the label is
// too long for the algorithm's integers (far beyond any host name).
std::optional<std::string> punycodeEncode(std::u32string_view label);

}  // namespace wrenfield::notes
