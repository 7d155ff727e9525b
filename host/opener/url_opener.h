// host/opener/url_opener.h
//
// UrlOpener hands a link to the system's default handler (the browser, the
// mail program, the phone app). Only http, https, mailto and tel URLs are
// ever handed on: the rule is checked here, in open(), before any backend
// sees the URL, so no backend can be reached with file:, javascript: or the
// app's own wrenfield: links. Each platform has its own backend
// (gio_url_opener.h on Linux); a Windows or macOS one is a new file.
//
// Backends are shared by the opener command, which runs on worker threads,
// so every backend must be safe to call from several threads.
#pragma once

#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::host {

// The refusal of a URL that isOpenableUrl() rejects.
inline constexpr std::string_view kNotOpenableUrl = "Only http, https, mailto and tel links can be opened";

// True exactly for an absolute http, https, mailto or tel URL (scheme in any
// case) that parses as a URI: valid UTF-8, valid %-escapes, no control
// characters or spaces anywhere (link URLs from the page arrive
// percent-encoded), and a host for http and https.
bool isOpenableUrl(std::string_view url);

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Opens `url` with the system's default handler for its scheme. Fails
  // with kNotOpenableUrl for a URL isOpenableUrl() rejects (nothing is
  // launched), or with "Could not open <url>: <reason>".
  Result<void> open(std::string_view url);

 private:
  // REQUIRES: isOpenableUrl(url).
  virtual Result<void> launch(std::string_view url) = 0;
};

}  // namespace wrenfield::host
