#pragma once
// Keeps the web view on the embedded page: it navigates only within our
// own origin, opens no windows and hands nothing to other programs.
#include <webkit2/webkit2.h>

namespace web {

void confineNavigation(WebKitWebView* view);

}  // namespace web
