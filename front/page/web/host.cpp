/*
 * Talks to a native host around the page, if its start-up script has left a bridge object on the
 * window. Commands go out with JSON arguments, and the promise's outcome comes back as a HostReply
 * holding JSON text or an error message. Without a host, a command still gets a failed reply, and
 * a close handler is simply not registered.
 */
#include <emscripten/val.h>

#include <memory>
#include <optional>
#include <string>

#include "page/clock.h"
#include "page/host.h"
#include "page/host_traits.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {
// The host's start-up script defines this object before any page script:
// invoke(command, args) returns a promise of the command's result.
val bridge() { return val::global("window")["__AMBERVAULT_HOST__"]; }

// The system the host's start-up script names, or nothing in a plain browser.
std::optional<std::string> hostSystem() {
  val os = val::global("window")["__AMBERVAULT_OS__"];
  if (!os.isString()) return std::nullopt;
  return os.as<std::string>();
}
}  // namespace

bool hasHost() {
  val b = bridge();
  return !b.isUndefined() && !b.isNull();
}

const HostTraits& hostTraits() {
  // Worked out on the first call and kept, so the host's script must have run by then.
  static const HostTraits traits = [] {
    std::optional<std::string> system = hostSystem();
    return hostTraitsFor(system ? std::optional<std::string_view>(*system) : std::nullopt);
  }();
  return traits;
}

void hostInvoke(const std::string& command, const std::string& argsJson,
                std::function<void(HostReply)> done) {
  if (!hasHost()) {
    // Deferred, so done does not run inside hostInvoke, with or without a host.
    queueMicrotask([done = std::move(done)] { done({false, "no native host"}); });
    return;
  }
  // Exactly one of the two callbacks fires; each removes its twin.
  auto ids = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
  auto shared = std::make_shared<std::function<void(HostReply)>>(std::move(done));
  ids->first = web::addCallback(
      [ids, shared](val result) {
        web::removeCallback(ids->second);
        // JSON.stringify gives no string for undefined, so a command without a result is reported
        // as "null".
        val text = val::global("JSON").call<val>("stringify", result.isUndefined() ? val::null() : result);
        (*shared)({true, text.as<std::string>()});
      },
      true);
  ids->second = web::addCallback(
      [ids, shared](val error) {
        web::removeCallback(ids->first);
        (*shared)({false, val::global("String")(error).as<std::string>()});
      },
      true);
  try {
    // Malformed JSON throws here and ends in the catch below, before the host is called.
    val args = val::global("JSON").call<val>("parse", argsJson);
    val promise = val::global("Promise").call<val>("resolve", bridge().call<val>("invoke", command, args));
    promise.call<val>("then", web::jsCallback(ids->first), web::jsCallback(ids->second));
  } catch (...) {
    // Neither callback is going to report, so both are released before the failure is queued.
    web::removeCallback(ids->first);
    web::removeCallback(ids->second);
    queueMicrotask([shared] { (*shared)({false, "the host call could not be made"}); });
  }
}

void onHostCloseRequested(std::function<void(std::function<void()> done)> handler) {
  if (!hasHost()) return;
  int32_t id = web::addCallback(
      [handler = std::move(handler)](val resolve) {
        // The handler may keep done and call it later; the lambda holds its own copy of resolve.
        handler([resolve]() mutable { resolve(); });
      },
      false);
  bridge().call<val>("onCloseRequested", web::jsPromiseCallback(id));
}

}  // namespace page
