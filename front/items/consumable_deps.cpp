/*
 * Holds the one table of consumable hooks, built on first use.
 */
#include "items/consumable_deps.h"

#include "audio/sound_engine.h"
#include "core/global_reset.h"

namespace items {

ConsumableDeps::ConsumableDeps() {
  playCue.set([](const std::string& cue) { audio::soundEngine().play(cue); });
}

namespace {
ConsumableDeps& table() {
  static ConsumableDeps t;
  return t;
}
// A reset restores the default playCue and leaves the other entries unfilled again.
const core::ResetHook kReset([] { table() = ConsumableDeps(); });
}  // namespace

ConsumableDeps& consumableDeps() { return table(); }

}  // namespace items
