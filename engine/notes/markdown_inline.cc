// engine/notes/markdown_inline.cc
//
// Each step is one pass that copies the line and replaces what it matches.
// Where a step's closing delimiter does not depend on the opening one (bold,
// strike-through), the first closer after every position is found once,
// from the end, so that a line full of unmatched openers stays linear.
#include "engine/notes/markdown_inline.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/json/utf.h"
#include "engine/notes/page_link_url.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

using schedule::isWordByte;
using schedule::whitespaceLength;

constexpr size_t kNone = std::string_view::npos;
// An escape set aside: this private-use character, the decimal code, ";".
constexpr std::string_view kEscapeMark = "\uE000";

bool isWhiteSpaceAt(std::string_view s, size_t at) { return whitespaceLength(s, at) > 0; }

// Whether the character that ends just before `at` is white space.
bool isWhiteSpaceBefore(std::string_view s, size_t at) {
  size_t start = at - 1;
  while (start > 0 && at - start < 4 && (static_cast<unsigned char>(s[start]) & 0xC0) == 0x80) --start;
  return whitespaceLength(s, start) == at - start;
}

// A line terminator that a "." of a regular expression does not match.
bool isLineTerminatorAt(std::string_view s, size_t at) {
  if (s[at] == '\n' || s[at] == '\r') return true;
  const std::string_view rest = s.substr(at);
  return rest.starts_with("\u2028") || rest.starts_with("\u2029");
}

struct Replacement {
  size_t end;
  std::string text;
};

// Copies `s`, replacing each match that `matchAt` finds, left to right.
template <typename MatchAt>
std::string replaceEach(std::string_view s, MatchAt&& matchAt) {
  std::string out;
  out.reserve(s.size());
  for (size_t at = 0; at < s.size();) {
    if (std::optional<Replacement> match = matchAt(at)) {
      out += match->text;
      at = match->end;
    } else {
      out += s[at++];
    }
  }
  return out;
}

std::string setEscapesAside(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t at = 0; at < line.size(); ++at) {
    if (line[at] == '\\' && at + 1 < line.size() && isEscapableInPlainText(line[at + 1])) {
      ++at;
      out += kEscapeMark;
      out += std::to_string(static_cast<int>(line[at]));
      out += ';';
    } else {
      out += line[at];
    }
  }
  return out;
}

// Every mark and code followed by ";" becomes the character with that code
// (as a UTF-16 unit: codes wrap at 65536).
std::string restoreEscapes(std::string_view s) {
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    if (!s.substr(at).starts_with(kEscapeMark)) return std::nullopt;
    const size_t digits = at + kEscapeMark.size();
    size_t end = digits;
    uint32_t code = 0;
    while (end < s.size() && schedule::isAsciiDigit(s[end])) code = (code * 10 + (s[end++] - '0')) % 0x10000;
    if (end == digits || end == s.size() || s[end] != ';') return std::nullopt;
    std::string character;
    json::appendUtf8(character, code);
    return Replacement{end + 1, std::move(character)};
  });
}

// [text](target) or [text](target "title"), from the "[" at `at`.
struct Bracketed {
  std::string_view text;
  std::string_view target;
  size_t end;
};
std::optional<Bracketed> readBracketed(std::string_view s, size_t at) {
  const size_t textEnd = s.find(']', at + 1);
  if (textEnd == kNone || textEnd + 1 >= s.size() || s[textEnd + 1] != '(') return std::nullopt;
  const size_t targetStart = textEnd + 2;
  size_t targetEnd = targetStart;
  while (targetEnd < s.size() && s[targetEnd] != ')' && !isWhiteSpaceAt(s, targetEnd)) ++targetEnd;
  size_t close = targetEnd;
  if (close < s.size() && s[close] != ')') {
    const size_t quote = schedule::skipWhitespace(s, close);
    const size_t quoteEnd = quote < s.size() && s[quote] == '"' ? s.find('"', quote + 1) : kNone;
    if (quoteEnd != kNone) close = quoteEnd + 1;
  }
  if (close >= s.size() || s[close] != ')') return std::nullopt;
  return Bracketed{s.substr(at + 1, textEnd - at - 1), s.substr(targetStart, targetEnd - targetStart), close + 1};
}

std::string removeImages(std::string_view s) {
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    if (s[at] != '!' || at + 1 >= s.size() || s[at + 1] != '[') return std::nullopt;
    const std::optional<Bracketed> image = readBracketed(s, at + 1);
    if (!image) return std::nullopt;
    return Replacement{image->end, std::string(image->text)};
  });
}

std::string linkText(const Bracketed& link, bool keepTargets) {
  if (parseLink(link.target) || link.text.empty() || link.text == link.target) return std::string(link.target);
  if (keepTargets && !link.target.empty()) return std::string(link.text) + " " + std::string(link.target);
  return std::string(link.text);
}

std::string removeLinks(std::string_view s, bool keepTargets) {
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    if (s[at] != '[') return std::nullopt;
    const std::optional<Bracketed> link = readBracketed(s, at);
    if (!link) return std::nullopt;
    return Replacement{link->end, linkText(*link, keepTargets)};
  });
}

