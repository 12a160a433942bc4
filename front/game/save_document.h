#pragma once
// A run in its slot: the document the save graph writes as the run's root
// (RunDocument), and SaveDocument, which writes one and reads one back and
// hands what it read to the game only once it was read whole.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/player.h"
#include "content/calendar.h"
#include "dungeon/dungeon.h"
#include "magic/spell_tracker.h"

namespace game {

// The run's world as far as it exists: its date and its floors. The major
// encounters, the populations and the world's actors join it with the
// world record.
struct RunWorld {
  core::GameDate date;
  std::vector<std::shared_ptr<dungeon::Dungeon>> floors;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("date", self.date);
    v("floors", self.floors);
  }
};

// The root of a run's saved graph. The dungeon branches and the town's
// records join it as those subsystems land.
struct RunDocument {
  std::shared_ptr<actors::Player> player;
  magic::ConditionMap activeConditions;
  magic::SpellMap activeSpells;
  bool inTown = false;
  std::string worldID;
  core::GameDate date;
  bool isAutoSave = false;
  std::string fileLocation;
  RunWorld world;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("player", self.player);
    v("activeConditions", self.activeConditions);
    v("activeSpells", self.activeSpells);
    v("inTown", self.inTown);
    v("worldID", self.worldID);
    v("date", self.date);
    v("isAutoSave", self.isAutoSave);
    v("fileLocation", self.fileLocation);
    v("world", self.world);
  }
};

// Where a save goes and what the game hands in beside the run.
struct SaveEnvironment {
  std::string slot;  // the mode's slot pair is chosen by the player's mode
  std::string version;
  bool inTown = false;
};

class SaveDocument {
 public:
  // Nothing for loading.
  SaveDocument() = default;
  // A document of the run, written at once to its manual or autosave slot
  // (written tells whether it was).
  static std::shared_ptr<SaveDocument> create(std::shared_ptr<actors::Player> player,
                                              std::vector<std::shared_ptr<dungeon::Dungeon>> floors,
                                              bool isAutoSave, const SaveEnvironment& environment);

  RunDocument run;
  std::string slot;
  std::string version;
  bool loaded = false;
  bool written = false;
  bool outdated = false;
  bool newer = false;

  const std::shared_ptr<actors::Player>& thePlayer() const { return run.player; }
  bool isLoaded() const { return loaded; }

  // Dates the run today, saves the graves, then writes the manual or the
  // autosave key of the player's mode.
  bool save();
  bool autoSave();
  // The run packed into the key's envelope with the summary taken now.
  bool write(const std::string& key);

  // Reads the key and adopts the run once it is read whole; an older or
  // newer save sets outdated or newer and loads nothing. The autosave of a
  // run that allows only suspend saves loads only after a crash, which the
  // load then clears. A broken save is spoken of and loads nothing.
  SaveDocument& loadFile(const SaveEnvironment& environment, const std::string& key, bool isAutoSave);
  // Puts the run's spell maps, date and floors in place and loads the graves.
  void adopt();
};

}  // namespace game
