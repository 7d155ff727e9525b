// host/fetch/url_scope.cc
//
// The allow-list check. curl parses; this file only compares the parts curl
// reports, plus one comparison against the text itself: the host must stand
// right after "scheme://" exactly as curl reports it, which rules out user
// information and every spelling curl would rewrite (decoded percent
// escapes, normalised IPv4 forms, a single slash after the scheme).
#include "host/fetch/url_scope.h"

#include <algorithm>
#include <optional>

namespace wrenfield::host {
namespace {

// Far above any sync URL; keeps pathological input away from the parser.
constexpr std::size_t kMaxUrlLength = 16 * 1024;
constexpr std::string_view kHttpsDefaultPort = "443";

std::string lowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The part's text, or nothing when the URL has no such part.
std::optional<std::string> getPart(CURLU* url, CURLUPart which) {
  char* text = nullptr;
  if (curl_url_get(url, which, &text, 0) != CURLUE_OK) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

bool hasUserInformation(CURLU* url) {
  return getPart(url, CURLUPART_USER) || getPart(url, CURLUPART_PASSWORD) || getPart(url, CURLUPART_OPTIONS);
}

// True when `url` begins with scheme "://" host, ignoring letter case, and
// the host ends there.
bool hostIsWrittenLiterally(std::string_view url, std::string_view scheme, std::string_view host) {
  if (host.empty()) return false;
  std::string expected = lowerAscii(scheme) + "://" + lowerAscii(host);
  if (url.size() < expected.size() || lowerAscii(url.substr(0, expected.size())) != expected) return false;
  return url.size() == expected.size() || std::string_view(":/?#").find(url[expected.size()]) != std::string_view::npos;
}

bool isLabel(std::string_view label) {
  return !label.empty() && std::all_of(label.begin(), label.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
}

}  // namespace

UrlScope::UrlScope(std::string defaultSyncHost, std::string tailnetDomain)
    : defaultSyncHost_(std::move(defaultSyncHost)), tailnetDomain_(std::move(tailnetDomain)) {}

UrlScope UrlScope::deployment() { return UrlScope(WRENFIELD_DEFAULT_SYNC_HOST, WRENFIELD_TAILNET_DOMAIN); }

bool UrlScope::isTailnetMachine(std::string_view host) const {
  std::string suffix = "." + tailnetDomain_;
  if (host.size() <= suffix.size() || !host.ends_with(suffix)) return false;
  std::string_view machine = host.substr(0, host.size() - suffix.size());
  for (;;) {
    std::size_t dot = machine.find('.');
    if (!isLabel(machine.substr(0, dot))) return false;
    if (dot == std::string_view::npos) return true;
    machine.remove_prefix(dot + 1);
  }
}

Result<AdmittedUrl> UrlScope::admit(std::string_view url) const {
  std::string text(url);
  auto invalid = [&] { return fail("Not a valid URL: " + text); };
  auto outside = [&] { return fail("URL is outside the allowed scope: " + text); };
  if (text.size() > kMaxUrlLength || text.find('\0') != std::string::npos) return invalid();

  CurlUrl parsed(curl_url());
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return invalid();
  std::string scheme = getPart(parsed.get(), CURLUPART_SCHEME).value_or("");
  std::string host = getPart(parsed.get(), CURLUPART_HOST).value_or("");
  std::optional<std::string> port = getPart(parsed.get(), CURLUPART_PORT);
  if (hasUserInformation(parsed.get()) || !hostIsWrittenLiterally(text, scheme, host)) return outside();

  host = lowerAscii(host);
  bool onThisMachine = host == "localhost" || host == "127.0.0.1";
  bool allowed = false;
  if (scheme == "http") {
    allowed = onThisMachine;
  } else if (scheme == "https") {
    allowed = (!port || *port == kHttpsDefaultPort) && (host == defaultSyncHost_ || isTailnetMachine(host));
  }
  if (!allowed) return outside();
  if (curl_url_set(parsed.get(), CURLUPART_HOST, host.c_str(), 0) != CURLUE_OK) return invalid();
  return AdmittedUrl{std::move(parsed), onThisMachine};
}

}  // namespace wrenfield::host
