/*
 * Keeps listeners in one map and runs them by climbing from the event's target through its
 * parents, so a listener on an outer element also hears what began inside it. All event kinds here
 * climb this way. A click on an enabled submit button goes on to a submit event on the form around
 * it, once the click listeners have run.
 */
#include "page/element_events.h"

#include <map>
#include <vector>

#include "page/callbacks.h"
#include "page/focus.h"
#include "page/sim/element_events.h"
#include "page/sim/loop.h"
#include "page/sim/tree.h"

namespace page {
namespace {

enum class Kind { Click, Focus, Input, Change, Submit };

// One of the two functions is set: targeted for clicks and focus, plain for the other kinds.
struct Listener {
  int32_t node;
  Kind kind;
  std::function<void()> plain;
  std::function<void(Element)> targeted;  // told where the event began
};

struct Events {
  ElementListenerId nextId = 1;
  std::map<ElementListenerId, Listener> listeners;  // in the order added
};

Events& events() {
  static Events e;
  return e;
}

ElementListenerId add(Element element, Kind kind, std::function<void()> plain,
                      std::function<void(Element)> targeted) {
  // Throws for a released or unknown element before an id is used up.
  sim::detail::node(element.node());  // a live element
  ElementListenerId id = events().nextId++;
  events().listeners.emplace(id, Listener{element.node(), kind, std::move(plain), std::move(targeted)});
  return id;
}

// The target's listeners, then those of each element around it.
void dispatch(Kind kind, int32_t target) {
  // The path is fixed before a listener runs, so moving the target midway does not change which
  // elements are told.
  std::vector<int32_t> path;
  for (int32_t n = target; n >= 0; n = sim::detail::node(n).parent) path.push_back(n);
  auto all = events().listeners;  // listeners may add or remove listeners
  for (int32_t n : path)
    for (auto& [id, l] : all) {
      // The copy still holds listeners removed during this event, so the current map is asked
      // again; those added meanwhile wait for the next event.
      if (l.node != n || l.kind != kind || !events().listeners.count(id)) continue;
      runGuarded([&] { l.targeted ? l.targeted(Element(target)) : l.plain(); });
    }
}

std::optional<int32_t> formAround(int32_t n) {
  for (int32_t at = n; at >= 0; at = sim::detail::node(at).parent)
    if (sim::detail::node(at).tag == "form") return at;
  return std::nullopt;
}

}  // namespace

ElementListenerId addClickListener(Element element, std::function<void(Element)> listener) {
  return add(element, Kind::Click, nullptr, std::move(listener));
}
ElementListenerId addFocusListener(Element element, std::function<void(Element)> listener) {
  return add(element, Kind::Focus, nullptr, std::move(listener));
}
ElementListenerId addInputListener(Element field, std::function<void()> listener) {
  return add(field, Kind::Input, std::move(listener), nullptr);
}
ElementListenerId addChangeListener(Element control, std::function<void()> listener) {
  return add(control, Kind::Change, std::move(listener), nullptr);
}
ElementListenerId addSubmitListener(Element form, std::function<void()> listener) {
  return add(form, Kind::Submit, std::move(listener), nullptr);
}
void removeElementListener(ElementListenerId id) { events().listeners.erase(id); }

void clickElement(Element element) { sim::detail::dispatchClick(element.node()); }

namespace sim {

void clickByPlayer(Element element) {
  focusElement(element);
  clickElement(element);
}

int elementListenerCount() { return static_cast<int>(events().listeners.size()); }

namespace detail {

void dispatchClick(int32_t target) {
  const auto& t = node(target);
  if (t.attributes.count("disabled")) return;
  // A button without a type submits, as in HTML. This is settled before dispatching because a
  // listener that creates elements may move the nodes and leave t dangling.
  bool submits = t.tag == "button" && t.attributes.count("type") ? t.attributes.at("type") == "submit"
                                                                  : t.tag == "button";
  dispatch(Kind::Click, target);
  // A click listener may have released the button, and climbing from it would then throw.
  if (!submits || !live(target)) return;
  if (auto form = formAround(target)) dispatchSubmit(*form);
}

void dispatchFocus(int32_t target) { dispatch(Kind::Focus, target); }
void dispatchInput(int32_t target) { dispatch(Kind::Input, target); }
void dispatchChange(int32_t target) { dispatch(Kind::Change, target); }
void dispatchSubmit(int32_t form) { dispatch(Kind::Submit, form); }

void dropListenersOf(int32_t id) {
  auto& all = events().listeners;
  for (auto it = all.begin(); it != all.end();) it = it->second.node == id ? all.erase(it) : std::next(it);
}

void resetElementEvents() { events() = Events{}; }

}  // namespace detail
}  // namespace sim
}  // namespace page
