// tools/embed_assets/mime_type.cc
#include "tools/embed_assets/mime_type.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace wrenfield::embed {
namespace {

struct ExtensionType {
  std::string_view extension;
  std::string_view mimeType;
};

constexpr ExtensionType kTypes[] = {
    {"html", "text/html"},         {"js", "text/javascript"},    {"mjs", "text/javascript"},
    {"css", "text/css"},           {"svg", "image/svg+xml"},     {"wasm", "application/wasm"},
    {"json", "application/json"},  {"map", "application/json"},  {"png", "image/png"},
    {"woff2", "font/woff2"},       {"woff", "font/woff"},        {"ttf", "font/ttf"},
    {"ico", "image/x-icon"},       {"txt", "text/plain"},
};

}  // namespace

std::string_view mimeTypeFor(std::string_view path) {
  // Cuts to the file name first so that a dot in a folder name cannot be taken for an extension.
  // Without a '/', npos + 1 wraps to 0 and the whole path is the name.
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  size_t dot = name.find_last_of('.');
  if (dot == std::string_view::npos) return "application/octet-stream";
  // For "/assets/a.JS" this is "JS", lower-cased below to match the table. The lambda takes
  // unsigned char because tolower is undefined for negative values other than EOF.
  std::string extension(name.substr(dot + 1));
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const ExtensionType& type : kTypes) {
    if (type.extension == extension) return type.mimeType;
  }
  return "application/octet-stream";
}

}  // namespace wrenfield::embed
