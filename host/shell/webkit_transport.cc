/*
 * Turns a page's script message into a call on the bridge and sends the answer back, and runs
 * small scripts that deliver host events to the page. onMessage wraps WebKit's reply in a Reply
 * that only queues the result; deliver then settles the promise on the main loop. In the other
 * direction, dispatchToPage evaluates a script whose boolean result reaches the caller through
 * onDispatched.
 */
#include "host/shell/webkit_transport.h"

#include <memory>
#include <string>

namespace wrenfield::host {
namespace {

// Owns one reference each to reply and context, taken in onMessage and released in deliver. An
// answer must therefore be given exactly once: a second would release them again, and none would
// leak them.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  CommandResult result;
};

gboolean deliver(gpointer data) {
  std::unique_ptr<PendingReply> pending(static_cast<PendingReply*>(data));
  if (pending->result.ok()) {
    JSCValue* value = jsc_value_new_string(pending->context, pending->result.value().c_str());
    webkit_script_message_reply_return_value(pending->reply, value);
    g_object_unref(value);
  } else {
    webkit_script_message_reply_return_error_message(pending->reply, pending->result.message().c_str());
  }
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->context);
  return G_SOURCE_REMOVE;
}

gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply, gpointer data) {
  auto& bridge = *static_cast<CommandBridge*>(data);
  JSCContext* context = JSC_CONTEXT(g_object_ref(jsc_value_get_context(value)));
  webkit_script_message_reply_ref(reply);

  Reply answer = [reply, context](CommandResult result) {
    g_idle_add(deliver, new PendingReply{reply, context, std::move(result)});
  };
  if (!jsc_value_is_string(value)) {
    answer(fail("Malformed command message"));
    // TRUE tells WebKit that the reply is taken care of, even though it arrives later.
    return TRUE;
  }
  char* text = jsc_value_to_string(value);
  bridge.invokeMessage(text, std::move(answer));
  g_free(text);
  return TRUE;
}

struct DispatchCallback {
  void (*handled)(bool, gpointer);
  gpointer data;
};

void onDispatched(GObject* view, GAsyncResult* result, gpointer data) {
  std::unique_ptr<DispatchCallback> callback(static_cast<DispatchCallback*>(data));
  JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  // A script that threw leaves value null and counts as not handled, as does a result that is not
  // a boolean.
  const bool handled = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
  if (value) g_object_unref(value);
  callback->handled(handled, callback->data);
}

}  // namespace

void connectCommandBridge(WebKitUserContentManager* manager, CommandBridge& bridge) {
  const std::string name(kMessageHandlerName);
  g_signal_connect(manager, ("script-message-with-reply-received::" + name).c_str(), G_CALLBACK(onMessage), &bridge);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, name.c_str(), nullptr);
}

void dispatchToPage(WebKitWebView* view, std::string_view name, std::string_view payloadJson,
                    void (*handled)(bool, gpointer), gpointer data) {
  // `name` is one of the host's own event names; the payload is JSON text,
  // which is a valid JavaScript expression.
  const std::string script = "(() => { const host = window.__wrenfieldHost; "
                             "return !!(host && host.dispatch('" + std::string(name) + "', " +
                             std::string(payloadJson) + ")); })()";
  // Without handled there is no completion callback, so nothing is allocated that onDispatched
  // would have to free.
  webkit_web_view_evaluate_javascript(view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, handled ? onDispatched : nullptr,
                                      handled ? new DispatchCallback{handled, data} : nullptr);
}

}  // namespace wrenfield::host
