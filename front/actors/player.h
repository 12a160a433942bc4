#pragma once
// The player's side of a run: the party of heroes, where it stands, what
// it remembers of each floor, its gold and score, the run's tallies and
// mode records, and the epitaph read when the run ends. There is one
// player at a time: the first of players(), made by newPlayer. It also
// owns the party's shared inventory and quiver (items/party_items.h).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "content/calendar.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "dungeon/point.h"

namespace actors {

class Actor;

// A whole-number position on a floor's tile grid: the floors' own.
using Point = dungeon::Point;

// The damage a floor saw dealt and taken, by blows and by magic.
struct DamageContainer {
  static constexpr const char* saveClass = "DamageContainer";
  double meleeDamageDealt = 0, meleeHitsDealt = 0;
  double magicDamageDealt = 0, magicHitsDealt = 0;
  double meleeDamageTaken = 0, meleeHitsTaken = 0;
  double magicDamageTaken = 0, magicHitsTaken = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("meleeDamageDealt", self.meleeDamageDealt);
    v("meleeHitsDealt", self.meleeHitsDealt);
    v("magicDamageDealt", self.magicDamageDealt);
    v("magicHitsDealt", self.magicHitsDealt);
    v("meleeDamageTaken", self.meleeDamageTaken);
    v("meleeHitsTaken", self.meleeHitsTaken);
    v("magicDamageTaken", self.magicDamageTaken);
    v("magicHitsTaken", self.magicHitsTaken);
  }
};

// The kinds of damage addDamage counts, by their numbers.
enum class DamageKind : int32_t { MeleeDealt = 1, MagicDealt = 2, MeleeTaken = 3, MagicTaken = 4 };

enum class StairDirection { Up, Down };

using CellRef = std::shared_ptr<dungeon::Cell>;

class Player : public std::enable_shared_from_this<Player> {
 public:
  static constexpr const char* saveClass = "Player";

  // A bare record, in no list (the loader fills it); newPlayer makes the
  // player of a new run.
  Player();

  // --- every player made; the first is the player
  static std::vector<std::shared_ptr<Player>>& players();
  static std::shared_ptr<Player> getPlayer();
  // The floor being walked; the floors code keeps it.
  static std::shared_ptr<dungeon::Dungeon>& currentDungeon();

  // --- party
  std::vector<std::shared_ptr<Actor>> hero;  // hero[0] founded the party
  int32_t gold_ = 0;
  double totalGoldHandled = 0;  // every increase of gold, summed
  double score = 0;
  bool usedCheats = false;
  std::vector<std::string> usedCheatsList;
  std::vector<StackType> identifiedGroups;  // kinds of items the party has identified

  // --- position
  Point position, lastPosition, waypoint;
  int32_t floor_ = 0;
  int32_t lowestLevel = 0;  // the deepest floor index reached
  std::shared_ptr<dungeon::DungeonBranch> currentDungeonBranch;
  int32_t stepsSinceLastEncounter = 0;
  int32_t battlesSinceLastAutoSave = 0;
  bool hasBeenNotifiedForStairwell = false;
  bool hasHeardRoomName = false;
  std::optional<Point> knownSecretLocation;  // a revealed secret the party walks to
  std::optional<int32_t> knownSecretFloor;
  bool beenHere = false;  // the party's cell was explored before its last arrival
  std::optional<dungeon::FloorPoint> deepestPoint;  // the last cell reached at the deepest floor

  // --- floor memory, by floor index
  std::vector<std::vector<CellRef>> unexploredCells;
  std::vector<CellRef> upstairCells;  // null: not known
  std::vector<CellRef> downstairCells;
  std::vector<int32_t> killsPerFloor;
  core::OrderedMap<int32_t, DamageContainer> damageByFloor;

  // --- town portal
  bool hasTownPortal = false;
  int32_t lastTownPortal = 0;  // arrivals since the portal last opened
  Point postionBeforePort;  // spelled as it is stored
  int32_t floorBeforePort = 0;
  bool portalOpen = false;
  std::shared_ptr<dungeon::DungeonBranch> branchBeforePort;

