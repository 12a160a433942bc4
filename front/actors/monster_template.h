#pragma once
// The record every creature of a species is made from: stat ranges for
// foes and for heroes, body type, crafting profile, sounds, resistances,
// population and danger. Built afresh from the species' row on every call,
// so a caller may change its copy.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/event_sound.h"
#include "actors/later_types.h"
#include "content/monster_rows.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "core/ranges.h"
#include "items/craft_details.h"

namespace actors {

struct MonsterTemplate {
  static constexpr const char* saveClass = "MonsterTemplate";

  // Kind.
  MonsterType type = MonsterType::Unspecified;
  BodyType bodyType = BodyType::Unspecified;
  std::optional<std::string> race;  // display name of the species
  CreatureType creatureType = CreatureType::Unspecified;
  Classification classification = Classification::None;
  GroupType groupType{};
  std::vector<GroupType> allies;
  ChallengeType defaultChallengeType = ChallengeType::None;
  NameType nameType = NameType::None;
  bool isImplemented = false;
  bool canBePC = false;
  bool isIntelligent = false;
  bool canFly = false;
  bool hasBones = false;
  bool synthetic = false;
  bool randomBodyMaterial = false;
  bool makesThings = false;
  bool usesThings = false;

  // Foe ranges; a draw is a real number in [lower, upper).
  core::FloatRange strengthRange, massRange, coordinationRange, intelligenceRange, creativityRange, fitnessRange,
      speedRange, moralityRange, hpMaxRange, thresholdRange, sizeRange, fortuneRange;
  core::FloatRange skinHardnessRange, craftsmanshipRange, groupRange;
  // Hero ranges (heroes use the foe ranges of mass, fitness, morality, size).
  core::FloatRange hpMaxRangeAsPC, strengthRangeAsPC, coordinationRangeAsPC, intelligenceRangeAsPC,
      creativityRangeAsPC, speedRangeAsPC, thresholdRangeAsPC, fortuneRangeAsPC;

  // Population and placement.
  double birthRate = 0;
  core::FloatRange initialPopulation, lifespan, populationRange;
  double spawnRarity = 0;
  double summonProbability = 0;
  std::optional<core::IntRange> floorRange;
  std::vector<DungeonBranchType> dungeonBranchTypeList;

  // Creation.
  core::IntRange damageRange;
  int32_t bonusLevelsAtCreation = 0;
  double nonProfessionPercentage = 0;  // chance of having no job
  double goldDropChance = 0;
  std::optional<core::IntRange> goldRange;
  double outfitWeaponRange = 0;
  double outfitArmorRange = 0;
  double baseDangerLevel = 0;
  double materialSophistication = 0;
  std::vector<MakeUp> skinMakeUp;
  core::OrderedMap<WearType, double> wearTypeChances;
  std::vector<SpecialItemId> specialTreasureDrops;

  items::CraftDetails craftsDetails;
  // Natural weapons and the conditions its attacks inflict; made by the
  // item and condition code from the species' row.
  std::vector<std::shared_ptr<items::BodyWeapon>> bodyWeapons;
  std::vector<std::shared_ptr<magic::ConditionMold>> attackEffects;

  EventSounds sounds, femaleSounds;

  core::OrderedMap<Element, double> magicElementResistances;
  core::OrderedMap<MagicType, double> magicResistances;
  core::OrderedMap<SpellEffectType, double> effectResistances;

