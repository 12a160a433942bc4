/*
 * Measures elements, the window and the root font, and tells C++ listeners about size changes.
 * Listeners on elements and on the window share one map, keyed by the trampoline callback id. An
 * undefined observer in a registration tells removeResizeListener to detach from the window's
 * resize event instead of disconnecting a ResizeObserver.
 */
#include <emscripten/val.h>

#include <cstdlib>
#include <map>
#include <string>

#include "page/layout.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

bool present(const val& v) { return !v.isNull() && !v.isUndefined(); }

struct Registration {
  val observer;  // a ResizeObserver, or undefined for the window's event
  val js;
};

std::map<ResizeListenerId, Registration>& registrations() {
  static std::map<ResizeListenerId, Registration> r;
  return r;
}

}  // namespace

std::optional<Box> elementBox(std::string_view id) {
  val e = val::global("document").call<val>("getElementById", std::string(id));
  if (!present(e)) return std::nullopt;
  val r = e.call<val>("getBoundingClientRect");
  // The rectangle is relative to the viewport, so left and top change as the page scrolls.
  return Box{r["left"].as<double>(), r["top"].as<double>(), r["width"].as<double>(), r["height"].as<double>()};
}

double windowInnerHeight() { return val::global("window")["innerHeight"].as<double>(); }

std::optional<double> rootFontSize() {
  try {
    val style = val::global("window").call<val>("getComputedStyle", val::global("document")["documentElement"]);
    val size = style["fontSize"];
    if (!size.isString()) return std::nullopt;
    std::string text = size.as<std::string>();
    char* end = nullptr;
    double px = std::strtod(text.c_str(), &end);
    // strtod stops at the unit, so 16px gives 16. An unmoved end pointer means there was no
    // number, and the negated comparison turns away NaN as well as zero and negatives.
    if (end == text.c_str() || !(px > 0)) return std::nullopt;
    return px;
  } catch (...) {
    return std::nullopt;
  }
}

ResizeListenerId observeResize(const std::vector<std::string>& ids, std::function<void()> listener) {
  int32_t id = web::addCallback([listener = std::move(listener)](val) { listener(); }, false);
  val js = web::jsCallback(id);
  val ctor = val::global("ResizeObserver");
  // Without ResizeObserver the caller still gets an id that can be removed, but its listener is
  // never called.
  if (!present(ctor)) {
    registrations().emplace(id, Registration{val::undefined(), js});
    return id;
  }
  val observer = ctor.new_(js);
  for (const std::string& each : ids) {
    val e = val::global("document").call<val>("getElementById", each);
    // Ids with no element at this moment are skipped and not looked up again later. Observing also
    // reports an element's initial size, so the listener can run before anything is resized.
    if (present(e)) observer.call<void>("observe", e);
  }
  registrations().emplace(id, Registration{observer, js});
  return id;
}

ResizeListenerId addWindowResizeListener(std::function<void()> listener) {
  int32_t id = web::addCallback([listener = std::move(listener)](val) { listener(); }, false);
  val js = web::jsCallback(id);
  val::global("window").call<void>("addEventListener", std::string("resize"), js);
  registrations().emplace(id, Registration{val::undefined(), js});
  return id;
}

void removeResizeListener(ResizeListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  if (present(it->second.observer)) {
    it->second.observer.call<void>("disconnect");
  } else {
    val::global("window").call<void>("removeEventListener", std::string("resize"), it->second.js);
  }
  web::removeCallback(id);
  registrations().erase(it);
}

}  // namespace page
