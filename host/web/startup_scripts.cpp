/*
 * Builds JavaScript source as strings. One helper quotes and escapes a value, and both script
 * builders pass their argument through it, so quotes, backslashes and line ends in a name stay
 * inside its literal.
 */
#include "web/startup_scripts.h"

#include <cstdio>

namespace web {

std::string jsStringLiteral(std::string_view text) {
  std::string out = "\"";
  // Reading the bytes as unsigned keeps those of multi-byte characters at 0x80 and above, so they
  // are copied unchanged. As signed values they would be negative and be caught by the test for
  // less than 0x20.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '<': out += "\\u003C"; break;  // never closes a surrounding script element
      default:
        if (c < 0x20 || c == 0x7f) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04X", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  // U+2028 and U+2029 end a line in older JavaScript; escape them too.
  for (std::string::size_type at = 0; (at = out.find("\xE2\x80\xA8", at)) != std::string::npos;)
    out.replace(at, 3, "\\u2028");
  // The search resumes at the escape just written, which holds none of the bytes looked for, so it
  // cannot match again.
  for (std::string::size_type at = 0; (at = out.find("\xE2\x80\xA9", at)) != std::string::npos;)
    out.replace(at, 3, "\\u2029");
  return out + "\"";
}

std::string platformScript(std::string_view osName) {
  return "window.__AMBERVAULT_OS__ = " + jsStringLiteral(osName) + ";";
}

std::string_view hostOsName() { return "linux"; }

std::string bridgeScript(std::string_view channelName) {
  std::string channel = jsStringLiteral(channelName);
  // The raw string is split around the channel, whose quoted name becomes the index into
  // messageHandlers. An empty or missing reply resolves to null without reaching JSON.parse. Close
  // handlers run one after another over a copy of the list, so one that removes itself does not
  // make the loop skip its neighbour, and one that throws is logged without stopping the rest.
  return R"JS((() => {
  "use strict";
  const channel = window.webkit.messageHandlers[)JS" +
         channel + R"JS(];
  const closeHandlers = [];
  const errorText = (error) =>
    error !== null && typeof error === "object" && "message" in error ? String(error.message) : String(error);
  const invoke = (command, args) => {
    let message;
    try {
      message = JSON.stringify({ command: String(command), args: args === undefined ? {} : args });
    } catch (error) {
      return Promise.reject("the arguments cannot be sent: " + errorText(error));
    }
    return channel.postMessage(message).then(
      (reply) => (reply === undefined || reply === null || reply === "" ? null : JSON.parse(reply)),
      (error) => { throw errorText(error); });
  };
  const onCloseRequested = (handler) => {
    if (typeof handler !== "function") throw new TypeError("onCloseRequested needs a function");
    closeHandlers.push(handler);
    return () => {
      const at = closeHandlers.indexOf(handler);
      if (at >= 0) closeHandlers.splice(at, 1);
    };
  };
  // The host calls this when the window's close is asked for.
  const closeRequested = async () => {
    let prevented = false;
    const event = { preventDefault() { prevented = true; } };
    for (const handler of closeHandlers.slice()) {
      try {
        await handler(event);
      } catch (error) {
        console.error("The close handler failed:", errorText(error));
      }
    }
    if (!prevented) await invoke("plugin:window|destroy", {});
  };
  Object.defineProperty(window, "__AMBERVAULT_HOST__", {
    value: Object.freeze({ invoke, onCloseRequested, closeRequested }),
    writable: false, enumerable: false, configurable: false,
  });
})();)JS";
}

}  // namespace web
