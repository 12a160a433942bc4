#pragma once
// The keyboard focus of the page: which element has it, moving it, and
// scrolling an element into view.
#include <optional>

#include "page/document.h"

namespace page {

// Focuses the element when it can take the focus (a control, or an element
// with a tabindex, that is inside the document, shown and not disabled);
// scrolls it into view unless told not to.
void focusElement(Element element, bool scroll = true);
// Takes the focus off the element when it has it.
void blurElement(Element element);
// The focused element; nothing when the page itself has the focus.
std::optional<Element> activeElement();
// Scrolls the nearest scrolling areas so that the element is seen.
void scrollIntoView(Element element);

}  // namespace page
