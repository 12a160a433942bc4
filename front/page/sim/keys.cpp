/*
 * Delivers simulated key events to listeners and then carries out the page's default action.
 * keyDown and keyUp build an event from the key and the focus; dispatch takes it through the
 * window's capture listeners, the element chain outwards and the window's bubble listeners;
 * defaultDown or defaultUp follows unless a listener prevented it. Window and element listeners
 * share one map. A default action may edit a field, click or submit, and so set off further
 * events.
 */
#include "page/sim/keys.h"

#include <map>

#include "page/callbacks.h"
#include "page/element_events.h"
#include "page/fields.h"
#include "page/focus.h"
#include "page/keys.h"
#include "page/sim/document.h"
#include "page/sim/fields.h"
#include "page/sim/loop.h"
#include "page/sim/tree.h"

namespace page {
namespace {

struct Registration {
  bool down;
  KeyPhase phase;
  KeyListener listener;
  int32_t node = -1;  // an element's listener; -1 for the window's
};

struct Keys {
  KeyListenerId nextId = 1;
  std::map<KeyListenerId, Registration> listeners;  // in the order added
};

Keys& keys() {
  static Keys k;
  return k;
}

KeyListenerId add(bool down, KeyPhase phase, KeyListener listener, int32_t node = -1) {
  // Ids only grow and the map sorts by them, which gives dispatch its order of registration.
  KeyListenerId id = keys().nextId++;
  keys().listeners.emplace(id, Registration{down, phase, std::move(listener), node});
  return id;
}

// The kind of the nearest element that decides where a key belongs.
KeyTarget kindOf(Element e) {
  auto editable = e.attribute("contenteditable");
  // An empty contenteditable counts as editable; only the value "false" turns it off. A missing
  // type is passed on as "text".
  return keyTargetOf(sim::tagOf(e), e.attribute("type").value_or("text"), editable && *editable != "false");
}

// A key goes where the focus is, unless it is aimed elsewhere.
std::optional<Element> targetOf(const sim::SimKey& k) { return k.at ? k.at : activeElement(); }

KeyEvent eventOf(const sim::SimKey& k, bool repeat) {
  KeyEvent e;
  e.code = k.code;
  e.key = k.key;
  e.repeat = repeat;
  e.ctrl = k.ctrl;
  e.alt = k.alt;
  e.shift = k.shift;
  e.meta = k.meta;
  e.element = targetOf(k);
  for (std::optional<Element> at = e.element; at; at = sim::parentOf(*at)) {
    // The target keeps the kind of the nearest element whose kind is not None. The walk still goes
    // on to the root, since the game UI mark may sit further out.
    if (e.target == KeyTarget::None) e.target = kindOf(*at);
    if (at->attribute("data-game-ui")) e.inGameUi = true;
  }
  return e;
}

sim::KeyOutcome dispatch(bool down, const KeyEvent& e) {
  sim::KeyOutcome out;
  // A copy: listeners may add or remove listeners while they run.
  std::vector<std::pair<KeyListenerId, Registration>> all(keys().listeners.begin(), keys().listeners.end());
  auto hear = [&](const std::pair<KeyListenerId, Registration>& entry, bool& stopped) {
    KeyDecision d;
    runGuarded([&] { entry.second.listener(e, d); });
    out.defaultPrevented = out.defaultPrevented || d.preventDefault;
    // Both forms stop the event from travelling on, but only the immediate form, through the
    // return value, keeps the remaining listeners of the same step from running.
    if (d.stopPropagation || d.stopImmediatePropagation) stopped = true;
    return d.stopImmediatePropagation;
  };
  auto windowPhase = [&](KeyPhase phase) {
    bool stopped = false;
    for (auto& entry : all) {
      const Registration& r = entry.second;
      // The copy still holds listeners removed during this event, so each is looked up in the live
      // map before it runs. Listeners added meanwhile are not in the copy and first hear the next
      // event.
      if (r.node >= 0 || r.down != down || r.phase != phase || !keys().listeners.count(entry.first)) continue;
      if (hear(entry, stopped)) break;
    }
    return stopped;
  };
  if (windowPhase(KeyPhase::Capture)) return out;
  // The element and those around it, from the target outwards.
  std::vector<int32_t> path;
  // Fixed after the capture listeners and before the element listeners, so an element listener
  // that moves an element does not change the route of this event.
  for (std::optional<Element> at = e.element; at; at = sim::parentOf(*at)) path.push_back(at->node());
  for (int32_t n : path) {
    bool stopped = false;
    for (auto& entry : all) {
      const Registration& r = entry.second;
      if (r.node != n || r.down != down || !keys().listeners.count(entry.first)) continue;
      if (hear(entry, stopped)) break;
    }
    if (stopped) return out;
  }
  // Says only that nothing stopped the event earlier; it is set even when no bubble listener
  // exists.
  out.reachedBubble = true;
  windowPhase(KeyPhase::Bubble);
  return out;
}

std::optional<Element> formAround(Element e) {
  for (std::optional<Element> at = e; at; at = sim::parentOf(*at))
    if (sim::tagOf(*at) == "form") return at;
  return std::nullopt;
}

bool typesText(const KeyEvent& e) {
  // A shortcut such as Ctrl+C types nothing although its key is one character. Named keys such as
  // "Enter" fail the count below, while "é" passes because characters are counted, not bytes.
  if (e.ctrl || e.meta || e.alt) return false;
  size_t chars = 0;
  for (char c : e.key) chars += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return chars == 1;
}

// What the page itself does with a key-down nobody prevented: a button
// is pressed by Enter, a field's form is sent by Enter, and a field takes
// the characters typed and loses one to Backspace.
void defaultDown(const KeyEvent& e) {
  // Listeners have already run and may have removed the element, so it must still be live before
  // the page acts on it.
  if (!e.element || !sim::detail::live(e.element->node())) return;
  Element at = *e.element;
  // The tag is tested as well as the target kind, because the kind may come from an ancestor while
  // the default acts on the element itself.
  bool field = at.tag() == "textarea" || (at.tag() == "input" && e.target == KeyTarget::TextField);
  if (e.key == "Enter" && e.target == KeyTarget::Button && at.tag() == "button") {
    clickElement(at);
  } else if (e.key == "Enter" && field && at.tag() == "input") {
    if (auto form = formAround(at)) submitForm(*form);
  } else if (field && typesText(e)) {
    sim::typeIntoField(at, e.key);
  } else if (field && e.key == "Backspace") {
    std::string v = fieldValue(at);
    // An empty value has to return here, or the size minus one below would wrap round.
    if (v.empty()) return;
    // Steps back over continuation bytes to the start of the last character: "aé" is three bytes,
    // so cut goes from 2 to 1 and "a" remains.
    size_t cut = v.size() - 1;
    while (cut > 0 && (static_cast<unsigned char>(v[cut]) & 0xC0) == 0x80) --cut;
    setFieldValue(at, v.substr(0, cut));
    sim::detail::dispatchInput(at.node());
  }
}

// Space presses a button when it is let go.
void defaultUp(const KeyEvent& e) {
  if (e.key == " " && e.element && sim::detail::live(e.element->node()) && e.target == KeyTarget::Button &&
      e.element->tag() == "button")
    clickElement(*e.element);
}

}  // namespace

KeyListenerId addKeyDownListener(KeyPhase phase, KeyListener listener) { return add(true, phase, std::move(listener)); }
KeyListenerId addKeyUpListener(KeyPhase phase, KeyListener listener) { return add(false, phase, std::move(listener)); }
KeyListenerId addElementKeyDownListener(Element element, KeyListener listener) {
  sim::detail::node(element.node());  // a live element
  return add(true, KeyPhase::Bubble, std::move(listener), element.node());
}
void removeKeyListener(KeyListenerId id) { keys().listeners.erase(id); }

void dispatchKeyDown(Element target, const KeyEvent& event) {
  // Rebuilt as a key aimed at the target, so the event takes the full path, default action
  // included, and its target kind is worked out again from the tree.
  sim::SimKey k{event.code, event.key};
  k.shift = event.shift;
  k.ctrl = event.ctrl;
  k.alt = event.alt;
  k.meta = event.meta;
  k.at = target;
  sim::keyDown(k);
}

namespace sim {

KeyOutcome keyDown(const SimKey& key, bool repeat) {
  KeyEvent e = eventOf(key, repeat);
  KeyOutcome out = dispatch(true, e);
  if (!out.defaultPrevented) defaultDown(e);
  return out;
}

KeyOutcome keyUp(const SimKey& key) {
  // The target is worked out afresh: if the key-down moved the focus, an unaimed key-up goes to
  // the newly focused element.
  KeyEvent e = eventOf(key, false);
  KeyOutcome out = dispatch(false, e);
  if (!out.defaultPrevented) defaultUp(e);
  return out;
}

std::vector<KeyOutcome> typeKey(const SimKey& key, int repeats) {
  std::vector<KeyOutcome> out;
  out.push_back(keyDown(key));
  for (int i = 0; i < repeats; ++i) out.push_back(keyDown(key, true));
  out.push_back(keyUp(key));
  return out;
}

int keyListenerCount() {
  int n = 0;
  for (const auto& [id, r] : keys().listeners) n += r.node < 0;
  return n;
}

namespace detail {
void resetKeys() { keys() = Keys{}; }
void dropKeyListenersOf(int32_t id) {
  auto& all = keys().listeners;
  // erase returns the entry after the removed one, so the loop never advances from an erased
  // iterator.
  for (auto it = all.begin(); it != all.end();) it = it->second.node == id ? all.erase(it) : std::next(it);
}
}  // namespace detail

}  // namespace sim
}  // namespace page
