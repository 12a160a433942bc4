/*
 * Carries out element and document operations on the browser's DOM. An Element holds just a node
 * number; the methods turn it into the JavaScript node through the table in web/nodes.h, and nodes
 * found by lookup come back as Elements through the same table. Taking an element out of the page
 * keeps its handle, while releaseElement also drops handles and listeners, after which the Element
 * must not be used.
 */
#include <emscripten/val.h>

#include <functional>
#include <vector>

#include "page/document.h"
#include "page/web/nodes.h"

using emscripten::val;

namespace page {
namespace {

val& el(int32_t n) { return web::nodeOf(Element(n)); }
// The page's one document, looked up once.
val& document() {
  static val d = val::global("document");
  return d;
}
bool present(const val& v) { return !v.isNull() && !v.isUndefined(); }

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

std::string Element::text() const { return el(node_)["textContent"].as<std::string>(); }
// Replaces whatever the element contained, child elements included.
void Element::setText(std::string_view text) { el(node_).set("textContent", str(text)); }

std::optional<std::string> Element::attribute(std::string_view name) const {
  val v = el(node_).call<val>("getAttribute", str(name));
  // An absent attribute gives nullopt; one that is present but empty gives an empty string.
  if (v.isNull()) return std::nullopt;
  return v.as<std::string>();
}

void Element::setAttribute(std::string_view name, std::string_view value) {
  el(node_).call<void>("setAttribute", str(name), str(value));
}

void Element::removeAttribute(std::string_view name) { el(node_).call<void>("removeAttribute", str(name)); }

bool Element::hasClass(std::string_view name) const {
  return el(node_)["classList"].call<bool>("contains", str(name));
}
void Element::addClass(std::string_view name) { el(node_)["classList"].call<void>("add", str(name)); }
void Element::removeClass(std::string_view name) { el(node_)["classList"].call<void>("remove", str(name)); }
void Element::toggleClass(std::string_view name, bool on) {
  // The second argument forces the state, so repeating a call with the same value changes nothing.
  el(node_)["classList"].call<bool>("toggle", str(name), on);
}

std::optional<Element> getElementById(std::string_view id) {
  val found = document().call<val>("getElementById", str(id));
  if (!present(found)) return std::nullopt;
  return web::elementOf(found);
}

// The new element is outside the page until it is appended somewhere.
Element createElement(std::string_view tag) {
  return web::adoptNode(document().call<val>("createElement", str(tag)));
}

Element documentBody() { return web::elementOf(document()["body"]); }

void releaseElement(Element element) {
  // A copy of the val, not a reference into the table, from which the entry is forgotten below.
  val node = el(element.node());
  node.call<void>("remove");
  // Every handle of the element and of what lies inside it goes.
  std::vector<Element> inside{element};
  // This finds descendants but not the element itself, which is why the list starts with it.
  val all = node.call<val>("querySelectorAll", std::string("*"));
  int n = all["length"].as<int>();
  for (int i = 0; i < n; ++i) {
    val child = all.call<val>("item", i);
    // Nodes without a number have no handle to forget and are skipped, so none is looked up for
    // them.
    if (child["__ambervaultNode"].isNumber()) inside.push_back(web::elementOf(child));
  }
  // Listeners go first, because detaching them still needs the node that forgetNode drops.
  for (Element e : inside) {
    web::dropListenersOf(e);
    web::dropKeyListenersOf(e);
    web::forgetNode(e);
  }
}

std::vector<Element> elementsWithAttribute(std::string_view name) {
  std::vector<Element> out;
  // The name "data-x" becomes the selector "[data-x]". The result is a static list, so its indices
  // hold during the loop.
  val found = document().call<val>("querySelectorAll", "[" + str(name) + "]");
  int n = found["length"].as<int>();
  for (int i = 0; i < n; ++i) out.push_back(web::elementOf(found.call<val>("item", i)));
  return out;
}

std::string documentTitle() { return document()["title"].as<std::string>(); }
void setDocumentTitle(std::string_view title) { document().set("title", str(title)); }

std::optional<std::string> queryParameter(std::string_view name) {
  val params = val::global("URLSearchParams").new_(val::global("location")["search"]);
  // With "?a=&b=1", a gives an empty string, b gives "1" and c gives nullopt. A repeated name
  // gives its first value.
  val v = params.call<val>("get", str(name));
  if (v.isNull()) return std::nullopt;
  return v.as<std::string>();
}

}  // namespace page

namespace page {

// The text is set as text, so markup in it is not parsed. The child gets no handle here.
void Element::appendTextChild(std::string_view tag, std::string_view text) {
  val child = document().call<val>("createElement", str(tag));
  child.set("textContent", str(text));
  el(node_).call<void>("appendChild", child);
}

// Counts child elements; text nodes are left out.
int32_t Element::childCount() const { return el(node_)["childElementCount"].as<int32_t>(); }

void Element::removeFirstChild() {
  val first = el(node_)["firstElementChild"];
  if (!first.isNull() && !first.isUndefined()) first.call<void>("remove");
}

// Empty text removes all child nodes, text included, but does not drop handles or listeners as
// releaseElement does.
void Element::removeChildren() { el(node_).set("textContent", std::string()); }

// scrollHeight exceeds the largest possible offset, and the browser clamps it to the end.
void Element::scrollToEnd() { el(node_).set("scrollTop", el(node_)["scrollHeight"]); }

std::string Element::tag() const { return el(node_)["localName"].as<std::string>(); }

// A child that already has a parent is moved, not copied.
void Element::append(Element child) { el(node_).call<void>("appendChild", el(child.node())); }

void Element::remove() { el(node_).call<void>("remove"); }

// The root element has no parent element and gives nullopt.
std::optional<Element> Element::parent() const {
  val p = el(node_)["parentElement"];
  if (!present(p)) return std::nullopt;
  return web::elementOf(p);
}

// The browser's collection is live, but the returned vector is a snapshot, so callers may remove
// children while walking it.
std::vector<Element> Element::children() const {
  std::vector<Element> out;
  val list = el(node_)["children"];
  int n = list["length"].as<int>();
  for (int i = 0; i < n; ++i) out.push_back(web::elementOf(list.call<val>("item", i)));
  return out;
}

// An element counts as containing itself.
bool Element::contains(Element other) const { return el(node_).call<bool>("contains", el(other.node())); }

bool Element::connected() const { return el(node_)["isConnected"].as<bool>(); }

}  // namespace page
