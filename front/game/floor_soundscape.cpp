/*
 * Turns a dungeon floor into placed sounds and walking distances for the soundscape. Spots and
 * rooms give a source only when their sound has a non-empty cue, and without a floor there are no
 * sources and no known distances.
 */
#include "game/floor_soundscape.h"

#include "dungeon/blueprint_legend.h"
#include "dungeon/placement.h"
#include "game/feature_sound.h"

namespace game {

// Doubles the room's corner and adds its size once: x 3 with width 2 gives 2 * 3 + 2 = 8.
dungeon::Point roomCentreTile(const dungeon::Room& room) {
  return {2 * room.x + room.width, 2 * room.y + room.height};
}

std::vector<audio::SoundSource> FloorSoundscape::sources() const {
  std::vector<audio::SoundSource> out;
  if (!floor_) return out;
  for (const dungeon::DungeonSpot& spot : floor_->spots) {
    std::optional<dungeon::SpotEntry> entry = dungeon::blueprintSpot(*floor_, spot);
    if (!entry) continue;
    std::optional<dungeon::SpotSound> sound = dungeon::spotSound(*entry);
    if (!sound || sound->cue.empty()) continue;
    out.push_back({{spot.x, spot.y}, audio::soundRecord(sound->cue, sound->every, sound->range, sound->volume)});
  }
  for (const auto& room : floor_->rooms) {
    if (!room) continue;
    std::optional<audio::SoundRecord> sound = featureSound(*room);
    if (!sound || sound->cue.empty()) continue;
    dungeon::Point c = roomCentreTile(*room);
    out.push_back({{c.x, c.y}, audio::soundRecord(sound->cue, sound->every, sound->range, sound->volume)});
  }
  return out;
}

std::vector<std::optional<int32_t>> FloorSoundscape::stepsTo(audio::TilePosition from,
                                                             const std::vector<audio::TilePosition>& targets) const {
  // Sized up front with empty entries, so the result matches targets in length and order even when
  // there is no floor.
  std::vector<std::optional<int32_t>> out(targets.size());
  if (!floor_) return out;
  dungeon::StepMap steps = dungeon::stepsFrom(*floor_, {from.x, from.y});
  for (size_t i = 0; i < targets.size(); ++i) out[i] = steps.at({targets[i].x, targets[i].y});
  return out;
}

}  // namespace game