  // --- run
  std::string gameID;
  int32_t saveVersion = 0;
  std::string loadID;
  double questSeed = 0;
  std::vector<std::shared_ptr<dungeon::Quest>> quests;
  int32_t questsCompleted = 0;
  std::vector<std::string> exploits;  // texts for the epitaph
  bool hardMode = false;
  bool defeatedDragon = false;  // some battle of the run slew a dragon
  bool quitGame = false;
  std::optional<core::GameDate> dateStartedAdventure;
  std::optional<core::GameDate> dateEndedAdventure;
  GameMode mode = GameMode::Campaign;
  std::shared_ptr<modes::OublietteRun> oubliette;
  std::shared_ptr<modes::VelmoundRun> velmound;
  std::string lastThemedRoom;
  std::vector<std::shared_ptr<modes::ChimeraRecipe>> chimeras;

  // ------------------------------------------------------------ gold and floors
  int32_t gold() const { return gold_; }
  // An increase also counts towards totalGoldHandled.
  void setGold(int32_t value);
  int32_t floor() const { return floor_; }
  // Moving to another floor lets go of the corpses left behind and may
  // deepen lowestLevel; the same floor changes nothing.
  void setFloor(int32_t value);

  // Grows the per-floor lists (empty lists, no kills) to hold that floor.
  void ensureFloorTracking(int32_t floor);
  // Forgets a floor's unexplored cells and stairs (it will be made anew).
  void forgetFloor(int32_t floor);
  CellRef stairCell(StairDirection direction, int32_t floor) const;
  void rememberStairCell(StairDirection direction, int32_t floor, CellRef cell);
  std::vector<CellRef>& unexploredCellsHere();
  void addDamage(int32_t floor, double amount, DamageKind kind);

  // ------------------------------------------------------------ the floors
  // (player_floors.cpp)
  // Makes the floor the current one and stands the party in the middle of
  // the first room without a stair down; where it was when every room has
  // one.
  void enterDungeon(std::shared_ptr<dungeon::Dungeon> floor);
  // Makes the floor the current one, arriving by the stair up (at the
  // floor's stair down) or by the stair down (at its stair up); the party
  // stays where it was when the floor has no such stair.
  void ascend(std::shared_ptr<dungeon::Dungeon> floor);
  void descend(std::shared_ptr<dungeon::Dungeon> floor);
  // Where a party taking the stair in that direction arrives on the floor:
  // up, the middle of the first room with a stair down; down, of the first
  // with a stair up. Nothing when the floor has no such room.
  static std::optional<Point> arrivalPoint(const dungeon::Dungeon& floor, StairDirection direction);
  // After the floors were loaded anew, remembers again each stair cell as
  // the tile at its position on its floor (the floor whose tiles hold that
  // very cell, else the floor it was remembered for), and forgets it when
  // no room there has a stair of that direction.
  void realignStairCells(const std::vector<std::shared_ptr<dungeon::Dungeon>>& floors);
  // The inventory of the current floor's tile under the party; null
  // without a player, a current floor, or a tile there.
  static std::shared_ptr<items::Inventory> getPlayerLocationInventory();

  bool suspendOnlySaves() const { return hardMode || mode == GameMode::Oubliette; }
  void identifyGroup(StackType kind);
  bool hasIdentifiedGroup(StackType kind) const;

  // ------------------------------------------------------------ the party
  std::vector<std::shared_ptr<Actor>> activeHeroes() const;
  // No living hero is under the player's control or forced to act alone.
  bool allHeroesDefeated() const;
  // The first living player character that is forced to act alone or not
  // left to its own devices; null when none.
  std::shared_ptr<Actor> leader() const;

  // ------------------------------------------------------------ the epitaph
  // The score the run ends with: doubled in hard mode, 0 after cheats. The
  // stored score is left as it is (the details may be read again).
  double finalScore() const;
  std::string getScoreDetails() const;
  std::string epitaphOpening() const;
  std::string questsAndExploits() const;
  std::string goldFinished() const;
  std::string getDescentDetails(const std::string& elapsed) const;
  std::string getVelmoundDetails(const std::string& elapsed) const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self);
};

// A new player, appended to players(), with one default actor and per-floor
// lists for MAX_DUNGEON_DEPTH floors.
std::shared_ptr<Player> newPlayer();
// The first player, or null.
std::shared_ptr<Player> getPlayer();
// The ground under the first player: Player::getPlayerLocationInventory.
std::shared_ptr<items::Inventory> getPlayerLocationInventory();

}  // namespace actors

#include "actors/player_fields.h"
