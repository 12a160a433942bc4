#pragma once
// The campaign's forks: where the way down splits into themed branches,
// each with its monsters, music, boss battle and tuning.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/ranges.h"

namespace combat {
struct EncounterSpecific;
}

namespace dungeon {

class DungeonBranchDescription {
 public:
  static constexpr const char* saveClass = "DungeonBranchDescription";
  virtual ~DungeonBranchDescription() = default;

  int32_t monsterLevelBoost = 0;  // above 0: every random foe of the branch has that level
  std::shared_ptr<combat::EncounterSpecific> bossBattle;
  bool includeMainBranchMonsters = false;
  std::string themeAsset;
  double themeVolume = 0;
  std::string name;  // text key
  DungeonBranchType branchType = DungeonBranchType::Main;
  std::optional<core::IntRange> dungeonSize, dungeonRoomSize, dungeonNumberOfRoomsPerFloor;
  int32_t dungeonHallStraightness = 0;
  int32_t dungeonHallSparcity = 0;
  std::optional<int32_t> depth;
  std::string branchTheme;  // the music track, set by the game from the asset
  bool forcedUndead = false;
  std::string rumour;
  bool leadersAreBosses = false;
  double groupSizeMultiplier = 1;
  int32_t groupLevelOffset = 0;
  double encounterRateMultiplier = 1;
  double restInterruptMultiplier = 1;
  double goldMultiplier = 1;
  double dangerMultiplier = 1;
  bool shopEveryFloor = false;
  double itemPileMultiplier = 1;
  std::vector<MonsterType> favouredTypes;
  std::vector<MonsterType> guestTypes;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("monsterLevelBoost", self.monsterLevelBoost);
    v("bossBattle", self.bossBattle);
    v("includeMainBranchMonsters", self.includeMainBranchMonsters);
    v("themeAsset", self.themeAsset);
    v("themeVolume", self.themeVolume);
    v("name", self.name);
    v("branchType", self.branchType);
    v("dungeonSize", self.dungeonSize);
    v("dungeonRoomSize", self.dungeonRoomSize);
    v("dungeonNumberOfRoomsPerFloor", self.dungeonNumberOfRoomsPerFloor);
    v("dungeonHallStraightness", self.dungeonHallStraightness);
    v("dungeonHallSparcity", self.dungeonHallSparcity);
    v("depth", self.depth);
    v("branchTheme", self.branchTheme);
    v("forcedUndead", self.forcedUndead);
    v("rumour", self.rumour);
    v("leadersAreBosses", self.leadersAreBosses);
    v("groupSizeMultiplier", self.groupSizeMultiplier);
    v("groupLevelOffset", self.groupLevelOffset);
    v("encounterRateMultiplier", self.encounterRateMultiplier);
    v("restInterruptMultiplier", self.restInterruptMultiplier);
    v("goldMultiplier", self.goldMultiplier);
    v("dangerMultiplier", self.dangerMultiplier);
    v("shopEveryFloor", self.shopEveryFloor);
    v("itemPileMultiplier", self.itemPileMultiplier);
    v("favouredTypes", self.favouredTypes);
    v("guestTypes", self.guestTypes);
  }
};

// A fork: the floor whose stair down holds it, the branches to choose
// from and, once chosen, the one taken.
class DungeonBranch {
 public:
  static constexpr const char* saveClass = "DungeonBranch";

  core::IntRange levelRange{0, 0};
  int32_t level = 0;
  int32_t bottomLevel = 0;  // the branch's last floor
  std::vector<std::shared_ptr<DungeonBranchDescription>> branches;
  std::shared_ptr<DungeonBranchDescription> chosenBranch;
  core::IntRange depthRange{0, 0};
  int32_t depth = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("levelRange", self.levelRange);
    v("level", self.level);
    v("bottomLevel", self.bottomLevel);
    v("branches", self.branches);
    v("chosenBranch", self.chosenBranch);
    v("depthRange", self.depthRange);
    v("depth", self.depth);
  }
};

// The seven branches by name key, each with its boss battle from the
// dungeon dependency's branchEncounter.
std::vector<std::shared_ptr<DungeonBranchDescription>> standardBranchDescriptions();
// The four campaign forks, in order.
std::vector<std::shared_ptr<DungeonBranch>> createStandardDungeonBranches();
// The chosen branch of the party's current fork, or nothing.
std::shared_ptr<DungeonBranchDescription> chosenBranchOf(const std::shared_ptr<DungeonBranch>& fork);

}  // namespace dungeon
