#pragma once
// The input's page-wide state, back to its start (between native tests):
// the controller style and pad flag, the pad profiles, the raw watcher and
// the page tests' input.
namespace input {

void resetInputGlobals();

}  // namespace input
