/*
 * Turns each message from the page into a router call and sends the outcome back through the
 * message's reply. Checks on the page's address, the value's type, the JSON and the command name
 * come first, and a failure is answered at once with an error. A message that passes gets a heap
 * record with its reply and context, which the router's callback fills and an idle callback on the
 * UI thread delivers and frees.
 */
#include "web/bridge.h"

#include <string>

#include "config/product.h"
#include "log/log.h"

namespace web {
namespace {

constexpr const char* kModule = "ambervault_lib::bridge";

// Owns one reference to the reply and one to the context, taken in onMessage and dropped in
// deliver. The record is deleted after delivery, so the route callback has to run exactly once for
// each message.
struct Pending {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  commands::Outcome outcome;
};

// Runs on the UI thread: WebKit objects are touched nowhere else.
gboolean deliver(gpointer data) {
  auto* pending = static_cast<Pending*>(data);
  if (pending->outcome.ok) {
    // The replace handler writes U+FFFD for invalid UTF-8 in a result; the default handler would
    // throw, here inside a GLib callback.
    std::string text = pending->outcome.value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    JSCValue* value = jsc_value_new_string(pending->context, text.c_str());
    webkit_script_message_reply_return_value(pending->reply, value);
    g_object_unref(value);
  } else {
    webkit_script_message_reply_return_error_message(pending->reply, pending->outcome.error.c_str());
  }
  webkit_script_message_reply_unref(pending->reply);
  g_object_unref(pending->context);
  delete pending;
  return G_SOURCE_REMOVE;
}

bool fromOurPage(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  // The added slash keeps a longer host name that merely begins with the origin from matching.
  std::string origin = std::string(config::kOrigin) + "/";
  return uri != nullptr && std::string(uri).rfind(origin, 0) == 0;
}

struct BridgeData {
  WebKitWebView* view;
  const commands::Router* router;
};

gboolean onMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                   gpointer userData) {
  auto* data = static_cast<BridgeData*>(userData);
  if (!fromOurPage(data->view)) {
    webkit_script_message_reply_return_error_message(reply, "commands are only served to the game's own page");
    return TRUE;
  }
  if (!jsc_value_is_string(value)) {
    webkit_script_message_reply_return_error_message(reply, "a command message must be JSON text");
    return TRUE;
  }
  char* raw = jsc_value_to_string(value);
  nlohmann::json message = nlohmann::json::parse(raw, nullptr, false);
  g_free(raw);
  if (message.is_discarded()) {
    // Also a text with a lone surrogate, which has no UTF-8 form.
    webkit_script_message_reply_return_error_message(reply, "the command message is not valid JSON");
    return TRUE;
  }
  if (!message.is_object() || !message.contains("command") || !message["command"].is_string()) {
    webkit_script_message_reply_return_error_message(reply, "a command message needs a command name");
    return TRUE;
  }
  std::string name = message["command"].get<std::string>();
  nlohmann::json args = message.contains("args") ? message["args"] : nlohmann::json::object();

  auto* pending = new Pending{webkit_script_message_reply_ref(reply),
                              JSC_CONTEXT(g_object_ref(jsc_value_get_context(value))), {}};
  data->router->route(name, args, [pending](commands::Outcome outcome) {
    pending->outcome = std::move(outcome);
    // From a body's thread this queues onto the UI thread; on the UI thread
    // it still waits for the loop, so a reply never settles inline.
    g_idle_add_full(G_PRIORITY_HIGH_IDLE, deliver, pending, nullptr);
  });
  return TRUE;
}

}  // namespace

void installBridge(WebKitWebView* view, const commands::Router& router) {
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  if (!webkit_user_content_manager_register_script_message_handler_with_reply(manager, kBridgeChannel,
                                                                               nullptr)) {
    hostlog::error(kModule, "the command channel could not be registered");
    return;
  }
  // Belongs to the signal connection, whose destroy callback deletes it; it holds the view and the
  // router as plain pointers.
  auto* data = new BridgeData{view, &router};
  std::string signal = std::string("script-message-with-reply-received::") + kBridgeChannel;
  g_signal_connect_data(manager, signal.c_str(), G_CALLBACK(onMessage), data,
                        [](gpointer p, GClosure*) { delete static_cast<BridgeData*>(p); }, GConnectFlags(0));
}

}  // namespace web
