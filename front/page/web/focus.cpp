/*
 * Moves keyboard focus between elements, reports where it is, and scrolls elements into view.
 */
#include <emscripten/val.h>

#include "page/focus.h"
#include "page/web/nodes.h"

using emscripten::val;

namespace page {

void focusElement(Element element, bool scroll) {
  val options = val::object();
  // The browser's option is the opposite of the parameter, hence the negation.
  options.set("preventScroll", !scroll);
  web::nodeOf(element).call<void>("focus", options);
}

void blurElement(Element element) { web::nodeOf(element).call<void>("blur"); }

std::optional<Element> activeElement() {
  val document = val::global("document");
  val active = document["activeElement"];
  // Browsers report the body when nothing has focus, so that counts as none.
  if (active.isNull() || active.isUndefined() || active.strictlyEquals(document["body"])) return std::nullopt;
  return web::elementOf(active);
}

void scrollIntoView(Element element) {
  val options = val::object();
  // "nearest" scrolls as little as needed, and not at all if the element is already in view.
  options.set("block", std::string("nearest"));
  web::nodeOf(element).call<void>("scrollIntoView", options);
}

}  // namespace page
