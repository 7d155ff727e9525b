// tools/embed_assets/write_if_changed.cc
#include "tools/embed_assets/write_if_changed.h"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace wrenfield::embed {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened counts as different, so a first run goes on to write it.
bool holds(const fs::path& path, std::string_view content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string current{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return current == content;
}

}  // namespace

Result<bool> writeIfChanged(const fs::path& path, std::string_view content) {
  if (holds(path, content)) return false;

  fs::path temporary = path;
  // Appends to the name without a separator, so "table.cc" becomes "table.cc.tmp" in the same
  // folder; a rename cannot cross file systems.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    // Closing before the test flushes the buffer, so a full disk is noticed here and the old file
    // stays in place.
    out.close();
    if (!out) return fail("cannot write " + temporary.string());
  }
  std::error_code ec;
  fs::rename(temporary, path, ec);
  if (ec) {
    fs::remove(temporary, ec);
    return fail("cannot replace " + path.string() + ": " + ec.message());
  }
  return true;
}

}  // namespace wrenfield::embed
