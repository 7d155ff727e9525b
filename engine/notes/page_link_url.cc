// engine/notes/page_link_url.cc
#include "engine/notes/page_link_url.h"

#include <algorithm>

namespace wrenfield::notes {

// Builds and parses page link URLs around one shared id check, so each id that makeLink accepts
// comes back unchanged from parseLink.
bool isPageLinkId(std::string_view id) {
  return !id.empty() && id.size() <= kMaxPageLinkIdLength && std::all_of(id.begin(), id.end(), isPageLinkIdChar);
}

Result<std::string> makeLink(std::string_view pageId) {
  if (!isPageLinkId(pageId)) return fail("A page link id is 1 to 64 letters, digits and \"-\"");
  return std::string(kPageLinkPrefix) + std::string(pageId);
}

std::optional<std::string_view> parseLink(std::string_view text) {
  if (!text.starts_with(kPageLinkPrefix)) return std::nullopt;
  const std::string_view id = text.substr(kPageLinkPrefix.size());
  if (!isPageLinkId(id)) return std::nullopt;
  // The view points into the caller's `text`, so that text must outlive the result.
  return id;
}

}  // namespace wrenfield::notes
