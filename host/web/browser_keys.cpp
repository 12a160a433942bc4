#include "web/browser_keys.h"

#include <webkit2/webkit2.h>

#include "log/log.h"

namespace web {
namespace {

constexpr const char* kModule = "ambervault_lib::browser_keys";

// Keys go to the view and stop there: the window's own mnemonics,
// accelerators, menu key (F10), focus moves (Tab, arrows) and inspector
// keys never see them, neither the first time nor when the view hands a key
// the page did not take back up to its window.
gboolean onWindowKey(GtkWidget* window, GdkEventKey* event, gpointer) {
  gtk_window_propagate_key_event(GTK_WINDOW(window), event);
  return TRUE;
}

gboolean swallow(GtkWidget*, gpointer, gpointer, gpointer) { return TRUE; }
gboolean swallowPrint(WebKitWebView*, WebKitPrintOperation*, gpointer) { return TRUE; }

// Caret browsing stays off even if something in the view turns it on.
void keepCaretBrowsingOff(WebKitSettings* settings, GParamSpec*, gpointer) {
  if (webkit_settings_get_enable_caret_browsing(settings)) webkit_settings_set_enable_caret_browsing(settings, FALSE);
}

// The page's zoom stays at 1 (zoom keys belong to the game).
void keepZoom(WebKitWebView* view, GParamSpec*, gpointer) {
  if (webkit_web_view_get_zoom_level(view) != 1.0) webkit_web_view_set_zoom_level(view, 1.0);
}

}  // namespace

std::optional<std::string> disableBrowserKeys(GtkWindow* window, GtkWidget* widget) {
  if (window == nullptr) return "there is no window";
  if (widget == nullptr || !WEBKIT_IS_WEB_VIEW(widget)) return "the window holds no web view";
  WebKitWebView* view = WEBKIT_WEB_VIEW(widget);
  WebKitSettings* settings = webkit_web_view_get_settings(view);
  if (settings == nullptr) return "the web view has no settings";

  webkit_settings_set_enable_caret_browsing(settings, FALSE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  g_signal_connect(settings, "notify::enable-caret-browsing", G_CALLBACK(keepCaretBrowsingOff), nullptr);
  g_signal_connect(view, "notify::zoom-level", G_CALLBACK(keepZoom), nullptr);
  // The context-menu key (and Shift+F10) and print open nothing.
  g_signal_connect(view, "context-menu", G_CALLBACK(swallow), nullptr);
  g_signal_connect(view, "print", G_CALLBACK(swallowPrint), nullptr);

  if (g_signal_connect(window, "key-press-event", G_CALLBACK(onWindowKey), nullptr) == 0 ||
      g_signal_connect(window, "key-release-event", G_CALLBACK(onWindowKey), nullptr) == 0) {
    return "the window's key events cannot be taken";
  }
  return std::nullopt;
}

void setUpBrowserKeys(GtkWindow* mainWindow) {
  if (mainWindow == nullptr) return;
  GtkWidget* child = gtk_bin_get_child(GTK_BIN(mainWindow));
  if (auto error = disableBrowserKeys(mainWindow, child)) {
    hostlog::warn(kModule, std::string(kBrowserKeysWarning) + *error);
  }
}

}  // namespace web
