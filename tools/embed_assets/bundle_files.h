// tools/embed_assets/bundle_files.h
//
// Reads every file of a built UI bundle, with the request path the web view
// will ask for ("/index.html", "/assets/main-abc123.js"). Files are returned
// sorted by request path, so the generated table does not depend on the
// order in which the file system lists them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/result.h"

namespace wrenfield::embed {

struct BundleFile {
  std::string path;   // request path: "/" + the path relative to the bundle folder
  std::string bytes;  // the file's content
};

// Every regular file under `folder`, in sub-folders too. An error, naming
// the path, when the folder is missing or unreadable, when it holds no
// file, when an entry is neither a folder nor a regular file (a dangling
// link, a socket), when a file cannot be read, or when a file name holds a
// character that a URL path would have to percent-encode (such a file
// could never be requested by its plain name).
Result<std::vector<BundleFile>> readBundle(const std::filesystem::path& folder);

}  // namespace wrenfield::embed
