#pragma once
// Every key of the game's store, and the slots a run is saved in. All
// values are JSON text; in a plain browser each key sits under the
// edition's prefix (key_value_store.h).
#include <array>
#include <string>

#include "core/enums.h"

namespace saves {

// The player's preferences record.
inline constexpr const char* kPreferencesKey = "preferences";
// true or false: set by the crash path and while a suspend-only run is
// away; and once the intro music has first played.
inline constexpr const char* kCrashedKey = "AmbervaultStatus.crashed";
inline constexpr const char* kIntroHeardKey = "AmbervaultStatus.introHeard";
// The packed graves graph.
inline constexpr const char* kBonesKey = "AmbervaultBones.dat";
// The world record's graph, the unlocks, the key cards already offered,
// the high scores and the last crash.
inline constexpr const char* kWorldKey = "AmbervaultWorld.dat";
inline constexpr const char* kGlobalKey = "AmbervaultGlobal.dat";
inline constexpr const char* kCardsOfferedKey = "VelmoundCardsOffered.dat";
inline constexpr const char* kHighScoresKey = "AmbervaultHSH.dat";
inline constexpr const char* kCrashLogKey = "CrashLog.dat";
// Persisted keys are stored under this prefix and their name.
inline constexpr const char* kPersistedKeyPrefix = "key:";
// The names of the save-once guard keys, two per mode.
inline constexpr std::array<const char*, 6> kGuardKeyNames = {"Guid",          "LID",          "OublietteGuid",
                                                              "OublietteLID", "VelmoundGuid", "VelmoundLID"};

// The two slots of a game mode: its manual save and its autosave.
struct SaveSlots {
  std::string save;
  std::string autoSave;
};
// Any mode but the Oubliette and the Velmound saves in the campaign's slots.
SaveSlots saveSlotsFor(::GameMode mode);

// The modes whose slots the full edition's load list covers.
inline constexpr std::array<::GameMode, 3> kSaveGameModes = {::GameMode::Campaign, ::GameMode::Oubliette,
                                                                 ::GameMode::Velmound};

}  // namespace saves
