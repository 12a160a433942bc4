#pragma once
// Listening to elements: clicks, the focus arriving, a field's value being
// changed by the player, a check box ticked or cleared, and a form being
// sent. A listener hears events of
// its element and of everything inside it. Each returns an id that removes
// it; an element that is released drops its listeners.
#include <cstdint>
#include <functional>

#include "page/document.h"

namespace page {

using ElementListenerId = int32_t;

// The click reached target, the element itself or one inside it.
ElementListenerId addClickListener(Element element, std::function<void(Element target)> listener);
// The focus arrived at target, the element itself or one inside it.
ElementListenerId addFocusListener(Element element, std::function<void(Element target)> listener);
// The player typed, deleted or pasted in a field.
ElementListenerId addInputListener(Element field, std::function<void()> listener);
// The player ticked or cleared a check box (or chose in a list).
ElementListenerId addChangeListener(Element control, std::function<void()> listener);
// The form is sent; the page never leaves for it (its default is prevented).
ElementListenerId addSubmitListener(Element form, std::function<void()> listener);
// Removing an id that is gone already does nothing.
void removeElementListener(ElementListenerId id);

// el.click(): click listeners from the element outwards; a submit button
// sends its form. A disabled control hears nothing.
void clickElement(Element element);

}  // namespace page
