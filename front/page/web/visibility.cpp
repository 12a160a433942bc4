/*
 * Reports when the document is hidden or shown and when the page is being left. Both kinds of
 * listener go through add, which wraps the function in a trampoline callback and records target,
 * type and JavaScript function under the callback's id, so that one removal function serves both.
 */
#include <emscripten/val.h>

#include <map>
#include <string>
#include <utility>

#include "page/visibility.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

struct Registration {
  val target;
  std::string type;
  val js;
};

std::map<VisibilityListenerId, Registration>& registrations() {
  static std::map<VisibilityListenerId, Registration> r;
  return r;
}

VisibilityListenerId add(val target, const std::string& type, std::function<void()> fn) {
  int32_t id = web::addCallback([fn = std::move(fn)](val) { fn(); }, false);
  val js = web::jsCallback(id);
  target.call<void>("addEventListener", type, js);
  registrations().emplace(id, Registration{target, type, js});
  return id;
}

}  // namespace

bool documentHidden() { return val::global("document")["hidden"].isTrue(); }

VisibilityListenerId addVisibilityListener(std::function<void(bool hidden)> listener) {
  // The event does not carry the new state, so it is read from the document when the event fires.
  return add(val::global("document"), "visibilitychange",
             [listener = std::move(listener)] { listener(documentHidden()); });
}

VisibilityListenerId addPageHideListener(std::function<void()> listener) {
  return add(val::global("window"), "pagehide", std::move(listener));
}

void removeVisibilityListener(VisibilityListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  it->second.target.call<void>("removeEventListener", it->second.type, it->second.js);
  web::removeCallback(id);
  // Erased last, because it still points at the registration used above.
  registrations().erase(it);
}

}  // namespace page
