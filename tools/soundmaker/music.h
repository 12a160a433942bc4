#pragma once
// Renders the music tracks from their scores (recipes/music.json) to MP3:
// melody, harmony, bass and drums, each track built to loop.
#include <nlohmann/json.hpp>

#include <string>

#include "codec.h"

namespace soundmaker {

// One track from its score: stereo, its ringing tail folded over its start.
Pcm renderTrack(const std::string& name, const nlohmann::ordered_json& track);

int renderMusic(const std::string& recipesPath, const std::string& folder);

}  // namespace soundmaker
