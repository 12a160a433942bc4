#pragma once
// The focus rule of the simulated page, for native tests.
#include "page/document.h"

namespace page::sim {

// Whether focusElement would move the focus there: a control that is not
// disabled, a link, or an element with a tabindex, inside the document
// and shown.
bool canTakeFocus(Element element);

}  // namespace page::sim
