/*
 * Hooks three signals of the web view to hold it on the embedded page. A navigation is used or
 * ignored by comparing its address with the origin, new windows are ignored, and permission
 * requests are denied. Decisions about responses are left to WebKit.
 */
#include "web/navigation.h"

#include <string>

#include "config/product.h"
#include "log/log.h"

namespace web {
namespace {

constexpr const char* kModule = "ambervault_lib::navigation";

bool ours(const char* uri) {
  if (uri == nullptr) return false;
  std::string text(uri);
  std::string origin(config::kOrigin);
  // Accepts the bare origin, an address under it after a slash, and the blank page. Comparing with
  // the slash included rejects an address that only starts with the same characters.
  return text == origin || text.rfind(origin + "/", 0) == 0 || text == "about:blank";
}

gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  switch (type) {
    case WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION: {
      WebKitNavigationAction* action =
          webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
      const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
      if (ours(uri)) {
        webkit_policy_decision_use(decision);
      } else {
        hostlog::warn(kModule, std::string("refused to leave the game for ") + (uri ? uri : "(nothing)"));
        webkit_policy_decision_ignore(decision);
      }
      return TRUE;
    }
    case WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION:
      webkit_policy_decision_ignore(decision);
      return TRUE;
    case WEBKIT_POLICY_DECISION_TYPE_RESPONSE:
    default:
      // FALSE passes the decision on to WebKit's default handling, while TRUE above says it has
      // already been made.
      return FALSE;
  }
}

// window.open and target=_blank create nothing.
GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// Permission requests (microphone, notifications, location) are refused.
gboolean onPermission(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
  webkit_permission_request_deny(request);
  return TRUE;
}

}  // namespace

void confineNavigation(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(onCreate), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(onPermission), nullptr);
}

}  // namespace web
