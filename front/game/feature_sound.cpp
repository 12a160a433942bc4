/*
 * Holds the callback behind featureSound in a function-local static, which a global reset empties,
 * so the hook must be set again afterwards.
 */
#include "game/feature_sound.h"

#include "core/global_reset.h"

namespace game {
namespace {

FeatureSoundHook& hook() {
  static FeatureSoundHook h;
  return h;
}

const core::ResetHook kReset([] { hook() = nullptr; });

}  // namespace

void setFeatureSoundHook(FeatureSoundHook h) { hook() = std::move(h); }

std::optional<audio::SoundRecord> featureSound(const dungeon::Room& room) {
  if (!hook() || room.feature.empty()) return std::nullopt;
  return hook()(room);
}

}  // namespace game
