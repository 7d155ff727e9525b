// host/assets/asset_server_test.cc
//
// Serves a table generated at build time from testdata/ with the same
// generator and CMake function as the app's UI bundle, so these tests also
// check the generator's output: every byte of every file must come back.
#include "host/assets/asset_server.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/assets/content_policy.h"

namespace wrenfield::host {
namespace {

namespace fs = std::filesystem;

// Compares served responses with the fixture folder on disk, which is the reference for both the
// bytes and the list of files. Most requests go to the table linked into the program, while the
// failure cases pass small hand-built tables to the same function. Tests that loop over cases put
// the current one in the trace, so a failure shows which it was.
const fs::path kFixtureDir = WRENFIELD_ASSET_FIXTURE_DIR;

std::string readFixture(const fs::path& path) {
  // Binary mode keeps newline translation from altering the bytes to compare.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Names the first differing byte instead of printing whole binary files.
void expectSameBytes(const std::string& served, const std::string& file) {
  // With both ends given, mismatch stops at the shorter text, so equality needs both iterators at
  // their ends. Serving "abc" for a file "abcd" leaves f short of its end and reports byte 3.
  auto [s, f] = std::mismatch(served.begin(), served.end(), file.begin(), file.end());
  EXPECT_TRUE(s == served.end() && f == file.end())
      << "served " << served.size() << " bytes, file has " << file.size()
      << "; first difference at byte " << (s - served.begin());
}

// An empty optional tells a header that was not sent from one sent with an empty value. Names are
// compared case-sensitively.
std::optional<std::string> header(const AssetResponse& response, std::string_view name) {
  for (const auto& [key, value] : response.headers) {
    if (key == name) return value;
  }
  return std::nullopt;
}

AssetResponse serve(std::string_view path) { return serveAsset(embeddedAssets(), path); }

// The path must be in the table, as the search result is dereferenced directly. The reference
// points into the table's static storage, not into the local span, so it stays valid after the
// return.
const EmbeddedAsset& entry(std::string_view path) {
  auto assets = embeddedAssets();
  return *std::find_if(assets.begin(), assets.end(),
                       [&](const EmbeddedAsset& a) { return a.path == path; });
}

TEST(AssetServer, ServesEveryFixtureFileByteForByte) {
  std::vector<std::string> fixturePaths;
  for (const auto& file : fs::recursive_directory_iterator(kFixtureDir)) {
    // The iterator also yields subfolders, which have no entry of their own.
    if (!file.is_regular_file()) continue;
    // Rebuilds the request path from the file's place in the folder: assets/empty.txt becomes
    // "/assets/empty.txt".
    std::string path = "/" + file.path().lexically_relative(kFixtureDir).generic_string();
    SCOPED_TRACE(path);
    AssetResponse response = serve(path);
    EXPECT_EQ(response.status, 200);
    expectSameBytes(response.body, readFixture(file.path()));
    fixturePaths.push_back(path);
  }
  // Directory order is unspecified, so the expected list is sorted. The table's list is left as it
  // comes, which makes a table out of order fail as well.
  std::sort(fixturePaths.begin(), fixturePaths.end());

  std::vector<std::string> tablePaths;
  for (const EmbeddedAsset& asset : embeddedAssets()) tablePaths.emplace_back(asset.path);
  EXPECT_EQ(tablePaths, fixturePaths);  // the whole folder, sorted, nothing else
}

TEST(AssetServer, SendsTheMimeTypeOfTheExtension) {
  struct Case { std::string_view path, mimeType; };
  constexpr Case kCases[] = {
      {"/index.html", "text/html"},
      {"/favicon.svg", "image/svg+xml"},
      {"/assets/main-test.js", "text/javascript"},
      {"/assets/main-test.css", "text/css"},
      {"/assets/engine.wasm", "application/wasm"},
      {"/assets/empty.txt", "text/plain"},
      {"/assets/noise.bin", "application/octet-stream"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(serve(c.path).mimeType, c.mimeType);
  }
}

TEST(AssetServer, IgnoresQueryAndFragmentAndServesTheEntryDocumentAtTheRoot) {
  struct Case { std::string_view request, file; };
  constexpr Case kCases[] = {
      {"/", "index.html"},          {"", "index.html"},
      {"/?v=2", "index.html"},      {"/#today", "index.html"},
      {"?v=2", "index.html"},       {"/index.html?a=1#b", "index.html"},
      {"/assets/main-test.js?v=3#x", "assets/main-test.js"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.request);
    AssetResponse response = serve(c.request);
    EXPECT_EQ(response.status, 200);
    expectSameBytes(response.body, readFixture(kFixtureDir / c.file));
  }
}

TEST(AssetServer, UnknownAndEscapingPathsAreNotFound) {
  using namespace std::string_view_literals;
  // The lookup does not fold case, decode escapes or resolve dot segments, so each of these
  // spellings misses. The last two need the sv suffix: a plain literal would be measured up to its
  // first NUL, become "/index.html" and be found.
  constexpr std::string_view kPaths[] = {
      "/missing.js",
      "/INDEX.HTML",
      "index.html",
      "/assets",
      "/assets/",
      "/index.html/",
      "//index.html",
      "/./index.html",
      "/assets/../index.html",
      "/../index.html",
      "/../../../etc/passwd",
      "/assets/%2e%2e/index.html",
      "/%2E%2E/%2E%2E/etc/passwd",
      "/assets/..%2Fmain-test.js",
      "/%69ndex.html",
      "/index.html%00",
      "\\index.html",
      "/assets\\main-test.js",
      "/index.html\0"sv,
      "/index.html\0.js"sv,
  };
  for (std::string_view path : kPaths) {
    // PrintToString escapes the NUL bytes, which keeps them visible in the trace.
    SCOPED_TRACE(testing::PrintToString(std::string(path)));
    AssetResponse response = serve(path);
    EXPECT_EQ(response.status, 404);
    EXPECT_EQ(response.mimeType, "text/plain");
    EXPECT_EQ(response.body, "Not Found");
  }
}

TEST(AssetServer, EveryResponseCarriesTheSecurityHeaders) {
  // The entries of the linked table must all decompress for the byte-for-byte test to pass, so the
  // error row needs a table of its own.
  const EmbeddedAsset corrupt{"/broken.js", "text/javascript", "not brotli", 10};
  const std::vector<EmbeddedAsset> withCorrupt{corrupt};
  struct Case {
    AssetResponse response;
    std::optional<std::string> cacheControl;
  };
  const Case kCases[] = {
      {serve("/"), "no-cache"},
      {serve("/index.html?v=1"), "no-cache"},
      {serve("/assets/main-test.js"), std::nullopt},
      {serve("/missing"), std::nullopt},
      {serveAsset(withCorrupt, "/broken.js"), std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.response.status);
    EXPECT_EQ(header(c.response, "Content-Security-Policy"),
              "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
              "style-src 'self' 'unsafe-inline'; connect-src 'self'");
    EXPECT_EQ(header(c.response, "X-Content-Type-Options"), "nosniff");
    // Comparing optionals checks absence too: nullopt matches only a response without the header.
    EXPECT_EQ(header(c.response, "Cache-Control"), c.cacheControl);
  }
}

TEST(AssetServer, CorruptEntryIsAServerErrorNotACrash) {
  const EmbeddedAsset& good = entry("/assets/main-test.js");
  // An owned copy, so that rows can shorten or extend the bytes while the linked entry stays as it
  // is.
  const std::string compressed(good.brotli);
  struct Case {
    std::string_view name;
    std::string brotli;
    size_t size;
  };
  // Each row changes either the bytes or the size of a valid entry and keeps the other. SIZE_MAX
  // passes the decoder's limit on every piece and is refused only by the final size comparison,
  // without that much memory being requested.
  const Case kCases[] = {
      {"not Brotli", "not brotli at all", good.size},
      {"no bytes", "", good.size},
      {"truncated", compressed.substr(0, compressed.size() - 1), good.size},
      {"trailing byte", compressed + '\0', good.size},
      {"size too small", compressed, good.size - 1},
      {"size too large", compressed, good.size + 1},
      {"absurd size", compressed, SIZE_MAX},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    // The entry only views the row's string, which lives in kCases and so outlasts the call.
    const EmbeddedAsset broken{good.path, good.mimeType, c.brotli, c.size};
    AssetResponse response = serveAsset(std::span(&broken, 1), good.path);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.mimeType, "text/plain");
    EXPECT_TRUE(response.body.starts_with("Internal Server Error: ")) << response.body;
  }
}

}  // namespace
}  // namespace wrenfield::host
