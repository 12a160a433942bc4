#pragma once
// Inspection of the simulated document, for native tests.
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
// How often it was scrolled into view (by scrollIntoView or by a focus
// that scrolls).
int scrolledIntoView(Element element);
// Whether releaseElement let go of it.
bool released(Element element);

// An element placed inside parent (addElement places one in the body).
Element addChildElement(Element parent, const std::string& id, const std::string& tag);
std::string tagOf(Element element);
// The element it lies in; nothing at the top or outside the document.
std::optional<Element> parentOf(Element element);

}  // namespace page::sim
