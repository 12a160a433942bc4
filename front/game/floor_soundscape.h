#pragma once
// A floor as the soundscape reads it: the sounds of its hand-drawn spots
// and of its rooms' features, and walking steps with doors passable.
#include <memory>

#include "audio/soundscape.h"
#include "dungeon/dungeon.h"

namespace game {

class FloorSoundscape : public audio::SoundscapeFloor {
 public:
  explicit FloorSoundscape(std::shared_ptr<dungeon::Dungeon> floor) : floor_(std::move(floor)) {}
  std::shared_ptr<const void> identity() const override { return floor_; }
  std::vector<audio::SoundSource> sources() const override;
  std::vector<std::optional<int32_t>> stepsTo(audio::TilePosition from,
                                              const std::vector<audio::TilePosition>& targets) const override;

 private:
  std::shared_ptr<dungeon::Dungeon> floor_;
};

// The tile a room's sound comes from: the middle of its tiles.
dungeon::Point roomCentreTile(const dungeon::Room& room);

}  // namespace game
