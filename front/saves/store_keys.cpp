/*
 * Maps a game mode to its pair of slot names.
 */
#include "saves/store_keys.h"

namespace saves {

SaveSlots saveSlotsFor(::GameMode mode) {
  switch (mode) {
    case ::GameMode::Oubliette:
      return {"AmbervaultOubliette.sav", "OublietteAutoSave.sav"};
    case ::GameMode::Velmound:
      return {"AmbervaultVelmound.sav", "VelmoundAutoSave.sav"};
    case ::GameMode::Campaign:
      // Falls to the shared return, as does a value outside the enum's names.
      break;
  }
  return {"AmbervaultSave.sav", "AutoSave.sav"};
}

}  // namespace saves
