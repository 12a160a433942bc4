/*
 * Plays a cast's cues in the background and holds the narration for their combined pauses.
 */
#include "magic/spell_cues.h"

#include "audio/sound_engine.h"
#include "core/task.h"
#include "game/busy_delay.h"

namespace magic {

void playSpellCue(const std::string& cue, double pauseMs) { playSpellCues({{cue, pauseMs}}); }

void playSpellCues(const std::vector<std::pair<std::string, double>>& cues) {
  std::vector<audio::SequenceEntry> entries;
  double pause = 0;
  for (const auto& [cue, ms] : cues) {
    // The pause is added before the cue is checked, so a silent cue of 300 and a playable one of
    // 200 still give 500.
    pause += ms;
    if (!cue.empty() && audio::soundEngine().hasCue(cue)) entries.push_back(audio::SequenceEntry{cue, ms, {}});
  }
  if (!entries.empty()) core::detach(audio::soundEngine().playSequence(std::move(entries)));
  if (pause > 0) game::addBusyDelay(pause);
}

}  // namespace magic
