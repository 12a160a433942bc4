/*
 * Hands a cue's name, copied into a string, to the sound engine.
 */
#include "menus/menu_cues.h"

#include <string>

#include "audio/sound_engine.h"

namespace menus {

void playMenuCue(std::string_view cue) { audio::soundEngine().play(std::string(cue)); }

}  // namespace menus
