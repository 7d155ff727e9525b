// engine/notes/link_finder.cc
#include "engine/notes/link_finder.h"

#include "engine/json/utf.h"
#include "engine/notes/page_link_url.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

// Scans the text once from left to right, trying a page link and then a web link at the positions
// where one may begin. The helpers only work out where a link ends; findLinksInText turns those
// offsets into pieces and copies the plain text between links. Joined in order, the texts of the
// pieces give back the whole input.
constexpr std::string_view kRightSingleQuote = "\u2019";
constexpr std::string_view kRightDoubleQuote = "\u201D";
constexpr size_t kSchemeSkip = 4;  // past "http" when no link starts there

bool isAsciiAlnum(char c) { return schedule::isAsciiLetter(c) || schedule::isAsciiDigit(c); }

bool endsWord(std::string_view text, size_t at) {
  const unsigned char c = static_cast<unsigned char>(text[at]);
  return c <= 0x20 || c == '<' || c == '>' || c == '"' || schedule::whitespaceLength(text, at) > 0;
}

size_t wordEnd(std::string_view text, size_t at) {
  while (at < text.size() && !endsWord(text, at)) ++at;
  return at;
}

// Bytes of the trailing punctuation character at text[at]; 0 for none.
size_t punctuationLength(std::string_view text, size_t at) {
  switch (text[at]) {
    case '.':
    case ',':
    case ';':
    case ':':
    case '!':
    case '?':
    case ')':
    case ']':
    case '\'':
    case '"':
      return 1;
    default:
      break;
  }
  const std::string_view rest = text.substr(at);
  // Both quotes take three bytes in UTF-8, so one size serves for either.
  if (rest.starts_with(kRightSingleQuote) || rest.starts_with(kRightDoubleQuote)) return kRightSingleQuote.size();
  return 0;
}

// Where the character just before `end` starts.
size_t lastCharStart(std::string_view text, size_t end) {
  size_t at = end - 1;
  while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
  return at;
}

// The end of a page link starting at `at` (which holds the prefix); none
// when the id is too short or too long or the word goes on past it.
std::optional<size_t> pageLinkEnd(std::string_view text, size_t at) {
  const size_t idStart = at + kPageLinkPrefix.size();
  size_t idEnd = idStart;
  while (idEnd < text.size() && idEnd - idStart <= kMaxPageLinkIdLength && isPageLinkIdChar(text[idEnd])) ++idEnd;
  const size_t length = idEnd - idStart;
  if (length == 0 || length > kMaxPageLinkIdLength) return std::nullopt;
  // Only checks what follows the id: for "abc." the end stays before the ".", while "abc.x" gives
  // no link, because "x" is not punctuation.
  for (size_t after = idEnd; after < text.size() && !endsWord(text, after);) {
    const size_t punctuation = punctuationLength(text, after);
    if (punctuation == 0) return std::nullopt;
    after += punctuation;
  }
  return idEnd;
}

// The end of a web link whose scheme ends with "//" at `slashesEnd`.
size_t webLinkEnd(std::string_view text, size_t start, size_t slashesEnd) {
  size_t end = wordEnd(text, start);
  size_t opening = 0, closing = 0;
  for (size_t i = start; i < end; ++i) {
    // The brackets are counted once here and the count is kept up to date below, so that stripping
    // many of them does not read the word again each time.
    opening += text[i] == '(';
    closing += text[i] == ')';
  }
  // At least one character stays after the slashes, so a link is never cut down to its bare
  // scheme.
  while (end > slashesEnd + 1) {
    const size_t last = lastCharStart(text, end);
    if (punctuationLength(text, last) != end - last) break;
    if (text[last] == ')') {
      if (closing <= opening) break;
      --closing;
    }
    end = last;
  }
  return end;
}

size_t webSchemeLength(std::string_view text, size_t at) {
  if (schedule::startsWithIgnoringCase(text, at, "https://")) return 8;
  if (schedule::startsWithIgnoringCase(text, at, "http://")) return 7;
  return 0;
}

}  // namespace

std::vector<LinkPiece> findLinksInText(std::string_view text) {
  if (text.empty()) return {};
  if (json::utf16Length(text) > kMaxScannedLength) return {LinkPiece{LinkPiece::Kind::kText, std::string(text), ""}};

  std::vector<LinkPiece> pieces;
  size_t textStart = 0;
  // Text is not copied until a link is found: textStart marks the end of the last link, and no
  // empty text piece is made when two links touch.
  const auto addLink = [&](LinkPiece::Kind kind, size_t start, size_t end, std::string target) {
    if (textStart < start)
      pieces.push_back({LinkPiece::Kind::kText, std::string(text.substr(textStart, start - textStart)), ""});
    pieces.push_back({kind, std::string(text.substr(start, end - start)), std::move(target)});
    textStart = end;
  };

  for (size_t at = 0; at < text.size();) {
    // This looks at one byte, and the bytes of a non-ASCII character are not ASCII letters, so a
    // link may begin right after "é".
    if (at > 0 && isAsciiAlnum(text[at - 1])) {
      ++at;
    } else if (text.substr(at).starts_with(kPageLinkPrefix)) {
      if (const std::optional<size_t> end = pageLinkEnd(text, at)) {
        const size_t idStart = at + kPageLinkPrefix.size();
        addLink(LinkPiece::Kind::kPage, at, *end, std::string(text.substr(idStart, *end - idStart)));
        at = *end;
      } else {
        // Moves past the prefix only, so a link that begins where the failed id stood can still be
        // found.
        at += kPageLinkPrefix.size();
      }
    } else if (const size_t scheme = webSchemeLength(text, at)) {
      const size_t slashesEnd = at + scheme;
      if (slashesEnd < text.size() && isAsciiAlnum(text[slashesEnd])) {
        const size_t end = webLinkEnd(text, at, slashesEnd);
        addLink(LinkPiece::Kind::kUrl, at, end, std::string(text.substr(at, end - at)));
        at = end;
      } else {
        at += kSchemeSkip;
      }
    } else {
      ++at;
    }
  }
  if (textStart < text.size()) pieces.push_back({LinkPiece::Kind::kText, std::string(text.substr(textStart)), ""});
  return pieces;
}

}  // namespace wrenfield::notes
