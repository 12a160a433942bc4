#pragma once
// The command bridge: the page posts {command, args} as JSON text on the
// script-message channel; the host answers through the message's reply,
// with the command's JSON result as text or with its error text.
#include <webkit2/webkit2.h>

#include "commands/router.h"

namespace web {

inline constexpr const char* kBridgeChannel = "ambervault";

// Registers the channel on the view's content manager and routes every
// message through the router. Messages from anything but our own page (a
// view that shows another address) are refused. The router must outlive
// the view.
void installBridge(WebKitWebView* view, const commands::Router& router);

}  // namespace web
