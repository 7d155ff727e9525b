// host/fetch/curl_transfer.cc
//
// Setting up and running one curl transfer. What the caller sent goes out
// unchanged; what curl adds is kept small: no redirects, no proxy for this
// machine, no "Expect: 100-continue" pause, and an advertised content coding
// that curl removes again.
#include "host/fetch/curl_transfer.h"

#include <algorithm>

namespace wrenfield::host {
namespace {

constexpr std::size_t kMaxResponseBytes = 256u * 1024 * 1024;
// The longest one wait may last; curl's own timers shorten it as needed.
constexpr int kWaitSliceMs = 1000;

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// curl drops a field written "Name:"; "Name;" sends it with an empty value.
curl_slist* headerList(const std::vector<HttpField>& fields) {
  curl_slist* list = nullptr;
  bool callerSentExpect = false;
  auto append = [&list](const std::string& line) {
    if (curl_slist* grown = curl_slist_append(list, line.c_str())) list = grown;
  };
  for (const HttpField& field : fields) {
    callerSentExpect = callerSentExpect || lowerAscii(field.name) == "expect";
    append(field.value.empty() ? field.name + ";" : field.name + ": " + field.value);
  }
  // Without this, curl holds bodies over 1 MiB back until the server says
  // "100 Continue", or a second passes.
  if (!callerSentExpect) append("Expect:");
  return list;
}

void setMethodAndBody(CURL* easy, const FetchRequest& request) {
  const std::string& method = request.method;
  if (request.body || method == "POST") {
    const std::string& body = request.body ? *request.body : std::string();
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.c_str());
    if (method != "POST") curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  } else if (method == "GET") {
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  } else if (method == "HEAD") {
    curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
  } else {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, method.c_str());
  }
}

}  // namespace

CurlTransfer::CurlTransfer() : easy_(curl_easy_init()), multi_(curl_multi_init()) {}

CurlTransfer::~CurlTransfer() {
  if (added_) curl_multi_remove_handle(multi_, easy_);
  if (easy_) curl_easy_cleanup(easy_);
  if (multi_) curl_multi_cleanup(multi_);
}

void CurlTransfer::cancel() {
  cancelled_.store(true);
  if (multi_) curl_multi_wakeup(multi_);
}

std::size_t CurlTransfer::collectBody(char* data, std::size_t size, std::size_t count, void* self) {
  auto* transfer = static_cast<CurlTransfer*>(self);
  std::size_t bytes = size * count;
  if (transfer->body_.size() + bytes > kMaxResponseBytes) {
    transfer->bodyTooLarge_ = true;
    return 0;  // curl ends the transfer with a write error
  }
  transfer->body_.append(data, bytes);
  return bytes;
}

Result<FetchResponse> CurlTransfer::perform(const FetchRequest& request, AdmittedUrl url) {
  if (!easy_ || !multi_) return fail("Request failed: could not set up a transfer");
  url_ = std::move(url.url);
  headers_.reset(headerList(request.headers));

  curl_easy_setopt(easy_, CURLOPT_CURLU, url_.get());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
  // Sync never needs a redirect, and following one could leave the scope.
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 0L);
  // A server on this machine is reached directly, whatever proxy the
  // environment names.
  if (url.onThisMachine) curl_easy_setopt(easy_, CURLOPT_PROXY, "");
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, request.timeoutMs);
  curl_easy_setopt(easy_, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headers_.get());
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &CurlTransfer::collectBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorText_);
  setMethodAndBody(easy_, request);

  if (Result<void> exchanged = exchange(request.timeoutMs); !exchanged.ok()) return exchanged.error();

  FetchResponse response;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &response.status);
  for (curl_header* field = nullptr; (field = curl_easy_nextheader(easy_, CURLH_HEADER, -1, field));) {
    response.headers.push_back({lowerAscii(field->name), field->value});
  }
  response.body = std::move(body_);
  return response;
}

Result<void> CurlTransfer::exchange(long timeoutMs) {
  auto cancelled = [] { return fail("Request cancelled"); };
  if (curl_multi_add_handle(multi_, easy_) != CURLM_OK) return fail("Request failed: could not start the transfer");
  added_ = true;
  for (;;) {
    if (cancelled_.load()) return cancelled();
    int stillRunning = 0;
    if (curl_multi_perform(multi_, &stillRunning) != CURLM_OK) return fail("Request failed: transfer error");
    if (stillRunning == 0) break;
    if (cancelled_.load()) return cancelled();
    if (curl_multi_poll(multi_, nullptr, 0, kWaitSliceMs, nullptr) != CURLM_OK) {
      return fail("Request failed: transfer error");
    }
  }

  CURLcode result = CURLE_FAILED_INIT;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg == CURLMSG_DONE) result = message->data.result;
  }
  if (result == CURLE_OK) return {};
  if (bodyTooLarge_) return fail("Response body is larger than " + std::to_string(kMaxResponseBytes >> 20) + " MiB");
  if (result == CURLE_OPERATION_TIMEDOUT) return fail("Request timed out after " + std::to_string(timeoutMs) + " ms");
  return fail("Request failed: " + std::string(errorText_[0] != '\0' ? errorText_ : curl_easy_strerror(result)));
}

}  // namespace wrenfield::host
