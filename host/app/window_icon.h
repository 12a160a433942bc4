#pragma once
// The application's icon: an amber mound under a small crown, drawn by the
// executable itself, so no icon file can go missing.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include <string>

namespace app {

inline constexpr const char* kIconError = "failed to load the default window icon from the application icon resource: ";

// The icon at the given size, or nothing with the reason in error.
GdkPixbuf* makeWindowIcon(int size, std::string& error);

}  // namespace app
