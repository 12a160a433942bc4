/*
 * Connects browser key events to C++ listeners and can fire a synthetic keydown at an element.
 * Each listener is wrapped in a trampoline callback, and that callback's id doubles as the
 * KeyListenerId. When a key event arrives, read turns it into a KeyEvent, the listener fills in a
 * KeyDecision, and the decision is applied to the event before dispatch goes on. The registration
 * keeps type, function and capture flag because removeEventListener finds a listener only by the
 * same three.
 */
#include <emscripten/val.h>

#include <map>

#include "page/keys.h"
#include "page/web/nodes.h"
#include "page/web/trampoline.h"

using emscripten::val;

namespace page {
namespace {

struct Registration {
  std::string type;
  bool capture;
  val js;
  std::optional<Element> element;  // an element's listener; nothing for the window's
};

std::map<KeyListenerId, Registration>& registrations() {
  static std::map<KeyListenerId, Registration> r;
  return r;
}

// A property the event lacks reads as undefined, which counts as false here.
bool flag(const val& event, const char* name) {
  val v = event[name];
  return v.isTrue();
}

std::string textOf(const val& v) { return v.isString() ? v.as<std::string>() : std::string(); }

bool present(const val& v) { return !v.isUndefined() && !v.isNull(); }

KeyTarget kindOf(const val& element) {
  if (element.isNull() || element.isUndefined()) return KeyTarget::None;
  // The selector that found this element admits only the kinds below and
  // content-editable ones.
  return keyTargetOf(textOf(element["localName"]), textOf(element["type"]), true);
}

KeyEvent read(const val& event) {
  KeyEvent e;
  e.code = textOf(event["code"]);
  e.key = textOf(event["key"]);
  e.repeat = flag(event, "repeat");
  e.ctrl = flag(event, "ctrlKey");
  e.alt = flag(event, "altKey");
  e.shift = flag(event, "shiftKey");
  e.meta = flag(event, "metaKey");
  val target = event["target"];
  // Keys aimed at the window or the document have no element to classify.
  if (present(target) && target["nodeType"].isNumber() && target["nodeType"].as<int>() == 1) {
    static const std::string kinds =
        "input, select, textarea, a, button, [contenteditable]:not([contenteditable=\"false\"])";
    // closest starts at the target itself and walks up, so a key aimed at a span inside a button
    // is classified as the button's.
    e.target = kindOf(target.call<val>("closest", kinds));
    e.inGameUi = present(target.call<val>("closest", std::string("[data-game-ui]")));
    e.element = web::elementOf(target);
  }
  return e;
}

KeyListenerId add(const std::string& type, KeyPhase phase, KeyListener listener,
                  std::optional<Element> element = std::nullopt) {
  int32_t id = web::addCallback(
      [listener = std::move(listener)](val event) {
        KeyEvent e = read(event);
        KeyDecision d;
        listener(e, d);
        // The browser honours these calls only while the event is being dispatched, so the
        // listener must decide before it returns.
        if (d.preventDefault) event.call<void>("preventDefault");
        if (d.stopImmediatePropagation) event.call<void>("stopImmediatePropagation");
        if (d.stopPropagation) event.call<void>("stopPropagation");
      },
      false);
  bool capture = phase == KeyPhase::Capture;
  val js = web::jsCallback(id);
  val target = element ? web::nodeOf(*element) : val::global("window");
  target.call<void>("addEventListener", type, js, capture);
  registrations().emplace(id, Registration{type, capture, js, element});
  return id;
}

// For an element's listener this goes through nodeOf, which throws once the handle is forgotten,
// so key listeners have to be dropped before forgetNode.
void unlisten(const Registration& r) {
  val target = r.element ? web::nodeOf(*r.element) : val::global("window");
  target.call<void>("removeEventListener", r.type, r.js, r.capture);
}

}  // namespace

KeyListenerId addKeyDownListener(KeyPhase phase, KeyListener listener) {
  return add("keydown", phase, std::move(listener));
}

KeyListenerId addKeyUpListener(KeyPhase phase, KeyListener listener) { return add("keyup", phase, std::move(listener)); }

KeyListenerId addElementKeyDownListener(Element element, KeyListener listener) {
  return add("keydown", KeyPhase::Bubble, std::move(listener), element);
}

void removeKeyListener(KeyListenerId id) {
  auto it = registrations().find(id);
  if (it == registrations().end()) return;
  unlisten(it->second);
  web::removeCallback(id);
  registrations().erase(it);
}

// Dispatch is synchronous: matching listeners have run by the time this returns. The repeat flag
// is not passed on, so they read it as false, and read works out target and inGameUi anew.
void dispatchKeyDown(Element target, const KeyEvent& event) {
  val init = val::object();
  init.set("code", event.code);
  init.set("key", event.key);
  init.set("shiftKey", event.shift);
  init.set("ctrlKey", event.ctrl);
  init.set("altKey", event.alt);
  init.set("metaKey", event.meta);
  // Without bubbling, bubble-phase listeners on the window would not see the event; without
  // cancelable, preventDefault would have no effect.
  init.set("bubbles", true);
  init.set("cancelable", true);
  web::nodeOf(target).call<bool>("dispatchEvent", val::global("KeyboardEvent").new_(std::string("keydown"), init));
}

namespace web {
void dropKeyListenersOf(Element element) {
  auto& all = registrations();
  for (auto it = all.begin(); it != all.end();) {
    // A window listener has no element, so it never compares equal and stays registered.
    if (it->second.element == element) {
      unlisten(it->second);
      removeCallback(it->first);
      it = all.erase(it);
    } else {
      ++it;
    }
  }
}
}  // namespace web

}  // namespace page
