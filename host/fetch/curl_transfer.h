// host/fetch/curl_transfer.h
//
// One request on curl handles of its own. The transfer runs on a private
// multi handle rather than curl_easy_perform so that another thread can
// wake its wait the moment the request is cancelled.
//
// Owned by HttpFetch::fetch for the length of one request. perform() runs on
// the owner's thread; cancel() may be called from any thread while the
// transfer exists.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include <curl/curl.h>

#include "host/fetch/http_fetch.h"

namespace wrenfield::host {

class CurlTransfer {
 public:
  CurlTransfer();
  ~CurlTransfer();
  CurlTransfer(const CurlTransfer&) = delete;
  CurlTransfer& operator=(const CurlTransfer&) = delete;

  // Sends `request` to `url` and waits for the whole answer. Fails with the
  // texts HttpFetch::fetch documents for a started request.
  // REQUIRES: called at most once; `request`'s fields are already checked.
  Result<FetchResponse> perform(const FetchRequest& request, AdmittedUrl url);

  // Ends a running perform() with "Request cancelled", or makes the next
  // one fail at once.
  void cancel();

 private:
  struct HeaderListFree {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
  };

  Result<void> exchange(long timeoutMs);
  static std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* self);

  // Everything the easy handle points at lives as long as the handle.
  CurlUrl url_;
  std::unique_ptr<curl_slist, HeaderListFree> headers_;
  std::string body_;
  bool bodyTooLarge_ = false;
  char errorText_[CURL_ERROR_SIZE] = "";

  CURL* easy_;
  CURLM* multi_;
  bool added_ = false;
  std::atomic<bool> cancelled_{false};
};

}  // namespace wrenfield::host