  // The template of a monster type, built afresh (also as monsterTemplate).
  static std::shared_ptr<MonsterTemplate> templateOf(MonsterType type);
  // A field copy.
  std::shared_ptr<MonsterTemplate> clone() const { return std::make_shared<MonsterTemplate>(*this); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self);
};

// A fresh template from the row of that type; a type without a row gives a
// default template that is not implemented.
std::shared_ptr<MonsterTemplate> monsterTemplate(MonsterType type);
std::shared_ptr<MonsterTemplate> monsterTemplateFromRow(const db::MonsterTemplateRow& row);
// The raw row, or null.
const db::MonsterTemplateRow* monsterTemplateRow(MonsterType type);
// Every member of MonsterType, in member order.
std::vector<MonsterType> allMonsterTypes();
// The six sounds of a row's sound set.
EventSounds soundsFromRow(const db::SoundSetRow& row);

template <typename Visitor, typename Self>
void MonsterTemplate::fields(Visitor& v, Self& self) {
  v("type", self.type);
  v("bodyType", self.bodyType);
  v("race", self.race);
  v("creatureType", self.creatureType);
  v("classification", self.classification);
  v("groupType", self.groupType);
  v("allies", self.allies);
  v("defaultChallengeType", self.defaultChallengeType);
  v("nameType", self.nameType);
  v("isImplemented", self.isImplemented);
  v("canBePC", self.canBePC);
  v("isIntelligent", self.isIntelligent);
  v("canFly", self.canFly);
  v("hasBones", self.hasBones);
  v("synthetic", self.synthetic);
  v("randomBodyMaterial", self.randomBodyMaterial);
  v("makesThings", self.makesThings);
  v("usesThings", self.usesThings);
  v("strengthRange", self.strengthRange);
  v("massRange", self.massRange);
  v("coordinationRange", self.coordinationRange);
  v("intelligenceRange", self.intelligenceRange);
  v("creativityRange", self.creativityRange);
  v("fitnessRange", self.fitnessRange);
  v("speedRange", self.speedRange);
  v("moralityRange", self.moralityRange);
  v("hpMaxRange", self.hpMaxRange);
  v("thresholdRange", self.thresholdRange);
  v("sizeRange", self.sizeRange);
  v("fortuneRange", self.fortuneRange);
  v("skinHardnessRange", self.skinHardnessRange);
  v("craftsmanshipRange", self.craftsmanshipRange);
  v("groupRange", self.groupRange);
  v("hpMaxRangeAsPC", self.hpMaxRangeAsPC);
  v("strengthRangeAsPC", self.strengthRangeAsPC);
  v("coordinationRangeAsPC", self.coordinationRangeAsPC);
  v("intelligenceRangeAsPC", self.intelligenceRangeAsPC);
  v("creativityRangeAsPC", self.creativityRangeAsPC);
  v("speedRangeAsPC", self.speedRangeAsPC);
  v("thresholdRangeAsPC", self.thresholdRangeAsPC);
  v("fortuneRangeAsPC", self.fortuneRangeAsPC);
  v("birthRate", self.birthRate);
  v("initialPopulation", self.initialPopulation);
  v("lifespan", self.lifespan);
  v("populationRange", self.populationRange);
  v("spawnRarity", self.spawnRarity);
  v("summonProbability", self.summonProbability);
  v("floorRange", self.floorRange);
  v("dungeonBranchTypeList", self.dungeonBranchTypeList);
  v("damageRange", self.damageRange);
  v("bonusLevelsAtCreation", self.bonusLevelsAtCreation);
  v("nonProfessionPercentage", self.nonProfessionPercentage);
  v("goldDropChance", self.goldDropChance);
  v("goldRange", self.goldRange);
  v("outfitWeaponRange", self.outfitWeaponRange);
  v("outfitArmorRange", self.outfitArmorRange);
  v("baseDangerLevel", self.baseDangerLevel);
  v("materialSophistication", self.materialSophistication);
  v("skinMakeUp", self.skinMakeUp);
  v("wearTypeChances", self.wearTypeChances);
  v("specialTreasureDrops", self.specialTreasureDrops);
  v("craftsDetails", self.craftsDetails);
  v("bodyWeapons", self.bodyWeapons);
  v("attackEffects", self.attackEffects);
  v("sounds", self.sounds);
  v("femaleSounds", self.femaleSounds);
  v("magicElementResistances", self.magicElementResistances);
  v("magicResistances", self.magicResistances);
  v("effectResistances", self.effectResistances);
}

}  // namespace actors
