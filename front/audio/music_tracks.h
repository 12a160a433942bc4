#pragma once
// The game's music tracks by role (data/audio/music.json): the file's base
// name and the track's base volume.
#include <string>

#include "core/ordered_map.h"

namespace audio {

struct MusicTrack {
  std::string name;
  double volume = 1;
};

// Every row, in file order; read once.
const core::OrderedMap<std::string, MusicTrack>& musicTracks();
// The row of a role; a role the table lacks is a fault of the caller.
const MusicTrack& musicTrack(const std::string& role);
// Reads the table from its text.
core::OrderedMap<std::string, MusicTrack> parseMusicTracks(std::string_view json);

}  // namespace audio
