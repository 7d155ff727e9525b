// engine/notes/link_target.cc
#include "engine/notes/link_target.h"

#include "engine/notes/page_link_url.h"
#include "engine/notes/web_url.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::notes {
namespace {

// Answers two separate questions about a link target, with parseLink as the test for page links in
// both. classifyTarget trims only the ends and leaves web URLs to parseWebUrl, while
// acceptLinkTarget drops white space and controls everywhere and then compares the scheme with
// this list.
constexpr std::string_view kAcceptedSchemes[] = {"http", "https",  "ftp", "ftps", "mailto",
                                                 "tel",  "callto", "sms", "cid",  "xmpp"};

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isSchemeRunChar(char c) { return isAsciiLetter(c) || c == '+' || c == '.' || c == '-'; }

std::string withoutSpaceOrControls(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    if (static_cast<unsigned char>(text[at]) < 0x20) {
      ++at;
    } else if (const size_t space = schedule::whitespaceLength(text, at)) {
      at += space;
    } else {
      out.push_back(text[at++]);
    }
  }
  return out;
}

bool startsWithAcceptedScheme(std::string_view text) {
  for (std::string_view scheme : kAcceptedSchemes) {
    // The size test keeps the index in range, and the colon must come right after the name, so
    // "https:" does not match as "http".
    if (text.size() > scheme.size() && text[scheme.size()] == ':' &&
        schedule::startsWithIgnoringCase(text, 0, scheme)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string_view linkTargetKindName(LinkTarget::Kind kind) {
  switch (kind) {
    case LinkTarget::Kind::kPage:
      return "page";
    case LinkTarget::Kind::kMissingPage:
      return "missing-page";
    case LinkTarget::Kind::kExternal:
      return "external";
    case LinkTarget::Kind::kIgnore:
      break;
  }
  return "ignore";
}

// Page links are tried first, and isPageLive is called only for them, at most once.
LinkTarget classifyTarget(const json::Json& href, FunctionRef<bool(std::string_view pageId)> isPageLive) {
  if (!href.isString()) return {LinkTarget::Kind::kIgnore, ""};
  const std::string_view text = schedule::trimWhitespace(href.asString());
  if (const std::optional<std::string_view> pageId = parseLink(text)) {
    if (isPageLive(*pageId)) return {LinkTarget::Kind::kPage, std::string(*pageId)};
    return {LinkTarget::Kind::kMissingPage, ""};
  }
  std::optional<WebUrl> url = parseWebUrl(text);
  if (!url || url->emptyPath) return {LinkTarget::Kind::kIgnore, ""};
  return {LinkTarget::Kind::kExternal, std::move(url->href)};
}

bool acceptLinkTarget(std::string_view href) {
  if (href.empty()) return true;
  const std::string text = withoutSpaceOrControls(href);
  if (parseLink(text) || startsWithAcceptedScheme(text)) return true;
  // An empty href was accepted above, but one made only of white space or controls ends up here
  // and is refused; front() below also needs a character.
  if (text.empty()) return false;
  if (!isAsciiLetter(text.front())) return true;
  size_t run = 0;
  while (run < text.size() && isSchemeRunChar(text[run])) ++run;
  // "java\tscript:x" has become "javascript:x", whose run stops at the colon, so it is refused;
  // "notes/a:b" stops at the "/" and is kept.
  return run == text.size() || text[run] != ':';
}

}  // namespace wrenfield::notes
