#pragma once
// Inspection of the simulated document's children, for native tests.
#include <optional>
#include <string>
#include <vector>

#include "page/document.h"

namespace page::sim {

struct ChildView {
  std::string tag;
  std::string text;
};
std::vector<ChildView> childrenOf(Element element);
// Whether scrollToEnd ran after the element's last change of children.
bool scrolledToEnd(Element element);

// An element placed inside parent, so that what lies around an element (a
// button inside the game's controls) can be asked for.
Element addChildElement(Element parent, const std::string& id, const std::string& tag);
std::string tagOf(Element element);
// The element that addChildElement placed it in; nothing at the top.
std::optional<Element> parentOf(Element element);

}  // namespace page::sim
