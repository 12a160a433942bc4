#pragma once
// The simulated host's window: tests ask for its close as a player would.
#include <memory>

namespace page::sim {

// Asks the host window to close: runs the page's close handlers in turn.
// The flag turns true once every handler is done and the window would close.
std::shared_ptr<bool> requestHostClose();

}  // namespace page::sim
