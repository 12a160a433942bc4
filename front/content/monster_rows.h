#pragma once
// The rows of the monster template document (data/monsters/monsters.json),
// one per kind of creature. Every field of the document that any rule reads
// is here, typed; the readable companions (…Name, …Names, keyName) and
// clonedFrom are for people and are not kept.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/ranges.h"

namespace db {

// A pair range {x, y} is held as a FloatRange (lower x, upper y); a draw is a
// real number between the two, also when x is above y.
using PairRange = core::FloatRange;

template <typename E>
using EnumValueMap = core::OrderedMap<E, double>;

struct EventSoundRow {
  std::optional<std::string> cue;
  std::optional<std::string> alternateCue;
  bool alternate = false;
  int32_t delay = 250;
  bool enabled = false;
};

struct SoundSetRow {
  EventSoundRow struck, broadcast, attack, encountered, killed, idle;
};

struct ConditionRow {
  std::string condition;  // "ConditionPoison" or "ConditionPetrify"
  double procChance = 0;
  std::optional<double> basePower;
  std::optional<int32_t> activeTurns;
  std::optional<ActivationType> activationType;
};

struct BodyPieceRow {
  std::string name;
  std::optional<ConditionRow> effect;
};

struct BodyItemRow {
  std::string name;  // a key of monsters.bodyWeapons
  ItemType type{};
  WearType wearType{};
  bool bodyItem = true;
  std::vector<BodyPieceRow> body;
};

struct BodyWeaponRow {
  BodyItemRow bodyItem;
  double speedPenalty = 0;
  double timeUsed = 0;
  BodyWeaponType type{};
  double baseDamage = 0;
  double baseAccuracy = 0;
  int32_t attackFrequency = 1;
  PieceType pieceType{};
  double hardness = 0;
  HardnessType hardnessType{};
  Element element{};
};

struct CraftsDetailsRow {
  int32_t materialSophistication = 0;
  EnumValueMap<WeaponType> weapons;
  EnumValueMap<ArmorType> armors;
  std::vector<MakeUp> makeUpRestrictions;
};

struct MonsterTemplateRow {
  MonsterType monsterType{};
  MonsterType type{};
  BodyType bodyType{};
  std::optional<std::string> race;  // English key of monsters.names
  PairRange strengthRange, massRange, coordinationRange, intelligenceRange, creativityRange, fitnessRange, speedRange,
      moralityRange, hpMaxRange, thresholdRange, sizeRange, skinHardnessRange, fortuneRange;
  PairRange craftsmanshipRange;  // not read
  PairRange groupRange;
  PairRange hpMaxRangeAsPC, strengthRangeAsPC, coordinationRangeAsPC, intelligenceRangeAsPC, creativityRangeAsPC,
      speedRangeAsPC, fortuneRangeAsPC;
  PairRange thresholdRangeAsPC;                         // not read
  PairRange initialPopulation, lifespan, populationRange;  // not read
  core::IntRange damageRange;
  int32_t bonusLevelsAtCreation = 0;
  bool canBePC = false, canFly = false, hasBones = false;
  double summonProbability = 0;
  bool isIntelligent = false;
  double spawnRarity = 0;
  std::optional<core::IntRange> floorRange;
  double materialSophistication = 0;
  double nonProfessionPercentage = 0;
  double goldDropChance = 0;
  std::optional<core::IntRange> goldRange;
  bool randomBodyMaterial = false, synthetic = false;
  CreatureType creatureType{};
  Classification classification{};
  double outfitWeaponRange = 0, outfitArmorRange = 0, birthRate = 0;  // not read
  bool makesThings = false, usesThings = false;
  std::vector<GroupType> allies;
  GroupType groupType{};
  ChallengeType defaultChallengeType{};
  bool isImplemented = false;
  SoundSetRow sounds, femaleSounds;
  CraftsDetailsRow craftsDetails;
  double baseDangerLevel = 0;
  NameType nameType{};
  EnumValueMap<Element> magicElementResistances;
  EnumValueMap<MagicType> magicResistances;
  EnumValueMap<SpellEffectType> effectResistances;
  std::vector<SpecialItemId> specialTreasureDrops;
  std::vector<MakeUp> skinMakeUp;
  EnumValueMap<WearType> wearTypeChances;  // not read
  std::vector<ConditionRow> attackEffects;  // not read, but validated
  std::vector<BodyWeaponRow> bodyWeapons;
  std::vector<DungeonBranchType> dungeonBranchTypeList;  // a branch may be listed twice
};

}  // namespace db
