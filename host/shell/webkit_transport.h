// host/shell/webkit_transport.h
//
// Carries command-bridge messages between the page and the host in the app:
// the page calls window.webkit.messageHandlers.wrenfield.postMessage(text)
// with {"cmd", "args"} as JSON text and gets a promise. The answer is the
// result's JSON text (the page parses it) or a rejection whose message is
// the host's error string. Text, not marshalled objects, so key order and
// every value survive the crossing.
//
// Lives on the main thread; replies from worker threads are carried back to
// it before they touch WebKit.
#pragma once

#include <string_view>

#include <webkit2/webkit2.h>

#include "host/bridge/command_bridge.h"

namespace wrenfield::host {

inline constexpr std::string_view kMessageHandlerName = "wrenfield";

// REQUIRES: `bridge` outlives `manager`.
void connectCommandBridge(WebKitUserContentManager* manager, CommandBridge& bridge);

// Delivers a host event to the page's __wrenfieldHost.dispatch(name, payload).
// `payloadJson` is JSON text. `handled` (may be null) learns whether the page
// had a handler for it.
void dispatchToPage(WebKitWebView* view, std::string_view name, std::string_view payloadJson,
                    void (*handled)(bool, gpointer) = nullptr, gpointer data = nullptr);

}  // namespace wrenfield::host
