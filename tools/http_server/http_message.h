// tools/http_server/http_message.h
//
// The HTTP/1.1 messages the loopback server exchanges, the handler that
// answers them, the server's limits, and the two pure steps around a
// socket: reading a request head out of received bytes, and writing a
// response. No I/O here, so both are easy to reason about.
//
// Request heads are read strictly: CRLF line ends, token method and header
// names, no folded lines, one agreed Content-Length. Bodies come only by
// Content-Length; a Transfer-Encoding (chunked) request is refused with 501.
// Plain value types; thread-compatible.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace wrenfield::http_server {

// Header fields in arrival order, names as sent.
using Headers = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;
  std::string target;  // path and query as sent, e.g. "/invoke?x=1"
  Headers headers;
  std::string body;

  // The value of the first field with that name, ignoring letter case.
  std::optional<std::string_view> header(std::string_view name) const;
};

struct Response {
  int status = 200;
  // The server writes the framing fields (Content-Length, Connection) itself
  // and drops the handler's own fields of those names and Transfer-Encoding.
  Headers headers;
  std::string body;
};

// Answers one request. Called on the request's connection thread, so many
// calls may run at once; it may block without holding up other connections.
// An exception escaping it becomes a 500 answer.
using Handler = std::function<Response(const Request&)>;

struct Limits {
  std::size_t maxHeaderBytes = 64 * 1024;          // request line and fields
  std::size_t maxBodyBytes = 64 * 1024 * 1024;     // one request body
  std::size_t maxConnections = 64;                 // open at once; more get 503
  int idleTimeoutMs = 60'000;                      // silence before a close
};

struct HeadIncomplete {};
struct HeadRefused {
  int status;           // 400, 413, 431, 501 or 505
  std::string reason;   // a short text for the response body
};
struct ParsedHead {
  Request request;          // without its body
  std::size_t headBytes;    // where the body starts in the buffer
  std::size_t contentLength;
  bool keepAlive;           // the client allows another request afterwards
  bool expectsContinue;     // "Expect: 100-continue" was sent
};

// More bytes needed, a request to refuse, or a complete acceptable head.
using HeadOutcome = std::variant<HeadIncomplete, HeadRefused, ParsedHead>;

// Reads the request head at the start of `buffer`. Leading empty lines
// (left over from a previous request) are skipped.
HeadOutcome parseRequestHead(std::string_view buffer, const Limits& limits);

// The bytes of `response` on the wire. Without a body for HEAD requests and
// for 204 and 304 answers. A handler field whose name is not a token or whose
// value holds CR, LF or NUL turns the answer into a 500 instead, so a handler
// can never split a response.
std::string serializeResponse(const Response& response, bool headRequest, bool keepAlive);

// The answer sent for a refused request; the connection closes after it.
Response refusalResponse(const HeadRefused& refused);

}  // namespace wrenfield::http_server
