// engine/notes/white_space.cc
#include "engine/notes/white_space.h"

#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {

using schedule::skipWhitespace;
using schedule::whitespaceLength;

std::string collapseWhiteSpace(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    if (whitespaceLength(text, at) > 0) {
      out += ' ';
      at = skipWhitespace(text, at);
    } else {
      out += text[at++];
    }
  }
  return out;
}

std::string_view withoutLeadingWhiteSpace(std::string_view text) { return text.substr(skipWhitespace(text, 0)); }

std::string_view withoutTrailingWhiteSpace(std::string_view text) {
  size_t end = 0;
  for (size_t at = 0; at < text.size();) {
    if (const size_t space = whitespaceLength(text, at)) {
      at += space;
    } else {
      end = ++at;
    }
  }
  return text.substr(0, end);
}

}  // namespace wrenfield::notes
