// engine/notes/web_url.cc
//
// The URL standard's parser cut down to what an absolute http, https or
// mailto URL without spaces or control characters can meet: no base URL,
// no file scheme, no white space to strip.
#include "engine/notes/web_url.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/json/utf.h"
#include "engine/notes/ip_host.h"
#include "engine/notes/punycode.h"
#include "engine/schedule/letter_case.h"

namespace wrenfield::notes {
namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
char asciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

// The percent-encode sets: which ASCII characters, besides controls and
// everything above U+007E, each part of a URL encodes.
constexpr std::string_view kControlsOnlySet = "";
constexpr std::string_view kFragmentSet = " \"<>`";
constexpr std::string_view kQuerySet = " \"#<>";
constexpr std::string_view kSpecialQuerySet = " \"#<>'";
constexpr std::string_view kPathSet = " \"#<>?`{}";
constexpr std::string_view kUserinfoSet = " \"#<>?^`{}/:;=@[\\]|";

// Code points a host may not hold (a domain also refuses "%" and controls).
constexpr std::string_view kForbiddenHostChars = "#/:<>?@[\\]^|";

void appendPercentEncoded(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out.push_back('%');
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 0xF]);
}

// `text` with the characters of `set`, and every non-ASCII character,
// percent-encoded as UTF-8. Ill-formed bytes and lone surrogates, which a
// web page's string turns into U+FFFD, are encoded as U+FFFD.
std::string percentEncoded(std::string_view text, std::string_view set) {
  std::string out;
  for (size_t at = 0; at < text.size();) {
    const unsigned char byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      if (byte < 0x20 || byte == 0x7F || set.find(static_cast<char>(byte)) != std::string_view::npos) {
        appendPercentEncoded(out, byte);
      } else {
        out.push_back(static_cast<char>(byte));
      }
      ++at;
      continue;
    }
    const json::DecodedChar decoded = json::decodeUtf8(text, at, json::SurrogateBytes::kAccept);
    std::string utf8;
    json::appendUtf8(utf8, json::isSurrogate(decoded.codePoint) ? json::kReplacementCharacter : decoded.codePoint);
    for (char unit : utf8) appendPercentEncoded(out, static_cast<unsigned char>(unit));
    at += decoded.length;
  }
  return out;
}

int hexValue(char c) { return isAsciiDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
bool isHexDigit(char c) { return isAsciiDigit(c) || ((c | 0x20) >= 'a' && (c | 0x20) <= 'f'); }

std::string percentDecoded(std::string_view text) {
  std::string out;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '%' && at + 2 < text.size() && isHexDigit(text[at + 1]) && isHexDigit(text[at + 2])) {
      out.push_back(static_cast<char>(hexValue(text[at + 1]) * 16 + hexValue(text[at + 2])));
      at += 2;
    } else {
      out.push_back(text[at]);
    }
  }
  return out;
}

// A domain in its ASCII form: lower case, non-ASCII labels in Punycode.
std::optional<std::string> domainToAscii(std::string_view domain) {
  std::u32string label;
  std::string out;
  bool nonAscii = false;
  const auto endLabel = [&]() {
    if (nonAscii) {
      const std::optional<std::string> encoded = punycodeEncode(label);
      if (!encoded) return false;
      out += "xn--" + *encoded;
    } else {
      for (char32_t c : label) out.push_back(static_cast<char>(c));
    }
    label.clear();
    nonAscii = false;
    return true;
  };
  const std::string lowered = schedule::lowerCased(domain);
  for (size_t at = 0; at < lowered.size();) {
    const json::DecodedChar decoded = json::decodeUtf8(lowered, at, json::SurrogateBytes::kReject);
    at += decoded.length;
    if (!decoded.wellFormed) return std::nullopt;
    const char32_t c = decoded.codePoint;
    if (c == '.' || c == 0x3002 || c == 0xFF0E || c == 0xFF61) {  // full stops a domain may be typed with
      if (!endLabel()) return std::nullopt;
      out.push_back('.');
    } else {
      nonAscii = nonAscii || c >= 0x80;
      label.push_back(c < 0x80 ? static_cast<char32_t>(asciiLower(static_cast<char>(c))) : c);
    }
  }
  if (!endLabel()) return std::nullopt;
  return out;
}

bool isForbiddenDomainChar(char c) {
  const unsigned char byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7F || c == '%' || kForbiddenHostChars.find(c) != std::string_view::npos;
}

