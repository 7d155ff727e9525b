// engine/notes/markdown_escape.cc
//
// Two passes: the starts of lines mark the block markers they would begin,
// then every character is copied with a backslash before each marked one
// and before each that could be inline markup where it stands.
#include "engine/notes/markdown_escape.h"

#include <vector>

#include "engine/notes/markdown_inline.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

using schedule::isAsciiDigit;
using schedule::isAsciiLetter;

bool isAsciiAlnum(char c) { return isAsciiLetter(c) || isAsciiDigit(c); }
bool isSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

class Escaper {
 public:
  explicit Escaper(std::string_view text) : text_(text), marked_(text.size(), false) {}

  std::string escaped(bool lineStart) {
    if (lineStart) markLineStart(0, false);
    for (size_t at = 0; at < text_.size(); ++at) {
      if (text_[at] == '\n') markLineStart(at + 1, true);
    }
    std::string out;
    out.reserve(text_.size() + text_.size() / 8);
    for (size_t at = 0; at < text_.size();) {
      if (text_[at] == '\\') {
        at = copyBackslashes(at, out);
        continue;
      }
      if (marked_[at] || couldBeInlineMarkup(at)) out += '\\';
      out += text_[at++];
    }
    return out;
  }

 private:
  size_t size() const { return text_.size(); }
  bool whiteSpaceAt(size_t at) const { return at < size() && schedule::whitespaceLength(text_, at) > 0; }
  // The end of the run or white space: where a block marker may stop.
  bool endsMarker(size_t at) const { return at == size() || whiteSpaceAt(at); }

  // The writer escapes a "<" that could start a tag, with the backslashes
  // right before it.
  bool writerEscapes(size_t at) const {
    if (at + 1 >= size() || text_[at] != '<') return false;
    const char next = text_[at + 1];
    return isAsciiLetter(next) || next == '/' || next == '!' || next == '?';
  }

  // Copies the run of backslashes at `at` and answers its end. Inside the
  // run each escapes the next; the last escapes what follows it when that
  // is a character the reader unescapes, a line feed or the end.
  size_t copyBackslashes(size_t at, std::string& out) const {
    size_t end = at;
    while (end < size() && text_[end] == '\\') ++end;
    const bool leftToWriter = writerEscapes(end);
    const bool lastEscapes = end == size() || text_[end] == '\n' || isEscapableInPlainText(text_[end]);
    for (size_t i = at; i < end; ++i) {
      if (!leftToWriter && (i + 1 < end || lastEscapes)) out += '\\';
      out += '\\';
    }
    return end;
  }

  bool couldBeInlineMarkup(size_t at) const {
    const bool hasBefore = at > 0;
    const bool hasAfter = at + 1 < size();
    const char before = hasBefore ? text_[at - 1] : '\0';
    const char after = hasAfter ? text_[at + 1] : '\0';
    switch (text_[at]) {
      case '`':
      case '[':
      case ']':
        return true;
      case '*':
        return !(isSpaceOrTab(before) && isSpaceOrTab(after));
      case '_':
        return !(isAsciiAlnum(before) && isAsciiAlnum(after));
      case '~':
        return !(hasBefore && hasAfter && before != '~' && after != '~');
      case '<':
        return hasAfter && !whiteSpaceAt(at + 1) && !writerEscapes(at);
      default:
        return false;
    }
  }

  // Whether the line from `first` is three or more "-" with white space
  // between them.
  bool isDashBreak(size_t first) const {
    size_t dashes = 0;
    for (size_t at = first; at < size() && text_[at] != '\n';) {
      if (text_[at] == '-') {
        ++dashes;
        ++at;
      } else if (const size_t space = schedule::whitespaceLength(text_, at)) {
        at += space;
      } else {
        return false;
      }
    }
    return dashes >= 3;
  }

  // `afterLineFeed`: the line continues a paragraph, where a row of a table
  // can start.
  void markLineStart(size_t start, bool afterLineFeed) {
    size_t first = start;
    while (first < size() && text_[first] != '\n' && whiteSpaceAt(first))
      first += schedule::whitespaceLength(text_, first);
    if (first == size()) return;
    switch (text_[first]) {
      case '>':
      case '*':
        marked_[first] = true;
        return;
      case '#': {
        size_t hashes = first;
        while (hashes < size() && text_[hashes] == '#') ++hashes;
        marked_[first] = hashes - first <= 6 && endsMarker(hashes);
        return;
      }
      case '+':
        marked_[first] = endsMarker(first + 1);
        return;
      case '-':
        marked_[first] = endsMarker(first + 1) || isDashBreak(first);
        return;
      case '|':
        marked_[first] = afterLineFeed;
        return;
      default:
        break;
    }
    const size_t digits = schedule::digitRunEnd(text_, first);
    if (digits > first && digits < size() && (text_[digits] == '.' || text_[digits] == ')') &&
        endsMarker(digits + 1))
      marked_[digits] = true;
  }

  std::string_view text_;
  std::vector<bool> marked_;
};

}  // namespace

std::string escapeMarkdownText(std::string_view text, bool lineStart) { return Escaper(text).escaped(lineStart); }

}  // namespace wrenfield::notes
