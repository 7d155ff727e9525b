// engine/notes/description_rules.cc
#include "engine/notes/description_rules.h"

#include "engine/json/utf.h"
#include "engine/notes/white_space.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

constexpr std::string_view kNbspEntity = "&nbsp;";

// Whether the text is white space only once no-break spaces, written or as
// "&nbsp;", count as spaces (U+00A0 is white space to \s already).
bool isBlankMarkdown(std::string_view text) {
  for (size_t at = 0; at < text.size();) {
    if (const size_t space = schedule::whitespaceLength(text, at)) {
      at += space;
    } else if (text.substr(at).starts_with(kNbspEntity)) {
      at += kNbspEntity.size();
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

DescriptionSize descriptionSize(std::string_view text) {
  const std::size_t length = json::utf16Length(text);
  return {length, length >= kDescriptionNearLimit, length > kDescriptionLimit};
}

std::string normaliseMarkdown(std::string_view markdown) {
  if (isBlankMarkdown(markdown)) return "";
  return std::string(withoutTrailingWhiteSpace(markdown));
}

std::string_view descriptionToStore(std::string_view stored, std::optional<std::string_view> initial,
                                    std::string_view current) {
  return initial && current == *initial ? stored : current;
}

}  // namespace wrenfield::notes