// A special URL's host, written as the URL writes it; nothing when it
// cannot be a host.
std::optional<std::string> specialHost(std::string_view input) {
  if (input.empty()) return std::nullopt;
  if (input.front() == '[') {
    if (input.size() < 2 || input.back() != ']') return std::nullopt;
    const std::optional<std::string> address = ipv6Host(input.substr(1, input.size() - 2));
    if (!address) return std::nullopt;
    return "[" + *address + "]";
  }
  const std::optional<std::string> domain = domainToAscii(percentDecoded(input));
  if (!domain || domain->empty()) return std::nullopt;
  for (char c : *domain) {
    if (isForbiddenDomainChar(c)) return std::nullopt;
  }
  return endsInANumber(*domain) ? ipv4Host(*domain) : domain;
}

// A host of a URL of another scheme: kept as written, controls and
// non-ASCII characters percent-encoded.
std::optional<std::string> opaqueHost(std::string_view input) {
  if (!input.empty() && input.front() == '[') return specialHost(input);
  for (char c : input) {
    if (kForbiddenHostChars.find(c) != std::string_view::npos) return std::nullopt;
  }
  return percentEncoded(input, kControlsOnlySet);
}

bool isSingleDot(std::string_view segment) { return segment == "." || segment == "%2e" || segment == "%2E"; }

bool isDoubleDot(std::string_view segment) {
  if (segment.size() < 2 || segment.size() > 6) return false;
  std::string lower;
  for (char c : segment) lower.push_back(asciiLower(c));
  return lower == ".." || lower == ".%2e" || lower == "%2e." || lower == "%2e%2e";
}

// The segments of a path (the text after its first separator), "." and
// ".." resolved, each percent-encoded.
std::vector<std::string> pathSegments(std::string_view text, bool backslashSeparates) {
  std::vector<std::string> segments;
  std::string_view rest = text;
  for (;;) {
    size_t end = 0;
    while (end < rest.size() && rest[end] != '/' && !(backslashSeparates && rest[end] == '\\')) ++end;
    const bool last = end == rest.size();
    const std::string segment = percentEncoded(rest.substr(0, end), kPathSet);
    if (isDoubleDot(segment)) {
      if (!segments.empty()) segments.pop_back();
      if (last) segments.emplace_back();
    } else if (isSingleDot(segment)) {
      if (last) segments.emplace_back();
    } else {
      segments.push_back(segment);
    }
    if (last) return segments;
    rest.remove_prefix(end + 1);
  }
}

std::string joinedPath(const std::vector<std::string>& segments) {
  std::string path;
  for (const std::string& segment : segments) path += "/" + segment;
  return path;
}

// The parts of what follows the scheme.
struct Tail {
  std::string_view beforeQuery;
  std::optional<std::string_view> query;
  std::optional<std::string_view> fragment;
};
Tail splitTail(std::string_view rest) {
  Tail tail;
  const size_t hash = rest.find('#');
  if (hash != std::string_view::npos) {
    tail.fragment = rest.substr(hash + 1);
    rest = rest.substr(0, hash);
  }
  const size_t question = rest.find('?');
  if (question != std::string_view::npos) {
    tail.query = rest.substr(question + 1);
    rest = rest.substr(0, question);
  }
  tail.beforeQuery = rest;
  return tail;
}

std::string queryAndFragment(const Tail& tail, std::string_view querySet) {
  std::string out;
  if (tail.query) out += "?" + percentEncoded(*tail.query, querySet);
  if (tail.fragment) out += "#" + percentEncoded(*tail.fragment, kFragmentSet);
  return out;
}

