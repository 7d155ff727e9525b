// tools/http_server/http_message.cc
//
// Request-head reading and response writing. Anything that could make the
// two ends disagree about where a message ends (bare CR or LF, folded
// lines, conflicting lengths, transfer codings) is refused rather than
// guessed at.
#include "tools/http_server/http_message.h"

#include <algorithm>
#include <charconv>

namespace wrenfield::http_server {
namespace {

constexpr std::string_view kCrlf = "\r\n";
// Counts digits as sent, so leading zeros use up the allowance too. The largest value it lets
// through is 999999999999999999, so the later conversion has no overflow to handle.
constexpr std::size_t kMaxLengthDigits = 18;  // fits std::size_t with room to spare

// Works on ASCII only and ignores the locale; bytes from 0x80 up pass through unchanged.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The size check has to come first: this form of std::equal reads as many characters from `b` as
  // `a` holds.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lowerAscii(x) == lowerAscii(y); });
}

bool isTokenChar(char c) {
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

// An empty name is no token, which is how a header line starting with a colon gets refused.
bool isToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isTokenChar);
}

// Field values may hold visible characters, spaces, tabs and bytes >= 0x80.
bool isFieldValue(std::string_view text) {
  return std::none_of(text.begin(), text.end(), [](char c) {
    // Plain char may be signed. Without the cast a byte such as 0xE9 would be negative and count
    // as a control character.
    auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && byte != '\t') || byte == 0x7f;
  });
}

bool isTarget(std::string_view text) {
  return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
    auto byte = static_cast<unsigned char>(c);
    // Stricter than a field value: space and tab are out as well, since spaces separate the parts
    // of the request line.
    return byte <= 0x20 || byte == 0x7f;
  });
}

std::string_view trimWhitespace(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// True when a comma-separated field value lists `token`.
bool listsToken(std::string_view value, std::string_view token) {
  // For "keep-alive, Close" and the token "close", the first round compares "keep-alive", the
  // second trims " Close" and matches. Without a comma, substr takes the whole rest and the loop
  // ends after that element.
  while (!value.empty()) {
    std::size_t comma = value.find(',');
    if (equalsIgnoringCase(trimWhitespace(value.substr(0, comma)), token)) return true;
    if (comma == std::string_view::npos) break;
    value.remove_prefix(comma + 1);
  }
  return false;
}

HeadRefused badRequest(std::string reason) { return HeadRefused{400, std::move(reason)}; }

std::string_view reasonPhrase(int status) {
  switch (status) {
    case 100: return "Continue";
    case 200: return "OK";
    case 201: return "Created";
    case 202: return "Accepted";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 409: return "Conflict";
    case 411: return "Length Required";
    case 413: return "Content Too Large";
    case 415: return "Unsupported Media Type";
    case 422: return "Unprocessable Content";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    case 504: return "Gateway Timeout";
    case 505: return "HTTP Version Not Supported";
    // An unlisted status is still sent, with an empty phrase: 299 gives "HTTP/1.1 299 " and the
    // line end.
    default: return "";
  }
}

bool isServerOwnedField(std::string_view name) {
  return equalsIgnoringCase(name, "Content-Length") || equalsIgnoringCase(name, "Connection") ||
         equalsIgnoringCase(name, "Transfer-Encoding");
}

bool canBeSent(const Response& response) {
  // A 1xx status is only interim, so a client given one as the answer would go on waiting for the
  // final response.
  if (response.status < 200 || response.status > 599) return false;
  return std::all_of(response.headers.begin(), response.headers.end(),
                     [](const auto& field) { return isToken(field.first) && isFieldValue(field.second); });
}

}  // namespace

std::optional<std::string_view> Request::header(std::string_view name) const {
  for (const auto& [fieldName, value] : headers) {
    // The view points into this request's own `headers`, so it must not outlive the request or a
    // change to that list. With repeated fields, later values are reachable only through
    // `headers`.
    if (equalsIgnoringCase(fieldName, name)) return value;
  }
  return std::nullopt;
}

