/*
 * Assembles a WebKitGTK view with its scheme, injected scripts, navigation limits and bridge, and
 * puts it in a GTK window. Closing is an exchange: the delete event is refused and becomes a
 * script call to the page, which is left to end the window. A failed script call or a timeout ends
 * it instead. The closing_ and destroyed_ flags keep these routes from acting twice, and the
 * destroy signal ends the GTK main loop whichever route came first.
 */
#include "app/host_window.h"

#include <string>

#include "config/product.h"
#include "log/log.h"
#include "web/bridge.h"
#include "web/navigation.h"
#include "web/scheme.h"
#include "web/startup_scripts.h"

namespace app {
namespace {

constexpr const char* kModule = "ambervault_lib::window";

void addScript(WebKitUserContentManager* manager, const std::string& source, WebKitUserScriptInjectionTime when) {
  WebKitUserScript* script =
      webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, when, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  // The manager holds its own reference to the script, so the one from creation is dropped here.
  webkit_user_script_unref(script);
}

// Carries the window to the script's completion callback, which runs after requestClose has
// returned and frees it.
struct CloseCall {
  HostWindow* window;
};

}  // namespace

HostWindow::HostWindow(const commands::Router& router, const WindowOptions& options) {
  WebKitWebContext* context = webkit_web_context_new();
  web::registerFrontScheme(context);

  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  // The "platform" script first, then the bridge: both before any page script.
  addScript(manager, web::platformScript(web::hostOsName()), WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START);
  addScript(manager, web::bridgeScript(web::kBridgeChannel), WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START);
  if (!options.probeScript.empty()) {
    addScript(manager, options.probeScript, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END);
  }

  // The web context is a construct-only property, so the view is made with g_object_new. It takes
  // its own references to both objects, hence the two unrefs after it.
  view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager",
                                       manager, nullptr));
  g_object_unref(manager);
  g_object_unref(context);

  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  // The intro plays without a click.
  webkit_settings_set_media_playback_requires_user_gesture(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  if (!options.probeScript.empty()) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);

  // Both must be in place before load_uri below, so that the first page already finds them.
  web::confineNavigation(view_);
  web::installBridge(view_, router);

  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_widget_set_name(GTK_WIDGET(window_), label_.c_str());
  gtk_window_set_role(window_, label_.c_str());
  gtk_window_set_title(window_, std::string(config::kProductName).c_str());
  gtk_window_set_default_size(window_, config::kWindowWidth, config::kWindowHeight);
  // The container takes over the view's floating reference, so destroying the window also releases
  // the view.
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  g_signal_connect(window_, "delete-event", G_CALLBACK(onDelete), this);
  g_signal_connect(window_, "destroy", G_CALLBACK(onDestroy), this);

  std::string page = std::string(config::kOrigin) + "/" + std::string(config::kWindowPage);
  webkit_web_view_load_uri(view_, page.c_str());
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void HostWindow::destroy() {
  if (destroyed_) return;
  // Set before the GTK call because that emits "destroy" synchronously and re-enters through
  // onDestroy; later calls then stop at the guard and leave the dead widget alone.
  destroyed_ = true;
  gtk_widget_destroy(GTK_WIDGET(window_));
}

void HostWindow::requestClose() {
  // A second click on the close button while the page is still busy starts no second script call
  // or timer.
  if (closing_ || destroyed_) return;
  closing_ = true;
  // The page's close handlers run and end by destroying the window. If the
  // bridge is not there (the page has not loaded) the window closes at once.
  auto* call = new CloseCall{this};
  webkit_web_view_evaluate_javascript(
      view_, "window.__AMBERVAULT_HOST__.closeRequested(); undefined", -1, nullptr, nullptr, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        auto* c = static_cast<CloseCall*>(data);
        GError* error = nullptr;
        JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error);
        if (value) g_object_unref(value);
        // An error means the script did not run through, for instance because the bridge object is
        // undefined. Success just means the page took the request, so the window stays open.
        if (error) {
          hostlog::info(kModule, std::string("the page did not take the close: ") + error->message);
          g_error_free(error);
          c->window->destroy();
        }
        delete c;
      },
      call);
  // Covers a page that took the request but never finished. The timer is not cancelled on a normal
  // close, so it checks destroyed_ first.
  g_timeout_add(kCloseFallbackMs,
                [](gpointer self) -> gboolean {
                  auto* w = static_cast<HostWindow*>(self);
                  if (!w->destroyed_) {
                    hostlog::warn(kModule, "the page did not close its window in time; closing it");
                    w->destroy();
                  }
                  return G_SOURCE_REMOVE;
                },
                this);
}

gboolean HostWindow::onDelete(GtkWidget*, GdkEvent*, gpointer self) {
  static_cast<HostWindow*>(self)->requestClose();
  return TRUE;  // the page decides; it destroys the window when done
}

void HostWindow::onDestroy(GtkWidget*, gpointer self) {
  static_cast<HostWindow*>(self)->destroyed_ = true;
  gtk_main_quit();
}

}  // namespace app
