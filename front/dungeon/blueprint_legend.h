#pragma once
// The legend entries of a hand-drawn floor as the game reads them while the
// party explores: translated, when the blueprint names a text prefix, by
// the string table's records at "<prefix>.rooms.<letter>" and
// "<prefix>.spots.<glyph>", whose texts are laid field by field over the
// entry.
#include <optional>
#include <string>
#include <string_view>

#include "dungeon/blueprint.h"
#include "dungeon/dungeon_spot.h"

namespace dungeon {

class Dungeon;

// The entry of the floor's room with that letter; nothing for a generated
// floor, an empty key or a letter without an entry.
std::optional<RoomEntry> blueprintRoom(const Dungeon& floor, std::string_view key);
// The entry of the spot's glyph, or nothing.
std::optional<SpotEntry> blueprintSpot(const Dungeon& floor, const DungeonSpot& spot);

// The entries with the string table's texts laid over them (no prefix, or
// no record there, leaves them as they are).
RoomEntry translatedRoom(const RoomEntry& entry, std::string_view prefix, std::string_view key);
SpotEntry translatedSpot(const SpotEntry& entry, std::string_view prefix, std::string_view key);

struct SpotSound {
  std::string cue;
  std::optional<double> every;
  double range = 12;
  double volume = 1;
};
// The sound a spot plays; nothing when its entry has none.
std::optional<SpotSound> spotSound(const SpotEntry& entry);

}  // namespace dungeon
