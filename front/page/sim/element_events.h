#pragma once
// The player's clicks on the simulated page, for native tests.
#include "page/document.h"

namespace page::sim {

// As a mouse click: the focus moves to the element (when it can take it),
// then it is clicked.
void clickByPlayer(Element element);
// Listeners on elements now.
int elementListenerCount();

}  // namespace page::sim
