// tools/embed_assets/embed_assets_main.cc
//
// wrenfield-embed-assets <bundle folder> <output .cc>
//
// Compresses every file of a built UI bundle and writes the table source
// that the app and the devhost link. Exits 1 with a message on standard
// error when the bundle cannot be read or the output cannot be written,
// 2 on wrong usage.
#include <cstdio>
#include <string>
#include <vector>

#include "tools/embed_assets/brotli_encode.h"
#include "tools/embed_assets/bundle_files.h"
#include "tools/embed_assets/mime_type.h"
#include "tools/embed_assets/table_source.h"
#include "tools/embed_assets/write_if_changed.h"

namespace {

int failWith(const std::string& message) {
  std::fprintf(stderr, "wrenfield-embed-assets: %s\n", message.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace wrenfield::embed;
  if (argc != 3) {
    std::fprintf(stderr, "usage: wrenfield-embed-assets <bundle folder> <output .cc>\n");
    return 2;
  }

  auto files = readBundle(argv[1]);
  if (!files.ok()) return failWith(files.message());

  std::vector<TableEntry> entries;
  entries.reserve(files->size());
  for (const BundleFile& file : *files) {
    auto brotli = compressBrotli(file.bytes);
    if (!brotli.ok()) return failWith(file.path + ": " + brotli.message());
    entries.push_back(
        {file.path, mimeTypeFor(file.path), std::move(brotli).value(), file.bytes.size()});
  }

  auto written = writeIfChanged(argv[2], tableSource(entries));
  if (!written.ok()) return failWith(written.message());
  return 0;
}
