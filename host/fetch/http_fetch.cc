// host/fetch/http_fetch.cc
//
// Checks a request before anything goes out (method and fields can only
// hold what HTTP allows, so a value can never start a second field or
// request), then runs it as a CurlTransfer that cancel() can reach by id.
#include "host/fetch/http_fetch.h"

#include <algorithm>

#include "host/fetch/curl_transfer.h"

namespace wrenfield::host {
namespace {

// Cancels whose request had not started yet; older ones are forgotten.
constexpr std::size_t kMaxEarlyCancels = 256;
constexpr std::size_t kMaxMethodLength = 32;

bool isToken(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
  });
}

bool isFieldValue(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

Result<void> checkRequest(const FetchRequest& request) {
  if (!isToken(request.method) || request.method.size() > kMaxMethodLength) {
    return fail("Invalid HTTP method: " + request.method.substr(0, kMaxMethodLength));
  }
  if (request.body && (request.method == "GET" || request.method == "HEAD")) {
    return fail("A " + request.method + " request cannot have a body");
  }
  for (const HttpField& field : request.headers) {
    if (!isToken(field.name) || !isFieldValue(field.value)) return fail("Invalid header field: " + field.name);
  }
  return {};
}

void initCurlOnce() {
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;  // a failure shows up as a failing transfer
}

}  // namespace

HttpFetch::HttpFetch(UrlScope scope) : scope_(std::move(scope)) { initCurlOnce(); }

Result<FetchResponse> HttpFetch::fetch(const FetchRequest& request, std::optional<FetchId> id) {
  Result<AdmittedUrl> url = scope_.admit(request.url);
  if (!url.ok()) return url.error();
  if (Result<void> checked = checkRequest(request); !checked.ok()) return checked.error();

  CurlTransfer transfer;
  if (id && !track(*id, transfer)) return fail("Request cancelled");
  Result<FetchResponse> response = transfer.perform(request, std::move(url).value());
  if (id) untrack(*id);
  return response;
}

void HttpFetch::cancel(FetchId id) {
  std::lock_guard lock(mutex_);
  if (auto running = running_.find(id); running != running_.end()) {
    running->second->cancel();
    return;
  }
  cancelledEarly_.push_back(id);
  if (cancelledEarly_.size() > kMaxEarlyCancels) cancelledEarly_.pop_front();
}

bool HttpFetch::track(FetchId id, CurlTransfer& transfer) {
  std::lock_guard lock(mutex_);
  if (auto early = std::find(cancelledEarly_.begin(), cancelledEarly_.end(), id); early != cancelledEarly_.end()) {
    cancelledEarly_.erase(early);
    return false;
  }
  running_[id] = &transfer;
  return true;
}

void HttpFetch::untrack(FetchId id) {
  std::lock_guard lock(mutex_);
  running_.erase(id);
}

}  // namespace wrenfield::host
