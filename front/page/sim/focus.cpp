/*
 * Holds the focus as one node number and tests it again when it is read, so an element that can no
 * longer take the focus stops being active without any event. Moving the focus dispatches a focus
 * event; blurring only clears the number.
 */
#include "page/focus.h"

#include "page/sim/focus.h"
#include "page/sim/loop.h"
#include "page/sim/tree.h"

namespace page {
namespace {

using sim::detail::node;

int32_t& focused() {
  static int32_t f = -1;
  return f;
}

bool isControl(const std::string& tag) {
  return tag == "button" || tag == "input" || tag == "select" || tag == "textarea";
}

}  // namespace

namespace sim {

bool canTakeFocus(Element element) {
  int32_t n = element.node();
  if (!detail::live(n) || !detail::shown(n)) return false;
  const auto& t = node(n);
  // The disabled attribute alone decides for a control, so a tabindex does not make a disabled
  // button focusable.
  if (isControl(t.tag)) return !t.attributes.count("disabled");
  if (t.tag == "a" && t.attributes.count("href")) return true;
  return t.attributes.count("tabindex") > 0;
}

namespace detail {
void resetFocus() { focused() = -1; }
}  // namespace detail

}  // namespace sim

void focusElement(Element element, bool scroll) {
  if (!sim::canTakeFocus(element)) return;
  // Counted before the early return below, so focusing the element that already has the focus
  // still records a scroll.
  if (scroll) ++node(element.node()).scrolledIntoView;
  if (focused() == element.node()) return;
  // Stored before the dispatch, so a focus listener that asks for the active element already finds
  // this one.
  focused() = element.node();
  sim::detail::dispatchFocus(element.node());
}

void blurElement(Element element) {
  if (focused() == element.node()) focused() = -1;
}

std::optional<Element> activeElement() {
  // An element that was removed, hidden or disabled has lost the focus.
  if (focused() < 0 || !sim::canTakeFocus(Element(focused()))) return std::nullopt;
  return Element(focused());
}

void scrollIntoView(Element element) { ++node(element.node()).scrolledIntoView; }

}  // namespace page
