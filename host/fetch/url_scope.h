// host/fetch/url_scope.h
//
// UrlScope is the allow-list of URLs the fetch command may reach; nothing
// outside it is ever requested:
//   1. https on a machine of the user's tailnet: one or more labels of
//      lower-case letters, digits and "-", followed by "." and the Tailscale
//      machine-name domain; default port only;
//   2. https on the default sync server's host; default port only;
//   3. http on localhost, any port;
//   4. http on 127.0.0.1, any port.
// Any path and query. Everything else is refused: other schemes, user
// information, IPv6 literals, trailing dots, hosts that merely contain an
// allowed name, and hosts written in a form curl rewrites before it
// connects (percent-encoded, or numeric shorthands such as 127.1), so the
// host checked is always the host as written. Scheme and host letter case
// do not matter, as in DNS: "HTTP://LOCALHOST:3000" is localhost.
//
// URLs are parsed with curl's URL API, and an admitted URL comes back as
// curl's parsed handle, so the request goes exactly where the check looked.
// Immutable after construction; thread-safe.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/base/result.h"

namespace wrenfield::host {

struct CurlUrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

struct AdmittedUrl {
  CurlUrl url;          // host in lower case
  bool onThisMachine;   // localhost or 127.0.0.1
};

class UrlScope {
 public:
  // The two deployment settings, in lower case: the default sync server's
  // host ("sync.example.com") and the tailnet domain ("ts.net").
  UrlScope(std::string defaultSyncHost, std::string tailnetDomain);

  // The scope this build was configured with.
  static UrlScope deployment();

  // The parsed URL when it is inside the scope. Fails with
  // "Not a valid URL: <url>" when curl cannot parse it, otherwise with
  // "URL is outside the allowed scope: <url>".
  Result<AdmittedUrl> admit(std::string_view url) const;

 private:
  bool isTailnetMachine(std::string_view host) const;

  std::string defaultSyncHost_;
  std::string tailnetDomain_;
};

}  // namespace wrenfield::host
