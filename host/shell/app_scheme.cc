// host/shell/app_scheme.cc
//
// The custom-scheme handler. Requests for another host than the app's own
// are not found: the embedded files and the log exist only at kAppOrigin,
// which only the app's own page can reach.
#include "host/shell/app_scheme.h"

#include <string>
#include <utility>
#include <vector>

#include "host/assets/asset_server.h"
#include "host/assets/embedded_asset.h"

namespace wrenfield::host {
namespace {

void finish(WebKitURISchemeRequest* request, GInputStream* stream, gint64 length, guint status,
            const std::string& mimeType, const std::vector<std::pair<std::string, std::string>>& extraHeaders) {
  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, length);
  webkit_uri_scheme_response_set_status(reply, status, nullptr);
  webkit_uri_scheme_response_set_content_type(reply, mimeType.c_str());
  // With these headers set, WebKit reads the type from them alone, and
  // nosniff refuses a style sheet or script without one.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mimeType.c_str());
  for (const auto& [name, value] : extraHeaders) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
}

// The log's rows, written by a worker while the page reads them.
bool serveLog(WebKitURISchemeRequest* request, const BodyWriter& logWriter) {
  const char* method = webkit_uri_scheme_request_get_http_method(request);
  if (!method || std::string_view(method) != "GET") return false;
  GInputStream* stream = openPieceStream(logWriter);
  if (!stream) return false;
  finish(request, stream, -1, 200, "application/json; charset=utf-8", {{"Cache-Control", "no-store"}});
  g_object_unref(stream);
  return true;
}

void serve(WebKitURISchemeRequest* request, gpointer logWriter) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  const bool ownOrigin = std::string_view(uri).substr(0, kAppOrigin.size() + 1) == std::string(kAppOrigin) + "/";
  if (ownOrigin && path && std::string_view(path) == kLogPath &&
      serveLog(request, *static_cast<const BodyWriter*>(logWriter))) {
    return;
  }
  // Another host than the app's own finds nothing, as an empty table would.
  AssetResponse response = serveAsset(ownOrigin ? embeddedAssets() : std::span<const EmbeddedAsset>{},
                                      path ? path : "/");

  auto* body = new std::string(std::move(response.body));
  GInputStream* stream = g_memory_input_stream_new_from_data(
      body->data(), static_cast<gssize>(body->size()), [](gpointer) {});
  g_object_set_data_full(G_OBJECT(stream), "body", body, [](gpointer p) { delete static_cast<std::string*>(p); });

  finish(request, stream, static_cast<gint64>(body->size()), response.status, response.mimeType, response.headers);
  g_object_unref(stream);
}

}  // namespace

void registerAppScheme(WebKitWebContext* context, BodyWriter logWriter) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, new BodyWriter(std::move(logWriter)),
                                         [](gpointer writer) { delete static_cast<BodyWriter*>(writer); });
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure, so the page is a secure context; CORS-enabled, so module scripts
  // and engine.wasm load from it like from an https origin.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace wrenfield::host
