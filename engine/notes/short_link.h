// engine/notes/short_link.h
//
// The short form in which a description preview shows a web link: the host
// name without a leading "www." and the path without a trailing "/" (a path
// of only "/" shows nothing; query and fragment never show), both as the
// URL reader normalises them (web_url.h); a URL it cannot read shows as
// written. A form longer than kShortLinkLength UTF-16 units is cut to one
// less and ends in "…".
//   "https://www.example.com/a/b/?q=1#top" → "example.com/a/b"
// Stateless.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wrenfield::notes {

inline constexpr std::size_t kShortLinkLength = 40;

std::string shortLinkForm(std::string_view url);

}  // namespace wrenfield::notes