HeadOutcome parseRequestHead(std::string_view buffer, const Limits& limits) {
  // Skipped empty lines still count towards `headBytes`, which is an offset from the start of the
  // buffer. For "\r\nGET / HTTP/1.1\r\n\r\n", start is 2, end is 16 and headBytes is 20.
  std::size_t start = 0;
  while (buffer.substr(start, kCrlf.size()) == kCrlf) start += kCrlf.size();
  std::size_t end = buffer.find("\r\n\r\n", start);
  // While the head is unfinished, all bytes so far count as head. The limit check therefore comes
  // before the incomplete result: a head that never ends is refused once it passes the limit
  // instead of asking for more bytes forever. Body bytes behind a finished head are not counted.
  std::size_t headBytes = end == std::string_view::npos ? buffer.size() : end + 4;
  if (headBytes > limits.maxHeaderBytes) return HeadRefused{431, "Request header fields too large"};
  if (end == std::string_view::npos) return HeadIncomplete{};

  std::vector<std::string_view> lines;
  // Yields at least the request line, and no line is empty: leading CRLFs were skipped, and an
  // empty line further on would have been the end of the head. `lines.front()` and the
  // `line.front()` calls below rely on this.
  for (std::string_view rest = buffer.substr(start, end - start);;) {
    std::size_t lineEnd = rest.find(kCrlf);
    lines.push_back(rest.substr(0, lineEnd));
    if (lineEnd == std::string_view::npos) break;
    rest.remove_prefix(lineEnd + kCrlf.size());
  }
  for (std::string_view line : lines) {
    // Splitting used up the CRLF pairs, so a CR or LF found here stands alone. The explicit length
    // 3 keeps the NUL in the search set; a view built from the bare literal would stop before it.
    if (line.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) {
      return badRequest("Stray CR, LF or NUL in the request head");
    }
  }

  // The braces zero the sizes and flags, so `expectsContinue` stays false unless an Expect field
  // sets it.
  ParsedHead parsed{};
  Request& request = parsed.request;
  std::string_view requestLine = lines.front();
  std::size_t firstSpace = requestLine.find(' ');
  if (firstSpace == std::string_view::npos) return badRequest("Malformed request line");
  std::size_t secondSpace = requestLine.find(' ', firstSpace + 1);
  // Exactly two spaces are allowed. "GET HTTP/1.1" has one and "GET  / HTTP/1.1" has three, so
  // both are refused.
  if (secondSpace == std::string_view::npos || requestLine.find(' ', secondSpace + 1) != std::string_view::npos) {
    return badRequest("Malformed request line");
  }
  std::string_view method = requestLine.substr(0, firstSpace);
  std::string_view target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
  std::string_view version = requestLine.substr(secondSpace + 1);
  if (!isToken(method) || !isTarget(target)) return badRequest("Malformed request line");
  bool http11 = version == "HTTP/1.1";
  // The comparison is case-sensitive: "HTTP/2.0" gets 505, while "http/1.1" is merely malformed
  // and gets 400. Method and target were checked before, so a bad one gets 400 whatever the
  // version.
  if (!http11 && version != "HTTP/1.0") {
    if (version.substr(0, 5) == "HTTP/") return HeadRefused{505, "Only HTTP/1.1 and HTTP/1.0 are served"};
    return badRequest("Malformed request line");
  }
  request.method = std::string(method);
  request.target = std::string(target);

  // Kept optional so that an absent length differs from a sent zero; "0" followed by "5" must
  // count as a conflict.
  std::optional<std::size_t> contentLength;
  bool closeRequested = false;
  bool keepAliveRequested = false;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string_view line = lines[i];
    if (line.front() == ' ' || line.front() == '\t') return badRequest("Folded header lines are not accepted");
    std::size_t colon = line.find(':');
    // The name runs right up to the colon, so a space inside it or before the colon ("Host : a")
    // fails the token check.
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) {
      return badRequest("Malformed header field");
    }
    std::string_view name = line.substr(0, colon);
    std::string_view value = trimWhitespace(line.substr(colon + 1));
    if (!isFieldValue(value)) return badRequest("Malformed header field");

    // Refused on sight, so a Content-Length sent beside it never gets to decide where the body
    // ends.
    if (equalsIgnoringCase(name, "Transfer-Encoding")) {
      return HeadRefused{501, "Request bodies must be sent with Content-Length"};
    }
    if (equalsIgnoringCase(name, "Content-Length")) {
      // from_chars stops quietly at the first character that is no digit and would read "12abc" as
      // 12. Checking all characters first also rules out signs and lists such as "5, 5".
      if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return badRequest("Malformed Content-Length");
      }
      if (value.size() > kMaxLengthDigits) return HeadRefused{413, "Request body too large"};
      std::size_t length = 0;
      std::from_chars(value.data(), value.data() + value.size(), length);
      // Numbers are compared, not text, so "5" and "05" agree and repeating the same length is
      // accepted.
      if (contentLength && *contentLength != length) return badRequest("Conflicting Content-Length fields");
      contentLength = length;
    } else if (equalsIgnoringCase(name, "Connection")) {
      // Several Connection fields add up: an option seen once stays set whatever later fields say.
      closeRequested = closeRequested || listsToken(value, "close");
      keepAliveRequested = keepAliveRequested || listsToken(value, "keep-alive");
    } else if (equalsIgnoringCase(name, "Expect")) {
      parsed.expectsContinue = equalsIgnoringCase(value, "100-continue");
    }
    // Content-Length, Connection and Expect are kept as well, so the handler sees the fields it
    // was sent.
    request.headers.emplace_back(std::string(name), std::string(value));
  }

  // A request without Content-Length has no body. The limit itself is still allowed: with 1024, a
  // length of 1024 passes and 1025 is refused.
  parsed.contentLength = contentLength.value_or(0);
  if (parsed.contentLength > limits.maxBodyBytes) return HeadRefused{413, "Request body too large"};
  parsed.headBytes = headBytes;
  // HTTP/1.1 connections persist by default, while HTTP/1.0 clients have to ask. "close" wins over
  // "keep-alive" if both were sent.
  parsed.keepAlive = !closeRequested && (http11 || keepAliveRequested);
  return parsed;
}

