#pragma once
// Lets the page tests play keys and pads into the game's input (only with
// ?testing=1): "attachInput" attaches an input with the default keymap and
// its actions, and every step after that publishes the actions active in
// it. Until the game exists this is the only thing that reads the input.
namespace input {

void exposeToPageTests();
// One step: the input's update, then what it made of it.
void stepPageTests();
// Detaches the test input (between native tests).
void resetPageTests();

}  // namespace input
