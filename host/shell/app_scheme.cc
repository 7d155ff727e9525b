// host/shell/app_scheme.cc
//
// The custom-scheme handler. Requests for another host than the app's own
// are not found: the embedded files exist only at kAppOrigin.
#include "host/shell/app_scheme.h"

#include <string>

#include "host/assets/asset_server.h"
#include "host/assets/embedded_asset.h"

namespace wrenfield::host {
namespace {

void serve(WebKitURISchemeRequest* request, gpointer) {
  const char* uri = webkit_uri_scheme_request_get_uri(request);
  const char* path = webkit_uri_scheme_request_get_path(request);
  const bool ownOrigin = std::string_view(uri).substr(0, kAppOrigin.size() + 1) == std::string(kAppOrigin) + "/";
  // Another host than the app's own finds nothing, as an empty table would.
  AssetResponse response = serveAsset(ownOrigin ? embeddedAssets() : std::span<const EmbeddedAsset>{},
                                      path ? path : "/");

  auto* body = new std::string(std::move(response.body));
  GInputStream* stream = g_memory_input_stream_new_from_data(
      body->data(), static_cast<gssize>(body->size()), [](gpointer) {});
  g_object_set_data_full(G_OBJECT(stream), "body", body, [](gpointer p) { delete static_cast<std::string*>(p); });

  WebKitURISchemeResponse* reply = webkit_uri_scheme_response_new(stream, static_cast<gint64>(body->size()));
  webkit_uri_scheme_response_set_status(reply, response.status, nullptr);
  webkit_uri_scheme_response_set_content_type(reply, response.mimeType.c_str());
  // With these headers set, WebKit reads the type from them alone, and
  // nosniff refuses a style sheet or script without one.
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", response.mimeType.c_str());
  for (const auto& [name, value] : response.headers) soup_message_headers_append(headers, name.c_str(), value.c_str());
  webkit_uri_scheme_response_set_http_headers(reply, headers);  // takes ownership
  webkit_uri_scheme_request_finish_with_response(request, reply);
  g_object_unref(reply);
  g_object_unref(stream);
}

}  // namespace

void registerAppScheme(WebKitWebContext* context) {
  const std::string scheme(kAppScheme);
  webkit_web_context_register_uri_scheme(context, scheme.c_str(), serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  // Secure, so the page is a secure context; CORS-enabled, so module scripts
  // and engine.wasm load from it like from an https origin.
  webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
}

}  // namespace wrenfield::host
