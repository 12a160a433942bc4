#pragma once
// The one question the soundscape asks of room features: the sound a
// room's feature makes now, if any. The room features fill it; until then
// no room sounds.
#include <functional>
#include <optional>

#include "audio/soundscape.h"
#include "dungeon/room.h"

namespace game {

using FeatureSoundHook = std::function<std::optional<audio::SoundRecord>(const dungeon::Room& room)>;

void setFeatureSoundHook(FeatureSoundHook hook);
std::optional<audio::SoundRecord> featureSound(const dungeon::Room& room);

}  // namespace game
