// tools/embed_assets/bundle_files.cc
#include "tools/embed_assets/bundle_files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <string_view>
#include <system_error>

namespace wrenfield::embed {
namespace {

namespace fs = std::filesystem;

// RFC 3986 path characters that need no percent-encoding: unreserved,
// sub-delims, ":" and "@", plus "/" between segments.
bool isPlainUrlPath(std::string_view path) {
  // '%' is absent on purpose: "a%2e.js" would be decoded into another name. Bytes above 0x7F match
  // no range either, so UTF-8 names are refused.
  constexpr std::string_view kMarks = "-._~!$&'()*+,;=:@/";
  return std::all_of(path.begin(), path.end(), [&](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           kMarks.find(c) != std::string_view::npos;
  });
}

Error fileError(std::string_view what, const fs::path& path, const std::error_code& ec) {
  return fail(std::string(what) + " " + path.string() + ": " + ec.message());
}

Result<std::string> readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // errno still holds the reason from the failed open, so it must be read before any other call
  // can change it.
  if (!in) return fileError("cannot read", path, std::error_code(errno, std::generic_category()));
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

Result<std::vector<BundleFile>> readBundle(const fs::path& folder) {
  std::error_code ec;
  // With an error code the constructor reports a missing folder, or a plain file, through ec
  // instead of throwing.
  fs::recursive_directory_iterator it(folder, ec);
  if (ec) return fileError("cannot read the bundle folder", folder, ec);

  std::vector<BundleFile> files;
  for (const fs::recursive_directory_iterator end; it != end;) {
    // This reference belongs to the iterator's current entry and must not be used after the
    // increment below.
    const fs::path& entry = it->path();
    // A failed type query leaves both false: such an entry is refused.
    std::error_code typeError;
    // is_directory follows links, so a link to a folder needs the second test. The iterator does
    // not descend into such links; taken as a folder, its files would be left out silently. Here
    // it falls through and is refused, while a link to a regular file is read like the file
    // itself.
    bool isFolder = it->is_directory(typeError) && !it->is_symlink(typeError);
    if (!isFolder) {
      if (!it->is_regular_file(typeError)) return fail(entry.string() + " is not a regular file");
      std::string path = "/" + entry.lexically_relative(folder).generic_string();
      if (!isPlainUrlPath(path)) {
        return fail("cannot embed " + entry.string() +
                    ": a file name may hold only letters, digits and -._~!$&'()*+,;=:@");
      }
      Result<std::string> bytes = readFile(entry);
      if (!bytes.ok()) return bytes.error();
      files.push_back({std::move(path), std::move(bytes).value()});
    }
    // The loop header has no ++ because that form throws; increment(ec) lets a sub-folder that
    // cannot be opened end in an error result.
    it.increment(ec);
    if (ec) return fileError("cannot read the bundle folder", folder, ec);
  }
  if (files.empty()) return fail("the bundle folder " + folder.string() + " holds no files");

  // Compares bytes, so upper case sorts before lower case: "/A.txt" comes before "/a/z.css".
  std::sort(files.begin(), files.end(),
            [](const BundleFile& a, const BundleFile& b) { return a.path < b.path; });
  return files;
}

}  // namespace wrenfield::embed
