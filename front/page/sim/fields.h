#pragma once
// The player typing and pasting into a simulated field, for native tests.
// Text goes in at the end, as much as the field's maxlength leaves room
// for; a single-line field drops line breaks; each change tells the
// field's input listeners.
#include <string_view>

#include "page/document.h"

namespace page::sim {

// One key press per character, aimed at the field: a character whose
// key-down is prevented does not go in.
void typeText(Element field, std::string_view text);
// What a typed character does to the field once nobody prevented it.
void typeIntoField(Element field, std::string_view character);
// All at once.
void pasteText(Element field, std::string_view text);
// The player ticks or clears a check box: its change listeners hear it.
void checkByPlayer(Element box, bool checked);

}  // namespace page::sim
