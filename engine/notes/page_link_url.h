// engine/notes/page_link_url.h
//
// The page link URL, `wrenfield://page/<id>`, by which page documents,
// task descriptions and the clipboard point at a page. The id is 1 to 64
// characters from A-Z, a-z, 0-9 and "-" (a page id is a UUID). A text is a
// page link only as a whole: no spaces around it, the prefix in lower case.
// Stateless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::notes {

inline constexpr std::string_view kPageLinkPrefix = "wrenfield://page/";
inline constexpr size_t kMaxPageLinkIdLength = 64;

inline bool isPageLinkIdChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}
bool isPageLinkId(std::string_view id);

// Fails for an id that a page link cannot carry.
Result<std::string> makeLink(std::string_view pageId);
// The id of a page link URL; nothing for any other text.
std::optional<std::string_view> parseLink(std::string_view text);

}  // namespace wrenfield::notes
