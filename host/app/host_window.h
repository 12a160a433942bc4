#pragma once
// The one window, labelled "main", with its web view showing the embedded
// page. Closing it asks the page first: the page's close handlers run (it
// flushes its saves) and the page then destroys the window; a page that
// does not answer within a bound is closed anyway.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "commands/router.h"

namespace app {

struct WindowOptions {
  std::string probeScript;  // testing aid: a script run at document end, console to stdout
};

class HostWindow {
 public:
  // Builds the window and its view; the view starts loading the page.
  HostWindow(const commands::Router& router, const WindowOptions& options);
  HostWindow(const HostWindow&) = delete;
  HostWindow& operator=(const HostWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }
  const std::string& label() const { return label_; }

  // Destroys the window; the event loop then ends.
  void destroy();
  // Asks for the window's close as the user's close button does.
  void requestClose();

 private:
  static gboolean onDelete(GtkWidget*, GdkEvent*, gpointer self);
  static void onDestroy(GtkWidget*, gpointer self);

  GtkWindow* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::string label_ = "main";
  bool closing_ = false;
  bool destroyed_ = false;
};

// How long the page may take over its close handlers before the host closes
// the window itself. The page bounds its own flush at 5 s.
inline constexpr unsigned kCloseFallbackMs = 10000;

}  // namespace app
