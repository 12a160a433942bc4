/*
 * Ties integer Element handles to DOM nodes in both directions: the map holds the node, and the
 * node carries its handle's number. elementOf accepts that number only if the map leads back to
 * the same node, and otherwise issues a new handle.
 */
#include "page/web/nodes.h"

#include <stdexcept>
#include <unordered_map>

using emscripten::val;

namespace page::web {
namespace {

// The property of a node that holds its handle's number.
constexpr const char* kHandle = "__ambervaultNode";

struct Nodes {
  std::unordered_map<int32_t, val> byHandle;
  int32_t next = 1;  // numbers are never reused
};

Nodes& nodes() {
  static Nodes n;
  return n;
}

}  // namespace

val& nodeOf(Element element) {
  auto it = nodes().byHandle.find(element.node());
  if (it == nodes().byHandle.end()) throw std::logic_error("an element used after it was released");
  return it->second;
}

Element elementOf(const val& node) {
  val known = node[kHandle];
  if (known.isNumber()) {
    auto it = nodes().byHandle.find(known.as<int32_t>());
    if (it != nodes().byHandle.end() && it->second.strictlyEquals(node)) return Element(it->first);
  }
  return adoptNode(node);
}

Element adoptNode(const val& node) {
  int32_t handle = nodes().next++;
  nodes().byHandle.emplace(handle, node);
  val(node).set(kHandle, handle);
  return Element(handle);
}

// The number stays on the node but no longer finds an entry, so elementOf would give the node a
// fresh handle.
void forgetNode(Element element) { nodes().byHandle.erase(element.node()); }

}  // namespace page::web
