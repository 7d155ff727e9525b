// engine/notes/link_finder.h
//
// Splits a plain text into text, web-link and page-link pieces, for the
// task description's preview and link list (the autolinker):
// - a link begins only at the start of the text or after a character that
//   is not an ASCII letter or digit;
// - a link's "word" runs up to the first space or control character, other
//   white space, "<", ">" or '"';
// - page links: `wrenfield://page/` (lower case) and an id of 1 to 64
//   letters, digits and "-", followed in its word by nothing but trailing
//   punctuation (. , ; : ! ? ) ] ' " ’ ”), which stays text;
// - web links: `http://` or `https://` in any case, then an ASCII letter or
//   digit; the word, with trailing punctuation stripped while more than one
//   character follows the "//", except that a ")" stays (and stripping
//   stops) while the word has no more ")" than "(": every stripped ")"
//   counts as gone. Kept as written, case and all.
// A text longer than kMaxScannedLength UTF-16 units is one text piece,
// unscanned; the empty text has no pieces. Linear in the text's length.
// Stateless.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfield::notes {

inline constexpr size_t kMaxScannedLength = 100000;

struct LinkPiece {
  enum class Kind { kText, kUrl, kPage };
  Kind kind;
  std::string text;    // as written
  std::string target;  // the URL (the text itself) or the page id; empty for text
};

std::vector<LinkPiece> findLinksInText(std::string_view text);

}  // namespace wrenfield::notes