std::string removeAutolinks(std::string_view s) {
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    if (s[at] != '<') return std::nullopt;
    const size_t url = at + 1;
    if (!schedule::startsWithIgnoringCase(s, url, "http://") && !schedule::startsWithIgnoringCase(s, url, "https://") &&
        !schedule::startsWithIgnoringCase(s, url, "mailto:"))
      return std::nullopt;
    size_t close = url;
    while (close < s.size() && s[close] != '>' && s[close] != '<' && !isWhiteSpaceAt(s, close)) ++close;
    if (close == s.size() || s[close] != '>') return std::nullopt;
    return Replacement{close + 1, std::string(s.substr(url, close - url))};
  });
}

// A two-character delimiter around x, as in "**x**".
struct PairRule {
  std::string_view delimiter;
  bool trimmedInside;        // x neither begins nor ends with white space
  bool wordBoundaryOutside;  // no word character right outside the pair
};
constexpr PairRule kStarBold{"**", true, false};
constexpr PairRule kUnderscoreBold{"__", true, true};
constexpr PairRule kStrike{"~~", false, false};

// The first x is the shortest one: the first closer at least one character
// on, with no line terminator in between.
std::string removePairs(std::string_view s, const PairRule& rule) {
  const size_t n = s.size();
  const auto delimiterAt = [&](size_t at) { return s.substr(at).starts_with(rule.delimiter); };
  const auto closesAt = [&](size_t at) {
    return at > 0 && delimiterAt(at) && !(rule.trimmedInside && isWhiteSpaceBefore(s, at)) &&
           !(rule.wordBoundaryOutside && at + 2 < n && isWordByte(s[at + 2]));
  };
  std::vector<size_t> nextCloser(n + 1, kNone);
  std::vector<size_t> nextBreak(n + 1, n);
  for (size_t at = n; at-- > 0;) {
    nextCloser[at] = closesAt(at) ? at : nextCloser[at + 1];
    nextBreak[at] = isLineTerminatorAt(s, at) ? at : nextBreak[at + 1];
  }
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    const size_t inside = at + 2;
    if (!delimiterAt(at) || inside >= n || isLineTerminatorAt(s, inside)) return std::nullopt;
    if (rule.trimmedInside && isWhiteSpaceAt(s, inside)) return std::nullopt;
    if (rule.wordBoundaryOutside && at > 0 && isWordByte(s[at - 1])) return std::nullopt;
    const size_t close = nextCloser[inside + 1];
    if (close == kNone || nextBreak[inside] < close) return std::nullopt;
    return Replacement{close + 2, std::string(s.substr(inside, close - inside))};
  });
}

std::string removeItalic(std::string_view s, char delimiter) {
  const auto touchesOutside = [&](char c) { return isWordByte(c) || c == delimiter; };
  return replaceEach(s, [&](size_t at) -> std::optional<Replacement> {
    const size_t inside = at + 1;
    if (s[at] != delimiter || (at > 0 && touchesOutside(s[at - 1]))) return std::nullopt;
    if (inside >= s.size() || s[inside] == delimiter || isWhiteSpaceAt(s, inside)) return std::nullopt;
    const size_t close = s.find(delimiter, inside);
    if (close == kNone || isWhiteSpaceBefore(s, close)) return std::nullopt;
    if (close + 1 < s.size() && touchesOutside(s[close + 1])) return std::nullopt;
    return Replacement{close + 1, std::string(s.substr(inside, close - inside))};
  });
}

size_t backtickRunEnd(std::string_view s, size_t at) {
  while (at < s.size() && s[at] == '`') ++at;
  return at;
}

std::string removeCodeSpans(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (size_t at = 0; at < s.size();) {
    if (s[at] != '`') {
      out += s[at++];
      continue;
    }
    const size_t inside = backtickRunEnd(s, at);
    const size_t close = inside < s.size() ? s.find('`', inside) : kNone;
    if (close == kNone) {  // no span starts anywhere in this run
      out += s.substr(at, inside - at);
      at = inside;
      continue;
    }
    out += s.substr(inside, close - inside);
    at = backtickRunEnd(s, close);
  }
  return out;
}

}  // namespace

bool isEscapableInPlainText(char c) {
  constexpr std::string_view kEscapable = "\\`*_{}[]()#+-.!>~|<";
  return kEscapable.find(c) != kNone;
}

std::string removeInlineMarkup(std::string_view line, bool keepTargets) {
  std::string s = setEscapesAside(line);
  s = removeImages(s);
  s = removeLinks(s, keepTargets);
  s = removeAutolinks(s);
  s = removePairs(s, kStarBold);
  s = removePairs(s, kUnderscoreBold);
  s = removePairs(s, kStrike);
  s = removeItalic(s, '*');
  s = removeItalic(s, '_');
  s = removeCodeSpans(s);
  return restoreEscapes(s);
}

}  // namespace wrenfield::notes
