#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "page/document.h"
#include "page/sim/document.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"

namespace page {
namespace {

struct Node {
  std::string id;
  std::string tag;
  std::string text;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<int32_t> children;
  bool scrolledToEnd = false;
  int32_t parent = -1;  // an element placed inside another (addChildElement)
};

struct Document {
  std::vector<Node> nodes;
  std::string title;
  std::map<std::string, std::string, std::less<>> query;
};

Document& doc() {
  static Document d;
  return d;
}

Node& nodeAt(int32_t n) { return doc().nodes.at(static_cast<size_t>(n)); }

std::vector<std::string> classList(const Node& n) {
  std::vector<std::string> out;
  auto it = n.attributes.find("class");
  if (it == n.attributes.end()) return out;
  std::istringstream in(it->second);
  for (std::string c; in >> c;) out.push_back(c);
  return out;
}

void setClassList(Node& n, const std::vector<std::string>& classes) {
  std::string joined;
  for (const auto& c : classes) joined += (joined.empty() ? "" : " ") + c;
  n.attributes["class"] = joined;
}

// textContent: the node's own text, then its children's in order.
std::string textOf(int32_t n) {
  std::string out = nodeAt(n).text;
  for (int32_t c : nodeAt(n).children) out += textOf(c);
  return out;
}

}  // namespace

std::string Element::text() const { return textOf(node_); }
void Element::setText(std::string_view text) {
  Node& n = nodeAt(node_);
  n.text = std::string(text);
  n.children.clear();
  n.scrolledToEnd = false;
}

void Element::appendTextChild(std::string_view tag, std::string_view text) {
  auto& nodes = doc().nodes;
  nodes.push_back(Node{{}, std::string(tag), std::string(text), {}, {}, false, -1});
  Node& n = nodeAt(node_);
  n.children.push_back(static_cast<int32_t>(nodes.size() - 1));
  n.scrolledToEnd = false;
}

int32_t Element::childCount() const { return static_cast<int32_t>(nodeAt(node_).children.size()); }

void Element::removeFirstChild() {
  Node& n = nodeAt(node_);
  if (!n.children.empty()) n.children.erase(n.children.begin());
  n.scrolledToEnd = false;
}

void Element::removeChildren() {
  Node& n = nodeAt(node_);
  n.children.clear();
  n.text.clear();
  n.scrolledToEnd = false;
}

void Element::scrollToEnd() { nodeAt(node_).scrolledToEnd = true; }

std::optional<std::string> Element::attribute(std::string_view name) const {
  const auto& attrs = nodeAt(node_).attributes;
  auto it = attrs.find(name);
  if (it == attrs.end()) return std::nullopt;
  return it->second;
}

void Element::setAttribute(std::string_view name, std::string_view value) {
  nodeAt(node_).attributes[std::string(name)] = std::string(value);
}

void Element::removeAttribute(std::string_view name) {
  auto& attrs = nodeAt(node_).attributes;
  auto it = attrs.find(name);
  if (it != attrs.end()) attrs.erase(it);
}

bool Element::hasClass(std::string_view name) const {
  auto classes = classList(nodeAt(node_));
  return std::find(classes.begin(), classes.end(), name) != classes.end();
}

void Element::addClass(std::string_view name) {
  if (hasClass(name)) return;
  auto classes = classList(nodeAt(node_));
  classes.emplace_back(name);
  setClassList(nodeAt(node_), classes);
}

void Element::removeClass(std::string_view name) {
  auto classes = classList(nodeAt(node_));
  classes.erase(std::remove(classes.begin(), classes.end(), name), classes.end());
  setClassList(nodeAt(node_), classes);
}

void Element::toggleClass(std::string_view name, bool on) { on ? addClass(name) : removeClass(name); }

std::optional<Element> getElementById(std::string_view id) {
  const auto& nodes = doc().nodes;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].id == id) return Element(static_cast<int32_t>(i));
  return std::nullopt;
}

std::vector<Element> elementsWithAttribute(std::string_view name) {
  std::vector<Element> out;
  const auto& nodes = doc().nodes;
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].attributes.find(name) != nodes[i].attributes.end()) out.emplace_back(static_cast<int32_t>(i));
  return out;
}

std::string documentTitle() { return doc().title; }
void setDocumentTitle(std::string_view title) { doc().title = std::string(title); }

std::optional<std::string> queryParameter(std::string_view name) {
  auto it = doc().query.find(name);
  if (it == doc().query.end()) return std::nullopt;
  return it->second;
}

namespace sim {

Element addElement(const std::string& id, const std::string& tag) {
  auto& nodes = doc().nodes;
  nodes.push_back(Node{id, tag, {}, {}, {}, false, -1});
  return Element(static_cast<int32_t>(nodes.size() - 1));
}

Element addChildElement(Element parent, const std::string& id, const std::string& tag) {
  Element child = addElement(id, tag);
  nodeAt(child.node()).parent = parent.node();
  return child;
}

std::string tagOf(Element element) { return nodeAt(element.node()).tag; }

std::optional<Element> parentOf(Element element) {
  int32_t p = nodeAt(element.node()).parent;
  if (p < 0) return std::nullopt;
  return Element(p);
}

std::vector<ChildView> childrenOf(Element element) {
  std::vector<ChildView> out;
  for (int32_t c : nodeAt(element.node()).children) out.push_back({nodeAt(c).tag, textOf(c)});
  return out;
}

bool scrolledToEnd(Element element) { return nodeAt(element.node()).scrolledToEnd; }

void setQueryParameter(const std::string& name, const std::string& value) { doc().query[name] = value; }

namespace detail {
void resetDocument() { doc() = Document{}; }
}  // namespace detail

}  // namespace sim
}  // namespace page