// "user:password@host:port" → the written credentials, host and port.
struct Authority {
  std::string credentials;  // "user:pass@", or empty
  std::string host;
  std::string port;  // ":8080", or empty
};
std::optional<Authority> readAuthority(std::string_view text, bool special, std::string_view defaultPort) {
  Authority authority;
  const size_t at = text.rfind('@');
  if (at != std::string_view::npos) {
    const std::string_view userinfo = text.substr(0, at);
    const size_t colon = userinfo.find(':');
    const std::string user = percentEncoded(userinfo.substr(0, colon), kUserinfoSet);
    const std::string password =
        colon == std::string_view::npos ? "" : percentEncoded(userinfo.substr(colon + 1), kUserinfoSet);
    if (!user.empty() || !password.empty())
      authority.credentials = user + (password.empty() ? "" : ":" + password) + "@";
    text.remove_prefix(at + 1);
    if (text.empty()) return std::nullopt;
  }
  // A colon inside an IPv6 address's brackets does not start the port.
  const size_t bracketEnd = text.starts_with('[') ? text.find(']') : 0;
  const size_t colon = bracketEnd == std::string_view::npos ? std::string_view::npos : text.find(':', bracketEnd);
  const std::string_view hostText = text.substr(0, colon);
  const std::optional<std::string> host = special ? specialHost(hostText) : opaqueHost(hostText);
  if (!host) return std::nullopt;
  authority.host = *host;
  if (colon != std::string_view::npos) {
    const std::string_view digits = text.substr(colon + 1);
    uint32_t port = 0;
    for (char c : digits) {
      if (!isAsciiDigit(c)) return std::nullopt;
      port = port * 10 + (c - '0');
      if (port > 65535) return std::nullopt;
    }
    if (!digits.empty()) {
      const std::string written = std::to_string(port);
      if (written != defaultPort) authority.port = ":" + written;
    }
  }
  return authority;
}

std::optional<WebUrl> httpUrl(std::string scheme, std::string_view rest) {
  while (!rest.empty() && (rest.front() == '/' || rest.front() == '\\')) rest.remove_prefix(1);
  const Tail tail = splitTail(rest);
  const size_t authorityEnd = std::min(tail.beforeQuery.find_first_of("/\\"), tail.beforeQuery.size());
  const std::optional<Authority> authority =
      readAuthority(tail.beforeQuery.substr(0, authorityEnd), true, scheme == "http" ? "80" : "443");
  if (!authority) return std::nullopt;
  std::string_view pathText = tail.beforeQuery.substr(authorityEnd);
  if (!pathText.empty()) pathText.remove_prefix(1);  // the separator that starts the path
  const std::string path = joinedPath(pathSegments(pathText, true));
  std::string href = scheme + "://" + authority->credentials + authority->host + authority->port + path +
                     queryAndFragment(tail, kSpecialQuerySet);
  return WebUrl{std::move(scheme), std::move(href), false};
}

std::optional<WebUrl> mailtoUrl(std::string scheme, std::string_view rest) {
  const Tail tail = splitTail(rest);
  std::string_view beforeQuery = tail.beforeQuery;
  std::string authorityText;
  std::string path;
  if (beforeQuery.starts_with("//")) {
    beforeQuery.remove_prefix(2);
    const size_t authorityEnd = std::min(beforeQuery.find('/'), beforeQuery.size());
    const std::optional<Authority> authority = readAuthority(beforeQuery.substr(0, authorityEnd), false, "");
    if (!authority) return std::nullopt;
    authorityText = "//" + authority->credentials + authority->host + authority->port;
    if (authorityEnd < beforeQuery.size()) path = joinedPath(pathSegments(beforeQuery.substr(authorityEnd + 1), false));
  } else if (beforeQuery.starts_with("/")) {
    const std::vector<std::string> segments = pathSegments(beforeQuery.substr(1), false);
    // A path that would begin with "//" without a host is written with "/." before it.
    path = (segments.size() > 1 && segments.front().empty() ? "/." : "") + joinedPath(segments);
  } else {
    path = percentEncoded(beforeQuery, kControlsOnlySet);
  }
  std::string href = scheme + ":" + authorityText + path + queryAndFragment(tail, kQuerySet);
  return WebUrl{std::move(scheme), std::move(href), path.empty()};
}

}  // namespace

std::optional<WebUrl> parseWebUrl(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7F) return std::nullopt;
  }
  if (text.empty() || !isAsciiAlpha(text.front())) return std::nullopt;
  size_t end = 1;
  while (end < text.size() && (isAsciiAlpha(text[end]) || isAsciiDigit(text[end]) || text[end] == '+' ||
                               text[end] == '-' || text[end] == '.')) {
    ++end;
  }
  if (end == text.size() || text[end] != ':') return std::nullopt;
  std::string scheme;
  for (char c : text.substr(0, end)) scheme.push_back(asciiLower(c));
  const std::string_view rest = text.substr(end + 1);
  if (scheme == "http" || scheme == "https") return httpUrl(std::move(scheme), rest);
  if (scheme == "mailto") return mailtoUrl(std::move(scheme), rest);
  return std::nullopt;
}

}  // namespace wrenfield::notes
