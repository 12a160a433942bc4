#include <emscripten/val.h>

#include <vector>

#include "page/document.h"

using emscripten::val;

namespace page {
namespace {

// Element handles index this table of the page's nodes.
std::vector<val>& nodes() {
  static std::vector<val> n;
  return n;
}

val& el(int32_t n) { return nodes().at(static_cast<size_t>(n)); }

std::string str(std::string_view s) { return std::string(s); }

}  // namespace

std::string Element::text() const { return el(node_)["textContent"].as<std::string>(); }
void Element::setText(std::string_view text) { el(node_).set("textContent", str(text)); }

std::optional<std::string> Element::attribute(std::string_view name) const {
  val v = el(node_).call<val>("getAttribute", str(name));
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
  el(node_)["classList"].call<bool>("toggle", str(name), on);
}

// The handle of a node, adding it to the table on first sight.
static Element handleOf(const val& node) {
  auto& table = nodes();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].strictlyEquals(node)) return Element(static_cast<int32_t>(i));
  table.push_back(node);
  return Element(static_cast<int32_t>(table.size() - 1));
}

std::optional<Element> getElementById(std::string_view id) {
  val found = val::global("document").call<val>("getElementById", str(id));
  if (found.isNull() || found.isUndefined()) return std::nullopt;
  return handleOf(found);
}

std::vector<Element> elementsWithAttribute(std::string_view name) {
  std::vector<Element> out;
  val found = val::global("document").call<val>("querySelectorAll", "[" + str(name) + "]");
  int n = found["length"].as<int>();
  for (int i = 0; i < n; ++i) out.push_back(handleOf(found.call<val>("item", i)));
  return out;
}

std::string documentTitle() { return val::global("document")["title"].as<std::string>(); }
void setDocumentTitle(std::string_view title) { val::global("document").set("title", str(title)); }

std::optional<std::string> queryParameter(std::string_view name) {
  val params = val::global("URLSearchParams").new_(val::global("location")["search"]);
  val v = params.call<val>("get", str(name));
  if (v.isNull()) return std::nullopt;
  return v.as<std::string>();
}

}  // namespace page

namespace page {

void Element::appendTextChild(std::string_view tag, std::string_view text) {
  val child = val::global("document").call<val>("createElement", str(tag));
  child.set("textContent", str(text));
  el(node_).call<void>("appendChild", child);
}

int32_t Element::childCount() const { return el(node_)["childElementCount"].as<int32_t>(); }

void Element::removeFirstChild() {
  val first = el(node_)["firstElementChild"];
  if (!first.isNull() && !first.isUndefined()) first.call<void>("remove");
}

void Element::removeChildren() { el(node_).set("textContent", std::string()); }

void Element::scrollToEnd() { el(node_).set("scrollTop", el(node_)["scrollHeight"]); }

}  // namespace page
