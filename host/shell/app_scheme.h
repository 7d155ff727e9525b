// host/shell/app_scheme.h
//
// The application-local origin the UI is served from. Its scheme and host
// never change between versions: the web view keys local storage (the
// user's preferences) by origin. Page links use the "wrenfield:" scheme, so
// the app itself lives on another one.
#pragma once

#include <string_view>

#include <webkit2/webkit2.h>

#include "host/shell/piece_stream.h"

namespace wrenfield::host {

inline constexpr std::string_view kAppScheme = "wrenfield-app";
inline constexpr std::string_view kAppOrigin = "wrenfield-app://main";
inline constexpr std::string_view kEntryUrl = "wrenfield-app://main/index.html";

// The path at which the page reads the change log's rows at start.
inline constexpr std::string_view kLogPath = "/log";

// Serves the embedded UI files on kAppScheme for `context`, each response
// with the content-security policy as a real header, and at kLogPath the
// body `logWriter` writes, streamed as it is written. Unknown paths get 404.
void registerAppScheme(WebKitWebContext* context, BodyWriter logWriter);

}  // namespace wrenfield::host
