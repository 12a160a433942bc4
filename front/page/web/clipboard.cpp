/*
 * Reads and writes the system clipboard through the browser's promise-based interface, and offers
 * a synchronous copy through a text area as another way. Callers can first ask whether a method
 * exists. Each asynchronous request hands its promise to a pair of one-shot callbacks, of which
 * the one that fires discards the other. Failures reach the caller's function as false or nullopt,
 * not as exceptions.
 */
#include <emscripten/val.h>

#include <memory>
#include <utility>

#include "page/clipboard.h"
#include "page/clock.h"
#include "page/web/trampoline.h"

using emscripten::val;

// In clipboard.js.
extern "C" int page_copy_through_text_area(const char* text);

namespace page {
namespace {

// Reading navigator can throw or find nothing; both give undefined, which offers treats as no
// clipboard.
val clipboard() {
  try {
    val nav = val::global("navigator");
    if (nav.isUndefined() || nav.isNull()) return val::undefined();
    return nav["clipboard"];
  } catch (...) {
    return val::undefined();
  }
}

bool offers(const char* method) {
  val c = clipboard();
  return !c.isUndefined() && !c.isNull() && c[method].typeOf().as<std::string>() == "function";
}

// Settles a promise of the clipboard into one of two one-shot callbacks.
void settle(val promise, std::function<void(val)> resolved, std::function<void()> rejected) {
  // Each callback needs its twin's id, but the second id does not exist when the first lambda is
  // built. The shared pair is filled in afterwards and read when one fires.
  auto ids = std::make_shared<std::pair<int32_t, int32_t>>(0, 0);
  ids->first = web::addCallback(
      [ids, resolved = std::move(resolved)](val v) {
        web::removeCallback(ids->second);
        resolved(v);
      },
      true);
  ids->second = web::addCallback(
      [ids, rejected = std::move(rejected)](val) {
        web::removeCallback(ids->first);
        rejected();
      },
      true);
  promise.call<val>("then", web::jsCallback(ids->first), web::jsCallback(ids->second));
}

}  // namespace

bool hasClipboardWriter() { return offers("writeText"); }
bool hasClipboardReader() { return offers("readText"); }

void clipboardWriteText(const std::string& text, std::function<void(bool ok)> done) {
  // Shared because the success, rejection and catch paths each need the same function.
  auto shared = std::make_shared<std::function<void(bool)>>(std::move(done));
  try {
    // Promise.resolve also accepts a plain value, so settle can rely on having a then method.
    val promise = val::global("Promise").call<val>("resolve", clipboard().call<val>("writeText", text));
    settle(promise, [shared](val) { (*shared)(true); }, [shared] { (*shared)(false); });
  } catch (...) {
    // Deferred to a microtask so that done does not run before this function has returned.
    queueMicrotask([shared] { (*shared)(false); });
  }
}

void clipboardReadText(std::function<void(std::optional<std::string>)> done) {
  auto shared = std::make_shared<std::function<void(std::optional<std::string>)>>(std::move(done));
  try {
    val promise = val::global("Promise").call<val>("resolve", clipboard().call<val>("readText"));
    settle(
        promise,
        [shared](val v) {
          if (v.isString()) {
            (*shared)(v.as<std::string>());
          } else {
            (*shared)(std::nullopt);
          }
        },
        [shared] { (*shared)(std::nullopt); });
  } catch (...) {
    queueMicrotask([shared] { (*shared)(std::nullopt); });
  }
}

bool copyThroughHiddenTextArea(const std::string& text) { return page_copy_through_text_area(text.c_str()) != 0; }

}  // namespace page
