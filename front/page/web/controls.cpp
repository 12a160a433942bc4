/*
 * Works on controls that the page already holds, addressed by their HTML id. The id is looked up
 * anew on each call, and a missing element makes the call do nothing or return false or 0.
 * Listeners are the one lasting state: a map keeps what is needed to detach them later.
 */
#include <emscripten/val.h>

#include <map>
#include <string>

#include "page/controls.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

val byId(std::string_view id) { return val::global("document").call<val>("getElementById", std::string(id)); }
bool present(const val& v) { return !v.isNull() && !v.isUndefined(); }

// Keeps the element itself, so removal works even if its id no longer finds it. The js function
// must be the very one that was added, or the browser would not match it.
struct Registration {
  val element;
  std::string type;
  val js;
};

std::map<ControlListenerId, Registration>& registrations() {
  static std::map<ControlListenerId, Registration> r;
  return r;
}

}  // namespace

bool controlChecked(std::string_view id) {
  val e = byId(id);
  return present(e) && e["checked"].isTrue();
}

void setControlChecked(std::string_view id, bool on) {
  val e = byId(id);
  if (present(e)) e.set("checked", on);
}

ControlListenerId addControlListener(std::string_view id, ControlEvent event, std::function<void()> listener) {
  val e = byId(id);
  // Returns 0 when there is nothing to listen to.
  if (!present(e)) return 0;
  // Events other than Click are heard as "change".
  std::string type = event == ControlEvent::Click ? "click" : "change";
  // Not one-shot: the callback stays until removeControlListener releases it.
  int32_t callback = web::addCallback([listener = std::move(listener)](val) { listener(); }, false);
  val js = web::jsCallback(callback);
  e.call<void>("addEventListener", type, js);
  registrations().emplace(callback, Registration{e, type, js});
  return callback;
}

void removeControlListener(ControlListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  it->second.element.call<void>("removeEventListener", it->second.type, it->second.js);
  web::removeCallback(id);
  registrations().erase(it);
}

void focusControl(std::string_view id) {
  val e = byId(id);
  if (present(e)) e.call<void>("focus");
}

void blurControl(std::string_view id) {
  val e = byId(id);
  if (present(e)) e.call<void>("blur");
}

void removeFromPage(std::string_view id) {
  val e = byId(id);
  if (present(e)) e.call<void>("remove");
}

void removeEnclosing(std::string_view id, std::string_view className) {
  val e = byId(id);
  if (!present(e)) return;
  // closest begins with the element itself, so a control that carries the class is removed too.
  // The class "row" becomes the selector ".row".
  val around = e.call<val>("closest", "." + std::string(className));
  if (present(around)) around.call<void>("remove");
}

}  // namespace page

namespace page {

// Finds its target as removeEnclosing does, but leaves it in the page, so it can be shown again.
void setEnclosingHidden(std::string_view id, std::string_view className, bool hidden) {
  val e = byId(id);
  if (!present(e)) return;
  val around = e.call<val>("closest", "." + std::string(className));
  if (present(around)) around.set("hidden", hidden);
}

}  // namespace page
