#pragma once
// The player typing and pasting into a simulated field, for native tests.
// Text goes in at the end, as much as the field's maxlength leaves room
// for; a single-line field drops line breaks; each change tells the
// field's input listeners.
#include <string_view>

#include "page/document.h"

namespace page::sim {

// One character at a time, as keys are typed.
void typeText(Element field, std::string_view text);
// All at once.
void pasteText(Element field, std::string_view text);

}  // namespace page::sim
