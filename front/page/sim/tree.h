#pragma once
// Internal to the sim backend: the simulated document's nodes, shared by
// its document, focus, fields and element-event facilities.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace page::sim::detail {

struct TreeNode {
  std::string tag;
  std::string text;  // the node's own text, before its children's
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<int32_t> children;
  int32_t parent = -1;
  bool released = false;
  bool scrolledToEnd = false;
  int scrolledIntoView = 0;
  std::string value;  // of a field
  bool checked = false;  // of a check box
};

// The node of a live handle; using a released one is a fault of the
// caller, reported by throwing std::logic_error.
TreeNode& node(int32_t id);
// Whether id names a node that is not released.
bool live(int32_t id);
int32_t bodyNode();
bool connected(int32_t id);
// Inside the document with no hidden element around it.
bool shown(int32_t id);
// The nodes in document order, from the body down.
std::vector<int32_t> documentOrder();

// Kept by the element-event and key facilities.
void dropListenersOf(int32_t id);
void dropKeyListenersOf(int32_t id);
void dispatchClick(int32_t target);
void dispatchFocus(int32_t target);
void dispatchInput(int32_t target);
void dispatchChange(int32_t target);
void dispatchSubmit(int32_t form);

}  // namespace page::sim::detail
