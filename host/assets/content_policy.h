// host/assets/content_policy.h
//
// The content-security policy sent with every UI file. Scripts, styles,
// images and fonts come only from the app's own origin, and the page may
// connect only to that origin: all network traffic goes through the host's
// fetch command and its URL allow-list. The command bridge needs no extra
// origin: the app talks to it through WebKit's script message handler, the
// devhost through a path on its own origin.
#pragma once

#include <string_view>

namespace wrenfield::host {

// 'wasm-unsafe-eval' lets the page compile engine.wasm; without it the web
// view refuses WebAssembly. It does not allow eval() or new Function(),
// which stay blocked. 'unsafe-inline' for styles is there because the
// rich-text editor injects style elements and style attributes.
inline std::string_view contentSecurityPolicy() {
  return "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; "
         "style-src 'self' 'unsafe-inline'; connect-src 'self'";
}

}  // namespace wrenfield::host
