// host/fetch/http_fetch.h
//
// HttpFetch sends one HTTP request with libcurl and waits for the whole
// response on the calling thread (the command bridge runs fetch bodies on
// its workers). Only URLs its UrlScope admits are requested, and redirects
// are never followed, so no answer can lead a request outside the scope.
// A request may carry an id chosen by the caller; cancel(id) from any other
// thread ends it at once.
//
// One per process, shared by the fetch commands. Thread-safe: any number of
// requests may run at once, each on its caller's thread.
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/result.h"
#include "host/fetch/url_scope.h"

namespace wrenfield::host {

struct HttpField {
  std::string name;
  std::string value;
};

struct FetchRequest {
  std::string method;                // an HTTP token such as "GET" or "POST"
  std::string url;
  std::vector<HttpField> headers;    // sent in this order
  std::optional<std::string> body;   // sent as is, with its byte length
  long timeoutMs = 30'000;           // for the whole exchange; > 0
};

struct FetchResponse {
  long status = 0;
  std::vector<HttpField> headers;    // of the final answer; names in lower case, in arrival order
  std::string body;                  // the bytes received, content coding removed
};

using FetchId = std::int64_t;

class CurlTransfer;

class HttpFetch {
 public:
  explicit HttpFetch(UrlScope scope);
  HttpFetch(const HttpFetch&) = delete;
  HttpFetch& operator=(const HttpFetch&) = delete;

  // The answer, whatever its status (4xx and 5xx included). Fails before
  // any connection with the scope's error, "Invalid HTTP method: <method>"
  // or "Invalid header field: <name>" (a name that is not a token, or CR, LF
  // or NUL in a value); afterwards with "Request cancelled",
  // "Request timed out after <n> ms", "Response body is larger than 256 MiB"
  // or "Request failed: <curl's reason>".
  // REQUIRES: `id`, when given, is not used by another request, before or after.
  Result<FetchResponse> fetch(const FetchRequest& request, std::optional<FetchId> id = std::nullopt);

  // Ends the running request with this id. A cancel can overtake its request
  // on the way to a worker thread, so an id not running now is remembered
  // (the latest few) and that request fails as soon as it starts. Never fails.
  void cancel(FetchId id);

 private:
  // False when the id was cancelled before its request started.
  bool track(FetchId id, CurlTransfer& transfer);
  void untrack(FetchId id);

  const UrlScope scope_;
  std::mutex mutex_;
  std::unordered_map<FetchId, CurlTransfer*> running_;
  std::deque<FetchId> cancelledEarly_;
};

}  // namespace wrenfield::host
