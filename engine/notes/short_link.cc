// engine/notes/short_link.cc
#include "engine/notes/short_link.h"

#include <algorithm>
#include <optional>

#include "engine/json/utf.h"
#include "engine/notes/web_url.h"

namespace wrenfield::notes {
namespace {

constexpr size_t kNone = std::string_view::npos;
constexpr std::string_view kEllipsis = "\u2026";

// The host name (no credentials, no port) and the path of a URL that the
// reader accepts, read off its normalised form.
std::optional<std::string> hostAndPath(std::string_view url) {
  const std::optional<WebUrl> parsed = parseWebUrl(url);
  if (!parsed) return std::nullopt;
  std::string_view rest = std::string_view(parsed->href).substr(parsed->scheme.size() + 1);
  rest = rest.substr(0, rest.find_first_of("?#"));
  std::string_view host;
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const size_t pathStart = std::min(rest.find('/'), rest.size());
    std::string_view authority = rest.substr(0, pathStart);
    rest.remove_prefix(pathStart);
    if (const size_t at = authority.rfind('@'); at != kNone) authority.remove_prefix(at + 1);
    const size_t bracketEnd = authority.starts_with('[') ? authority.find(']') : 0;
    host = authority.substr(0, authority.find(':', bracketEnd == kNone ? 0 : bracketEnd));
  }
  if (host.starts_with("www.")) host.remove_prefix(4);
  if (rest.ends_with('/')) rest.remove_suffix(1);
  return std::string(host) + std::string(rest);
}

}  // namespace

std::string shortLinkForm(std::string_view url) {
  std::string form = hostAndPath(url).value_or(std::string(url));
  if (json::utf16Length(form) <= kShortLinkLength) return form;
  return json::fromUtf16(json::toUtf16(form).substr(0, kShortLinkLength - 1)) + std::string(kEllipsis);
}

}  // namespace wrenfield::notes
