#pragma once
// The simulated window losing the keyboard focus.
namespace page::sim {

// Calls every window blur listener, in the order they were added.
void blurWindow();
int blurListenerCount();

}  // namespace page::sim
