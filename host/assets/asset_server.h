// host/assets/asset_server.h
//
// Answers the web view's requests for UI files from the embedded table.
// The lookup is an exact match on the request path and there is no file
// system behind it, so a path with "..", backslashes, NUL bytes or
// percent-escapes cannot reach anything else: it is simply not found.
//
// Each call decompresses the file afresh instead of caching it: the page
// asks for each file once per start, so a cache would only hold memory.
// Stateless and thread-safe.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/assets/embedded_asset.h"

namespace wrenfield::host {

struct AssetResponse {
  int status = 0;  // 200, 404 or 500
  std::string mimeType;
  std::string body;
  // Response headers to send as they are, in this order.
  std::vector<std::pair<std::string, std::string>> headers;
};

// 200 with the file's MIME type and its decompressed bytes. "/" (or an
// empty path) means "/index.html"; a query string or fragment is ignored.
// 404 "Not Found" as text/plain when no file has the path; 500 as
// text/plain, naming the fault, when the file's entry does not decompress
// to its size.
// Every response carries the content-security policy and
// "X-Content-Type-Options: nosniff"; index.html also "Cache-Control:
// no-cache", so a new version's hashed file names are always picked up.
AssetResponse serveAsset(std::span<const EmbeddedAsset> assets, std::string_view requestPath);

}  // namespace wrenfield::host
