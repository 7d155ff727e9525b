// engine/notes/web_url.h
//
// Reads an absolute http, https or mailto URL the way the web view's URL
// parser reads it (the WHATWG URL standard) and writes it back in its
// normalised form, the form handed to the system's opener:
//   "HTTP://Example.COM:80/a/./b/../c?q r#f" → "http://example.com/a/c?q%20r#f"
// - http and https: slashes and backslashes before the host are skipped;
//   user info and the host are split off at the last "@"; the host is
//   percent-decoded, lower-cased, checked for forbidden characters, read as
//   an IPv4 address when it ends in a number (decimal, octal or hex parts)
//   or as an IPv6 address in brackets; the default port is dropped; the path
//   takes "/" and "\" as separators and drops "." and ".." segments; the
//   path, query and fragment are percent-encoded with their standard sets.
// - mailto: the opaque path, query and fragment percent-encoded; the rarer
//   "mailto:/…" and "mailto://host…" forms as the standard reads them.
// Limits: a host with non-ASCII letters is lower-cased by the engine's
// simple case mappings and written as Punycode ("xn--…"); the rest of the
// IDNA mapping (normalisation, the bidi and joiner checks) is not applied.
//
// An http or https URL always has a host: one without is not read at all.
// Anything that is not such a URL, or that holds a character up to U+0020
// or U+007F (which callers refuse before asking), reads as nothing.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wrenfield::notes {

struct WebUrl {
  std::string scheme;  // "http", "https" or "mailto"
  std::string href;    // the normalised URL
  bool emptyPath;      // the path is the empty text (only a mailto URL can have one)
};

std::optional<WebUrl> parseWebUrl(std::string_view text);

}  // namespace wrenfield::notes
