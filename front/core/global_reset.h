#pragma once
// Every global of the game (a registry, an installed handler or generator,
// the one manager or engine of a subsystem) registers how to put it back as
// the module found it, where the global is defined:
//
//   namespace { const core::ResetHook kReset([] { slot() = nullptr; }); }
//
// resetGlobals() runs them all; the native tests' fixture calls it between
// tests, so a new global cannot be forgotten there. The hook sits in the
// global's own source file: whenever the global is linked into a program,
// so is its hook. The simulated page is not one of them: page::sim::reset()
// renews it.
#include <functional>
#include <utility>

namespace core {

// Adds fn to the resets, after those added before it. A reset must not
// count on another having run before it.
void onReset(std::function<void()> fn);
// Runs every registered reset.
void resetGlobals();

// Registers its reset when constructed: made once at namespace scope, it
// registers while the program starts.
struct ResetHook {
  explicit ResetHook(std::function<void()> fn) { onReset(std::move(fn)); }
};

}  // namespace core
