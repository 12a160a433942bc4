#pragma once
// A spell's cue and the narration pause after it. A cue without a file in
// the bank stays silent, but its pause still runs. Several cues of one cast
// start once, as a sequence, each followed by its pause.
#include <string>
#include <utility>
#include <vector>

namespace magic {

void playSpellCue(const std::string& cue, double pauseMs);
void playSpellCues(const std::vector<std::pair<std::string, double>>& cues);

}  // namespace magic
