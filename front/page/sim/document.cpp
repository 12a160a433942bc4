/*
 * Holds the simulated page as one growing vector of nodes, in which an element handle is an index
 * and the parent and child links are indices too. Releasing a node only marks it, so no index is
 * used again before a reset, and node() throws for a released or unknown one. A created element
 * stays outside the tree until it is appended, and lookups walk down from the body, so they find
 * attached elements only. Changing an element's children or text clears its scrolledToEnd mark.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "page/document.h"
#include "page/sim/document.h"
#include "page/sim/loop.h"
#include "page/sim/sim.h"
#include "page/sim/tree.h"

namespace page {
namespace {

using sim::detail::TreeNode;

struct Document {
  std::vector<TreeNode> nodes;
  int32_t body = -1;
  std::string title;
  std::map<std::string, std::string, std::less<>> query;
};

Document fresh() {
  Document d;
  d.nodes.push_back(TreeNode{});
  d.nodes.back().tag = "body";
  d.body = 0;
  return d;
}

Document& doc() {
  static Document d = fresh();
  return d;
}

TreeNode& nodeAt(int32_t n) { return sim::detail::node(n); }

// Adding a node may move the whole vector, so no TreeNode reference obtained earlier may be used
// after this call.
int32_t make(std::string_view tag) {
  auto& nodes = doc().nodes;
  nodes.push_back(TreeNode{});
  nodes.back().tag = std::string(tag);
  return static_cast<int32_t>(nodes.size() - 1);
}

// Only the link to the parent is cut; the node keeps its own children, so a subtree moves as a
// whole. A node without a parent is left alone.
void detach(int32_t child) {
  TreeNode& c = nodeAt(child);
  if (c.parent < 0) return;
  auto& siblings = nodeAt(c.parent).children;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), child), siblings.end());
  nodeAt(c.parent).scrolledToEnd = false;
  c.parent = -1;
}

// The children stay live, each the top of its own subtree, and can be appended elsewhere.
void detachChildren(int32_t n) {
  auto children = nodeAt(n).children;
  for (int32_t c : children) nodeAt(c).parent = -1;
  nodeAt(n).children.clear();
}

std::vector<std::string> classList(const TreeNode& n) {
  std::vector<std::string> out;
  auto it = n.attributes.find("class");
  if (it == n.attributes.end()) return out;
  // Splitting on white space ignores extra blanks: "  a   b " gives "a" and "b".
  std::istringstream in(it->second);
  for (std::string c; in >> c;) out.push_back(c);
  return out;
}

void setClassList(TreeNode& n, const std::vector<std::string>& classes) {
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

// A node comes before its descendants and siblings keep their order, which is document order.
void collect(int32_t n, std::vector<int32_t>& out) {
  out.push_back(n);
  for (int32_t c : nodeAt(n).children) collect(c, out);
}

}  // namespace

namespace sim::detail {

// The reference holds only until the next node is made.
TreeNode& node(int32_t id) {
  auto& nodes = doc().nodes;
  if (id < 0 || static_cast<size_t>(id) >= nodes.size()) throw std::logic_error("no such element");
  TreeNode& n = nodes[static_cast<size_t>(id)];
  if (n.released) throw std::logic_error("an element used after it was released");
  return n;
}

// The check to use when a node may have been released meanwhile, since node() would throw.
bool live(int32_t id) {
  auto& nodes = doc().nodes;
  return id >= 0 && static_cast<size_t>(id) < nodes.size() && !nodes[static_cast<size_t>(id)].released;
}

int32_t bodyNode() { return doc().body; }

// Climbs the parent links; a detached subtree ends at a negative parent without meeting the body.
bool connected(int32_t id) {
  for (int32_t n = id; n >= 0; n = nodeAt(n).parent)
    if (n == doc().body) return true;
  return false;
}

// A hidden attribute on the element or on anything around it is enough to hide it, whatever the
// attribute's value.
bool shown(int32_t id) {
  if (!connected(id)) return false;
  for (int32_t n = id; n >= 0; n = nodeAt(n).parent)
    if (nodeAt(n).attributes.count("hidden")) return false;
  return true;
}

std::vector<int32_t> documentOrder() {
  std::vector<int32_t> out;
  collect(doc().body, out);
  return out;
}

// Indices start over, so a handle kept from before the reset may name a different node or none.
void resetDocument() { doc() = fresh(); }

}  // namespace sim::detail

std::string Element::text() const { return textOf(node_); }
void Element::setText(std::string_view text) {
  detachChildren(node_);
  TreeNode& n = nodeAt(node_);
  n.text = std::string(text);
  n.scrolledToEnd = false;
}

void Element::appendTextChild(std::string_view tag, std::string_view text) {
  int32_t child = make(tag);
  nodeAt(child).text = std::string(text);
  append(Element(child));
}

int32_t Element::childCount() const { return static_cast<int32_t>(nodeAt(node_).children.size()); }

void Element::removeFirstChild() {
  auto& children = nodeAt(node_).children;
  // detach takes the index by value, which matters because it erases the entry from this very
  // list.
  if (!children.empty()) detach(children.front());
  nodeAt(node_).scrolledToEnd = false;
}

void Element::removeChildren() {
  detachChildren(node_);
  TreeNode& n = nodeAt(node_);
  n.text.clear();
  n.scrolledToEnd = false;
}

void Element::scrollToEnd() { nodeAt(node_).scrolledToEnd = true; }

std::string Element::tag() const { return nodeAt(node_).tag; }

void Element::append(Element child) {
  // A cycle would keep every climb through the parents from ending. contains counts the element
  // itself, so appending an element to itself throws too.
  if (child.contains(*this)) throw std::logic_error("an element cannot be placed inside itself");
  // An element has one parent at most, so it leaves its old place first; appending a present child
  // again moves it to the end.
  detach(child.node());
  nodeAt(child.node()).parent = node_;
  nodeAt(node_).children.push_back(child.node());
  nodeAt(node_).scrolledToEnd = false;
}

void Element::remove() { detach(node_); }

std::optional<Element> Element::parent() const {
  int32_t p = nodeAt(node_).parent;
  if (p < 0) return std::nullopt;
  return Element(p);
}

std::vector<Element> Element::children() const {
  std::vector<Element> out;
  for (int32_t c : nodeAt(node_).children) out.emplace_back(c);
  return out;
}

bool Element::contains(Element other) const {
  for (int32_t n = other.node(); n >= 0; n = nodeAt(n).parent)
    if (n == node_) return true;
  return false;
}

bool Element::connected() const { return sim::detail::connected(node_); }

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

// A class already there keeps its position and is not added twice.
void Element::addClass(std::string_view name) {
  if (hasClass(name)) return;
  auto classes = classList(nodeAt(node_));
  classes.emplace_back(name);
  setClassList(nodeAt(node_), classes);
}

// Removes every occurrence of the name. The class attribute is written back even when no class is
// left, so it stays present but empty.
void Element::removeClass(std::string_view name) {
  auto classes = classList(nodeAt(node_));
  classes.erase(std::remove(classes.begin(), classes.end(), name), classes.end());
  setClassList(nodeAt(node_), classes);
}

void Element::toggleClass(std::string_view name, bool on) { on ? addClass(name) : removeClass(name); }

// When several elements share an id, the first in document order wins.
std::optional<Element> getElementById(std::string_view id) {
  for (int32_t n : sim::detail::documentOrder()) {
    const auto& attrs = nodeAt(n).attributes;
    auto it = attrs.find("id");
    if (it != attrs.end() && it->second == id) return Element(n);
  }
  return std::nullopt;
}

std::vector<Element> elementsWithAttribute(std::string_view name) {
  std::vector<Element> out;
  for (int32_t n : sim::detail::documentOrder())
    if (nodeAt(n).attributes.find(name) != nodeAt(n).attributes.end()) out.emplace_back(n);
  return out;
}

Element createElement(std::string_view tag) { return Element(make(tag)); }

Element documentBody() { return Element(doc().body); }

void releaseElement(Element element) {
  if (element.node() == doc().body) throw std::logic_error("the body cannot be released");
  element.remove();
  // The handles of the element and everything inside it go.
  std::vector<int32_t> inside;
  // The whole subtree is listed before any node is marked, because walking through a released node
  // throws.
  collect(element.node(), inside);
  for (int32_t n : inside) {
    sim::detail::dropListenersOf(n);
    sim::detail::dropKeyListenersOf(n);
    nodeAt(n).released = true;
  }
}

std::string documentTitle() { return doc().title; }
void setDocumentTitle(std::string_view title) { doc().title = std::string(title); }

std::optional<std::string> queryParameter(std::string_view name) {
  auto it = doc().query.find(name);
  // A parameter that is absent gives nothing, while one set to an empty value gives an empty
  // string.
  if (it == doc().query.end()) return std::nullopt;
  return it->second;
}

namespace sim {

Element addElement(const std::string& id, const std::string& tag) {
  return addChildElement(documentBody(), id, tag);
}

Element addChildElement(Element parent, const std::string& id, const std::string& tag) {
  Element e = createElement(tag);
  // An empty id leaves the attribute out altogether.
  if (!id.empty()) e.setAttribute("id", id);
  parent.append(e);
  return e;
}

std::string tagOf(Element element) { return element.tag(); }
std::optional<Element> parentOf(Element element) { return element.parent(); }

std::vector<ChildView> childrenOf(Element element) {
  std::vector<ChildView> out;
  for (int32_t c : nodeAt(element.node()).children) out.push_back({nodeAt(c).tag, textOf(c)});
  return out;
}

bool scrolledToEnd(Element element) { return nodeAt(element.node()).scrolledToEnd; }

int scrolledIntoView(Element element) { return nodeAt(element.node()).scrolledIntoView; }

// Reads the vector directly, since nodeAt would throw for the very nodes this asks about. A
// negative index becomes a huge size_t and fails the bound.
bool released(Element element) {
  auto& nodes = doc().nodes;
  auto i = static_cast<size_t>(element.node());
  return i < nodes.size() && nodes[i].released;
}

void setQueryParameter(const std::string& name, const std::string& value) { doc().query[name] = value; }

}  // namespace sim
}  // namespace page
