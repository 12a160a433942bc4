#pragma once
// Switches off what the web view and its window would do with keys
// themselves (reload, history, find, zoom, caret browsing, print, the
// inspector, the context menu, focus moves and menu keys), so that every
// key reaches the page as an ordinary key event and nothing else acts on it.
#include <gtk/gtk.h>

#include <optional>
#include <string>

namespace web {

// The warning logged (at Warn, "ambervault_lib::browser_keys") when it
// cannot be done; the error follows it.
inline constexpr const char* kBrowserKeysWarning = "WebKitGTK's browser keys are still on: ";

// Runs on the UI thread with the window that holds the view. Returns the
// error when a step failed (the steps after it are then left undone).
std::optional<std::string> disableBrowserKeys(GtkWindow* window, GtkWidget* view);

// The set-up hook: finds the window labelled "main" among the given one and
// its view; without one it does nothing. Logs the warning on failure and
// always lets start-up go on.
void setUpBrowserKeys(GtkWindow* mainWindow);

}  // namespace web
