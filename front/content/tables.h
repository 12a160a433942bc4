#pragma once
// The rows of the game database's eighteen tables. Members are named after
// the tables' columns (including the table's own spellings, such as
// SkillDistro's must_aquire beside RaceSkillDistro's must_acquire). Rows keep
// the order of their table: lookups scan in that order and the first match
// wins, and filtered rows keep it too (it is the teaching and menu order).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"

namespace db {

struct JobMasterRow {
  JobType job_id{};
  std::string job_name;
  double strength = 0, intelligence = 0, creativity = 0, speed = 0, fitness = 0, coordination = 0, fortune = 0;
  bool must_unlock = false;
  double hp_growth = 0, mp_growth = 0;
  int32_t starting_mp = 0, starting_ap = 0;
  bool ai_only = false;
};

struct ExperienceRow {
  int32_t level = 0;
  int32_t experience_needed = 0;
};

struct SkillMasterRow {
  SkillType skill_id{};
  std::string skill_name;
  int32_t default_value = 0;
  bool weapon_skill = false;
  bool armor_skill = false;
};

struct SkillDistroRow {
  SkillType skill_id{};
  JobType job_id{};
  int32_t max_power = 0, cost = 0, acquire_cost = 0;
  bool must_aquire = false;
  int32_t level = 0;  // not read by any rule
};

struct AbilityMasterRow {
  AbilityId ability_id{};
  std::string ability_name;
};

struct AbilityDistroRow {
  AbilityId ability_id{};
  JobType job_id{};
  int32_t level = 0;  // not read
};

struct RaceMasterRow {
  int32_t race_id = 0;  // the species' own number, used by JobRaces and unlocks
  std::string race_name;
  MonsterType race_monster_type{};
  bool must_unlock = false;
};

struct JobRacesRow {
  JobType job_id{};
  int32_t race_id = 0;  // a RaceMaster race_id
};

struct JobRestrictedArmorRow {
  JobType job_id{};
  ArmorType armor_type{};
};

struct RaceSkillDistroRow {
  SkillType skill_id{};
  MonsterType race_id{};  // a MonsterType, not a RaceMaster id
  int32_t max_power = 0, cost = 0, acquire_cost = 0;
  bool must_acquire = false;
};

struct RaceAbilityDistroRow {
  AbilityId ability_id{};
  MonsterType race_id{};
  int32_t level = 0;  // not read
};

struct MonsterGrowthRow {
  MonsterType monster_id{};  // Unspecified (0) is the default row
  double strength = 0, intelligence = 0, creativity = 0, speed = 0, coordination = 0, hp_growth = 0;
};

struct MaterialMasterRow {
  std::string name;
  MaterialType type{};
  MakeUp makeup{};
  double hardness = 0, durability = 0, density = 0, rarity = 0, worth = 0;
  int32_t sophistication = 0;
  bool fragile = false, isGem = false;
  bool usedInArmor = false, usedInWeapons = false, usedInShields = false, usedInTreasure = false, usedInAmmo = false,
       usedInBlades = false, usedInGrips = false, usedInGuards = false, usedInLeatherAndHides = false;
  bool authoredOnly = false;  // placed only by authored content, never by a random roll
};

struct FabricsRow {
  int32_t id = 0;
  std::string name;
  double rarity = 0;
};

struct LeatherAndHidesRow {
  std::optional<MonsterType> monster_type;
  std::string name;
  bool animal = false;
  int32_t id = 0;
  double rarity = 0;
};

struct ItemRarityRow {
  StackType id{};
  int32_t id_type = 0;
  double rarity = 0;
  int32_t min_stack = 0, max_stack = 0;
};

struct KeyItemUnlockablesRow {
  int32_t id = 0;
  std::string name;
  double drop_percentage = 0;
};

struct KeyItemDistroRow {
  MonsterType monster_type{};
  int32_t treasure_type = 0;  // a KeyItemUnlockables id
};

// The eighteen tables, by their names.
struct GameDatabase {
  std::vector<AbilityDistroRow> AbilityDistro;
  std::vector<AbilityMasterRow> AbilityMaster;
  std::vector<ExperienceRow> ExperienceTable;
  std::vector<FabricsRow> Fabrics;
  std::vector<ItemRarityRow> ItemRarity;
  std::vector<JobMasterRow> JobMaster;
  std::vector<JobRacesRow> JobRaces;
  std::vector<JobRestrictedArmorRow> JobRestrictedArmor;
  std::vector<KeyItemDistroRow> KeyItemDistro;
  std::vector<KeyItemUnlockablesRow> KeyItemUnlockables;
  std::vector<LeatherAndHidesRow> LeatherAndHides;
  std::vector<MaterialMasterRow> MaterialMaster;
  std::vector<MonsterGrowthRow> MonsterGrowth;
  std::vector<RaceAbilityDistroRow> RaceAbilityDistro;
  std::vector<RaceMasterRow> RaceMaster;
  std::vector<RaceSkillDistroRow> RaceSkillDistro;
  std::vector<SkillDistroRow> SkillDistro;
  std::vector<SkillMasterRow> SkillMaster;
};

}  // namespace db
