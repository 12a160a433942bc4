#pragma once
// Room features: what gives one room its own description, sound, menu of
// actions and battle outcome. A feature is defined once, by id, in the
// registry that is filled at start; a room names its feature by id and
// keeps a small state record that is saved with the room. The hooks reach
// the game only through the narrow FeatureGame below, so the floors never
// include the game's own headers.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/enums.h"
#include "core/task.h"
#include "dungeon/point.h"
#include "dungeon/room.h"

namespace actors {
class Actor;
class Player;
}
namespace items {
class Item;
}
namespace combat {
class Encounter;
}

namespace dungeon {

class Dungeon;

// What a feature's hooks ask of the running game.
class FeatureGame {
 public:
  virtual ~FeatureGame() = default;
  virtual std::shared_ptr<actors::Player> party() = 0;
  virtual GameMode mode() = 0;
  // The party's floor index.
  virtual int32_t floorIndex() = 0;
  virtual void speak(const std::string& line) = 0;
  virtual void playCue(const std::string& cue) = 0;
  // The sound of an item being found.
  virtual void itemFound(const items::Item& item) = 0;
  // Opens the room's feature menu over its current actions.
  virtual void openFeatureMenu(const std::shared_ptr<Room>& room) = 0;
  // Starts the battle against the room's guardians; with a hero given, that
  // hero fights alone.
  virtual void startRoomBattle(const std::shared_ptr<Room>& room, bool heroesFirst,
                               const std::shared_ptr<actors::Actor>& onlyHero) = 0;
};

struct FeatureAction {
  std::string label;
  std::function<core::Task<void>()> run;  // run as a blocking game flow
};

struct FeatureSound {
  std::string cue;
  double every = 0;  // seconds
  double range = 0;  // steps
  double volume = 0;
};

using RoomPtr = std::shared_ptr<Room>;

// An action whose work is done at once, as a flow the game can run.
core::Task<void> runAtOnce(std::function<void()> work);

struct RoomFeature {
  std::string id;
  std::string name;  // a string table key, read at use
  bool finalBattle = false;
  std::function<std::string(FeatureGame&, const RoomPtr&)> describe;
  std::function<std::vector<FeatureAction>(FeatureGame&, const RoomPtr&)> actions;
  std::function<void(FeatureGame&, const RoomPtr&)> onFirstEnter;
  std::function<std::optional<FeatureSound>(const RoomPtr&)> sound;
  std::function<void(Dungeon&, const RoomPtr&)> furnish;
  std::function<void(FeatureGame&, const RoomPtr&, combat::Encounter&)> onBattle;
  std::function<void(FeatureGame&, const RoomPtr&, combat::Encounter&)> onVictory;
  std::function<void(FeatureGame&, const RoomPtr&, combat::Encounter&)> onLost;
};

using FeaturePtr = std::shared_ptr<const RoomFeature>;

// Registers the definition under its id; a second one with the same id
// throws std::logic_error naming it.
FeaturePtr defineFeature(RoomFeature definition);
FeaturePtr featureById(const std::string& id);
// Null for a room without a feature or with an unknown one.
FeaturePtr featureOf(const Room& room);
std::vector<FeaturePtr> allFeatures();

// The room takes the feature, a new empty state, and the furnishing runs.
void furnishFeature(Dungeon& floor, const RoomPtr& room, const RoomFeature& definition);
// The room's state record, made an empty object when absent.
nlohmann::ordered_json& featureState(Room& room);
// The room's centre tile.
Point roomCentre(const Room& room);

// The feature's spoken name; empty without one.
std::string featureName(const Room& room);
// What the game asks of a room's feature; each is the empty answer for a
// room without one.
std::string describeFeature(FeatureGame& game, const RoomPtr& room);
std::vector<FeatureAction> featureActions(FeatureGame& game, const RoomPtr& room);
// The first visit marks the state visited and runs onFirstEnter once;
// true when it ran.
bool visitFeature(FeatureGame& game, const RoomPtr& room);
void featureBattleStarted(FeatureGame& game, const RoomPtr& room, combat::Encounter& battle);
// After a battle that had the room's guardians among its foes, unless the
// whole party fell: onLost while a guardian lives, else onVictory.
void afterFeatureBattle(FeatureGame& game, const RoomPtr& room, combat::Encounter& battle, bool partyFell);

}  // namespace dungeon
