// host/opener/url_opener.cc
//
// The scheme rule, read with GLib's URI parser rather than by hand, so that
// what is checked is the scheme the handler will see.
#include "host/opener/url_opener.h"

#include <glib.h>

#include <algorithm>
#include <string>

namespace wrenfield::host {
namespace {

bool isControlOrSpace(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte <= 0x20 || byte == 0x7f;
}

}  // namespace

bool isOpenableUrl(std::string_view url) {
  if (url.empty() || std::any_of(url.begin(), url.end(), isControlOrSpace)) return false;
  const std::string text(url);
  GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_NONE, nullptr);
  if (uri == nullptr) return false;
  const std::string_view scheme = g_uri_get_scheme(uri);  // GLib lowercases it
  const char* host = g_uri_get_host(uri);
  const bool web = scheme == "http" || scheme == "https";
  const bool openable = web ? host != nullptr && *host != '\0' : scheme == "mailto" || scheme == "tel";
  g_uri_unref(uri);
  return openable;
}

Result<void> UrlOpener::open(std::string_view url) {
  if (!isOpenableUrl(url)) return fail(std::string(kNotOpenableUrl));
  return launch(url);
}

}  // namespace wrenfield::host
