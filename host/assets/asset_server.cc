// host/assets/asset_server.cc
#include "host/assets/asset_server.h"

#include <algorithm>

#include "host/assets/brotli_decode.h"
#include "host/assets/content_policy.h"

namespace wrenfield::host {
namespace {

// Turns a request path into a finished response: the path is reduced to a table key, looked up by
// a linear scan, and the entry found is decompressed into the body. Success and both failures are
// built by one helper, so they share the same base headers.
constexpr std::string_view kEntryDocument = "/index.html";

// The path alone: what follows "?" or "#" does not choose a file.
std::string_view filePath(std::string_view requestPath) {
  // Without "?" or "#" the search gives npos and substr keeps the whole path. "/?v=2" is cut to
  // "/", which the next line maps to the entry document.
  std::string_view path = requestPath.substr(0, requestPath.find_first_of("?#"));
  return path.empty() || path == "/" ? kEntryDocument : path;
}

AssetResponse respond(int status, std::string_view mimeType, std::string body) {
  AssetResponse response{status, std::string(mimeType), std::move(body), {}};
  response.headers.emplace_back("Content-Security-Policy", contentSecurityPolicy());
  response.headers.emplace_back("X-Content-Type-Options", "nosniff");
  return response;
}

}  // namespace

AssetResponse serveAsset(std::span<const EmbeddedAsset> assets, std::string_view requestPath) {
  std::string_view path = filePath(requestPath);
  auto asset = std::find_if(assets.begin(), assets.end(),
                            [&](const EmbeddedAsset& a) { return a.path == path; });
  if (asset == assets.end()) return respond(404, "text/plain", "Not Found");

  Result<std::string> body = decompressBrotli(asset->brotli, asset->size);
  if (!body.ok()) {
    return respond(500, "text/plain", "Internal Server Error: " + body.message());
  }

  AssetResponse response = respond(200, asset->mimeType, std::move(body).value());
  // Compares the mapped path, so "/" gets the header too.
  if (path == kEntryDocument) response.headers.emplace_back("Cache-Control", "no-cache");
  return response;
}

}  // namespace wrenfield::host