std::string serializeResponse(const Response& response, bool headRequest, bool keepAlive) {
  if (!canBeSent(response)) {
    // Recurses once at most, because the replacement has a valid status and no fields. The check
    // runs before any output is built, so nothing of the rejected response gets out.
    return serializeResponse(Response{500, {}, "Invalid response from the handler\n"}, headRequest, keepAlive);
  }
  bool hasBody = response.status != 204 && response.status != 304;
  std::string out = "HTTP/1.1 " + std::to_string(response.status) + " ";
  out += reasonPhrase(response.status);
  out += kCrlf;
  for (const auto& [name, value] : response.headers) {
    // Dropped here because the framing is written below; a handler's copy could contradict it.
    if (isServerOwnedField(name)) continue;
    out += name + ": " + value;
    out += kCrlf;
  }
  // A HEAD answer still states the length its body would have, although the body is left out
  // below. 204 and 304 carry no length, and a body the handler set for them is dropped.
  if (hasBody) out += "Content-Length: " + std::to_string(response.body.size()) + std::string(kCrlf);
  // Also writes the empty line that ends the head, so further fields must be added above this one.
  out += keepAlive ? "Connection: keep-alive\r\n\r\n" : "Connection: close\r\n\r\n";
  if (hasBody && !headRequest) out += response.body;
  return out;
}

Response refusalResponse(const HeadRefused& refused) {
  return Response{refused.status, {{"Content-Type", "text/plain; charset=utf-8"}}, refused.reason + "\n"};
}

}  // namespace wrenfield::http_server
