// engine/notes/markdown_plain_text.cc
#include "engine/notes/markdown_plain_text.h"

#include <vector>

#include "engine/notes/markdown_inline.h"
#include "engine/notes/white_space.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

using schedule::skipWhitespace;
using schedule::whitespaceLength;

// Reduces Markdown to one plain line in a single pass over views into the caller's text. The loop
// in markdownPlainText carries one flag, whether a code fence is open, and that flag decides if a
// line is copied or goes through the break test, the block marker cut and the inline step. The
// pieces gather in one string, whose white space is tidied once at the end.
std::vector<std::string_view> splitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t start = 0;;) {
    const size_t feed = text.find('\n', start);
    if (feed == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    // The feed > start test keeps the look-back inside this line, so a feed at offset 0 reads
    // nothing before the text.
    const size_t end = feed > start && text[feed - 1] == '\r' ? feed - 1 : feed;
    lines.push_back(text.substr(start, end - start));
    start = feed + 1;
  }
}

bool isFenceLine(std::string_view line) {
  const std::string_view rest = line.substr(skipWhitespace(line, 0));
  return rest.starts_with("```") || rest.starts_with("~~~");
}

bool isThematicBreak(std::string_view line) {
  const std::string_view rest = schedule::trimWhitespace(line);
  if (rest.empty() || (rest[0] != '-' && rest[0] != '*' && rest[0] != '_')) return false;
  size_t marks = 0;
  for (size_t at = 0; at < rest.size();) {
    if (rest[at] == rest[0]) {
      ++marks;
      ++at;
    } else if (const size_t space = whitespaceLength(rest, at)) {
      at += space;
    } else {
      return false;
    }
  }
  return marks >= 3;
}

// The end of white space of at least one character at `at`; 0 for none.
size_t requiredWhitespaceEnd(std::string_view line, size_t at) {
  // A real end is at least at + 1, so 0 cannot be mistaken for a position.
  return whitespaceLength(line, at) > 0 ? skipWhitespace(line, at) : 0;
}

bool isTaskBox(std::string_view text) { return text == "[ ]" || text == "[x]" || text == "[X]"; }

// Where the line's text begins once its block marker is taken off.
size_t blockMarkerEnd(std::string_view line) {
  const size_t at = skipWhitespace(line, 0);
  if (at == line.size()) return 0;
  const char lead = line[at];
  if (lead == '#') {
    size_t hashes = at;
    while (hashes < line.size() && line[hashes] == '#') ++hashes;
    return hashes - at <= 6 ? requiredWhitespaceEnd(line, hashes) : 0;
  }
  if (lead == '>') return at + 1 + whitespaceLength(line, at + 1);
  if (lead == '-' || lead == '*' || lead == '+') {
    const size_t end = requiredWhitespaceEnd(line, at + 1);
    if (end == 0) return 0;
    // In "- [x] done" end is 2, the box fills offsets 2 to 4 and the text starts at 6. In "-
    // [x]done" no white space follows the box, so only the bullet goes.
    const size_t afterBox = isTaskBox(line.substr(end, 3)) ? requiredWhitespaceEnd(line, end + 3) : 0;
    return afterBox ? afterBox : end;
  }
  const size_t digits = schedule::digitRunEnd(line, at);
  // The size test must precede the read of line[digits]. "1.5 litres" passes here with digits at
  // 1, then fails below because 5 is not white space.
  if (digits == at || digits - at > 9 || digits == line.size() || (line[digits] != '.' && line[digits] != ')'))
    return 0;
  return requiredWhitespaceEnd(line, digits + 1);
}

}  // namespace

std::string markdownPlainText(std::string_view text, bool keepTargets) {
  std::string joined;
  bool inFence = false;
  for (std::string_view line : splitLines(text)) {
    if (isFenceLine(line)) {
      inFence = !inFence;
      continue;
    }
    joined += ' ';
    if (inFence) {
      joined += line;
    } else if (!isThematicBreak(line)) {
      joined += removeInlineMarkup(line.substr(blockMarkerEnd(line)), keepTargets);
    }
  }
  return std::string(schedule::trimWhitespace(collapseWhiteSpace(joined)));
}

}  // namespace wrenfield::notes
