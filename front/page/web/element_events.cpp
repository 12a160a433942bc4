/*
 * Attaches C++ listeners to elements and detaches them again, by id or all at once for an element
 * being released. The typed functions wrap the caller's listener to take a raw event and pass it
 * to one shared helper, which registers the callback, adds it to the node and records it. The
 * record is what both ways of removal work from.
 */
#include <emscripten/val.h>

#include <map>

#include "page/element_events.h"
#include "page/web/nodes.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

// removeEventListener needs the same type and the same function object as were added, so both are
// kept.
struct Registration {
  Element element;
  std::string type;
  val js;
};

std::map<ElementListenerId, Registration>& registrations() {
  static std::map<ElementListenerId, Registration> r;
  return r;
}

ElementListenerId add(Element element, const std::string& type, std::function<void(val)> fn) {
  val node = web::nodeOf(element);
  // A lasting callback, as events can repeat; it lives until one of the removal paths releases it.
  int32_t id = web::addCallback(std::move(fn), false);
  val js = web::jsCallback(id);
  node.call<void>("addEventListener", type, js);
  registrations().emplace(id, Registration{element, type, js});
  return id;
}

}  // namespace

ElementListenerId addClickListener(Element element, std::function<void(Element)> listener) {
  // The listener receives the innermost element hit, which may be a descendant of the one listened
  // on.
  return add(element, "click",
             [listener = std::move(listener)](val event) { listener(web::elementOf(event["target"])); });
}

ElementListenerId addFocusListener(Element element, std::function<void(Element)> listener) {
  // focusin, unlike focus, is heard around the element that takes it.
  return add(element, "focusin",
             [listener = std::move(listener)](val event) { listener(web::elementOf(event["target"])); });
}

ElementListenerId addInputListener(Element field, std::function<void()> listener) {
  return add(field, "input", [listener = std::move(listener)](val) { listener(); });
}

ElementListenerId addChangeListener(Element control, std::function<void()> listener) {
  return add(control, "change", [listener = std::move(listener)](val) { listener(); });
}

ElementListenerId addSubmitListener(Element form, std::function<void()> listener) {
  return add(form, "submit", [listener = std::move(listener)](val event) {
    // Called before the listener, so the browser does not navigate away even if the listener
    // throws.
    event.call<void>("preventDefault");
    listener();
  });
}

void removeElementListener(ElementListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  // nodeOf throws for a released element. Catching that lets the callback and the record below
  // still be cleaned up.
  try {
    web::nodeOf(it->second.element).call<void>("removeEventListener", it->second.type, it->second.js);
  } catch (const std::logic_error&) {
    // The element was released already, and its node with it.
  }
  web::removeCallback(id);
  registrations().erase(it);
}

// Dispatches the click synchronously, so its listeners have run by the time this returns.
void clickElement(Element element) { web::nodeOf(element).call<void>("click"); }

namespace web {
// Called by releaseElement while the node is still in the table; after forgetNode, nodeOf would
// throw here.
void dropListenersOf(Element element) {
  auto& all = registrations();
  for (auto it = all.begin(); it != all.end();) {
    if (it->second.element == element) {
      nodeOf(element).call<void>("removeEventListener", it->second.type, it->second.js);
      removeCallback(it->first);
      // erase returns the next valid position, so the loop must not advance again in this branch.
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace web

}  // namespace page
