#pragma once
// Inspection of the simulated document's children, for native tests.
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

}  // namespace page::sim
