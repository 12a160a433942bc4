#pragma once
// The scripts the host runs in the page at document start, before any of
// the page's own scripts.
#include <string>
#include <string_view>

namespace web {

// The "platform" script: exactly `window.__AMBERVAULT_OS__ = "<os>";`, the
// name written as a quoted, escaped string literal.
std::string platformScript(std::string_view osName);

// The operating system's name as the page knows it ("linux" here).
std::string_view hostOsName();

// Defines window.__AMBERVAULT_HOST__: invoke(command, args) returns a
// promise of the command's JSON result and rejects with the error text;
// onCloseRequested(handler) runs handler (it may return a promise) when the
// window's close is asked for, and the window closes once every handler
// has settled, unless one called event.preventDefault().
std::string bridgeScript(std::string_view channelName);

// A JavaScript string literal of any text (for values the host writes
// into scripts).
std::string jsStringLiteral(std::string_view text);

}  // namespace web
