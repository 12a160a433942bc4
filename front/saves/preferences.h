#pragma once
// The player's preference record, kept in the store under "preferences".
// The record is kept whole, as it was stored, so that fields this build
// does not know (written by a newer one) survive a save; the game reads its
// twenty fields through typed reads, where a value of the wrong type reads
// as the field's default and a number is limited to its range.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "saves/store_keys.h"

namespace saves {

// The two speech outputs, as stored here and sent to the host's speech.
inline constexpr std::string_view kSpeakSynth = "synth";
inline constexpr std::string_view kSpeakScreenReader = "screenreader";

// The speech output of a fresh record on this system: the screen reader
// where that is the usual way to hear the game, else a voice.
std::string platformDefaultSpeakMode();
// The same, except that a screen reader running at the start is always
// chosen.
std::string defaultSpeakMode();

class Preferences {
 public:
  // The defaults, with the speech output of defaultSpeakMode().
  Preferences();
  // A record as read from the store, whole and unchecked.
  explicit Preferences(nlohmann::ordered_json record);

  const nlohmann::ordered_json& record() const { return record_; }

  double autoSaveRate() const;      // 0..10 battles between autosaves; 0 is off
  double synthVolume() const;       // 0..100
  double synthRate() const;         // -10..10
  double synthPitch() const;        // -10..10
  std::optional<std::string> selectedVoice() const;  // nothing: the default voice
  double doors() const;             // 0..100
  double northWind() const;         // 0..100, as each wind below
  double southWind() const;
  double eastWind() const;
  double westWind() const;
  double sounds() const;            // 0..100: the sound engine's volume
  double backgroundMusic() const;   // -1..1: the offset added to each track's volume
  bool backgroundMusicOff() const;
  std::string language() const;
  bool tutorialPrompts() const;
  std::string speakMode() const;    // "synth" or "screenreader"; else defaultSpeakMode()
  bool speakModeChosen() const;
  double screenReaderWait() const;  // 0..10
  std::string keymapPreset() const;               // "default" unless a text is stored
  nlohmann::ordered_json keymapOverrides() const;  // an object; {} unless one is stored
  nlohmann::ordered_json padProfiles() const;      // an object; {} unless one is stored

  // Writes a field into the record as given.
  void set(std::string_view field, nlohmann::ordered_json value);

 private:
  nlohmann::ordered_json record_;
};

struct LoadedPreferences {
  Preferences prefs;
  bool loaded = false;  // the record came from the store
};

// The stored record laid over the defaults, its keymap normalised and its
// speech output migrated; the defaults, not loaded, when nothing (or a
// false-like value, or no record at all) is stored or it cannot be read.
LoadedPreferences loadPreferences();
// False when the record could not be written.
bool savePreferences(const Preferences& prefs);

}  // namespace saves
