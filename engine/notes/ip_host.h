// engine/notes/ip_host.h
//
// IP address hosts of URLs, read and written back as the URL standard does:
// - IPv4: one to four dot-separated parts, each decimal, octal (leading 0)
//   or hex (0x); the last part fills the remaining bytes ("0x7f.1" is
//   127.0.0.1); written as four decimal bytes.
// - IPv6 (the text between the brackets): eight hex pieces, "::" for a run
//   of zeros, an IPv4 tail allowed; written in lower case with the longest
//   run of two or more zero pieces compressed.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::notes {

// Whether a host's last label (ignoring one empty label after a final dot)
// is all decimal digits or 0x followed by hex digits: such a host must be
// an IPv4 address.
bool endsInANumber(std::string_view host);

std::optional<std::string> ipv4Host(std::string_view host);
std::optional<std::string> ipv6Host(std::string_view address);

}  // namespace wrenfield::notes
