/*
 * Turns database rows into monster templates, including their sounds, body weapons and attack
 * conditions. monsterTemplate looks up the row and passes it to monsterTemplateFromRow, which
 * copies the plain values and calls converters for the rest. Each call builds a new template, so
 * changing one does not affect another, and repeated lookups repeat the work.
 */
#include "actors/monster_template.h"

#include "content/monster_templates.h"
#include "content/text_names.h"
#include "core/enum_names.h"
#include "items/body_weapon.h"
#include "magic/template_conditions.h"

namespace actors {

namespace {

EventSound soundFromRow(const db::EventSoundRow& row) {
  // A disabled row gives a default sound, whatever cues it holds.
  if (!row.enabled) return EventSound();
  // Alternating needs both the flag and a second cue; with the flag alone the row falls through to
  // a single sound. The delay is passed on only for a single sound.
  if (row.alternate && row.alternateCue) return EventSound::alternating(row.cue.value_or(""), *row.alternateCue);
  return EventSound::single(row.cue.value_or(""), row.delay);
}

}  // namespace

EventSounds soundsFromRow(const db::SoundSetRow& row) {
  EventSounds s;
  s.struck = soundFromRow(row.struck);
  s.broadcast = soundFromRow(row.broadcast);
  s.attack = soundFromRow(row.attack);
  s.encountered = soundFromRow(row.encountered);
  s.killed = soundFromRow(row.killed);
  s.idle = soundFromRow(row.idle);
  return s;
}

// Does not return null. Fields that the row leaves out, such as an absent race, keep the
// template's defaults.
std::shared_ptr<MonsterTemplate> monsterTemplateFromRow(const db::MonsterTemplateRow& row) {
  auto t = std::make_shared<MonsterTemplate>();
  t->type = row.type;
  t->bodyType = row.bodyType;
  // The row holds a species, but the template stores its name as text.
  if (row.race) t->race = db::monsterName(*row.race);
  t->creatureType = row.creatureType;
  t->classification = row.classification;
  t->groupType = row.groupType;
  t->allies = row.allies;
  t->defaultChallengeType = row.defaultChallengeType;
  t->nameType = row.nameType;
  t->isImplemented = row.isImplemented;
  t->canBePC = row.canBePC;
  t->isIntelligent = row.isIntelligent;
  t->canFly = row.canFly;
  t->hasBones = row.hasBones;
  t->synthetic = row.synthetic;
  t->randomBodyMaterial = row.randomBodyMaterial;
  t->makesThings = row.makesThings;
  t->usesThings = row.usesThings;

  t->strengthRange = row.strengthRange;
  t->massRange = row.massRange;
  t->coordinationRange = row.coordinationRange;
  t->intelligenceRange = row.intelligenceRange;
  t->creativityRange = row.creativityRange;
  t->fitnessRange = row.fitnessRange;
  t->speedRange = row.speedRange;
  t->moralityRange = row.moralityRange;
  t->hpMaxRange = row.hpMaxRange;
  t->thresholdRange = row.thresholdRange;
  t->sizeRange = row.sizeRange;
  t->fortuneRange = row.fortuneRange;
  t->skinHardnessRange = row.skinHardnessRange;
  t->craftsmanshipRange = row.craftsmanshipRange;
  t->groupRange = row.groupRange;
  // Only some ranges have a separate version for player characters. Fitness, mass, morality and
  // size, for instance, have none here.
  t->hpMaxRangeAsPC = row.hpMaxRangeAsPC;
  t->strengthRangeAsPC = row.strengthRangeAsPC;
  t->coordinationRangeAsPC = row.coordinationRangeAsPC;
  t->intelligenceRangeAsPC = row.intelligenceRangeAsPC;
  t->creativityRangeAsPC = row.creativityRangeAsPC;
  t->speedRangeAsPC = row.speedRangeAsPC;
  t->thresholdRangeAsPC = row.thresholdRangeAsPC;
  t->fortuneRangeAsPC = row.fortuneRangeAsPC;

  t->birthRate = row.birthRate;
  t->initialPopulation = row.initialPopulation;
  t->lifespan = row.lifespan;
  t->populationRange = row.populationRange;
  t->spawnRarity = row.spawnRarity;
  t->summonProbability = row.summonProbability;
  t->floorRange = row.floorRange;
  t->dungeonBranchTypeList = row.dungeonBranchTypeList;

  t->damageRange = row.damageRange;
  t->bonusLevelsAtCreation = row.bonusLevelsAtCreation;
  t->nonProfessionPercentage = row.nonProfessionPercentage;
  t->goldDropChance = row.goldDropChance;
  t->goldRange = row.goldRange;
  t->outfitWeaponRange = row.outfitWeaponRange;
  t->outfitArmorRange = row.outfitArmorRange;
  t->baseDangerLevel = row.baseDangerLevel;
  t->materialSophistication = row.materialSophistication;
  t->skinMakeUp = row.skinMakeUp;
  t->wearTypeChances = row.wearTypeChances;
  t->specialTreasureDrops = row.specialTreasureDrops;

  // The crafting details carry their own material sophistication, separate from the template's
  // field of the same name set above.
  t->craftsDetails.materialSophistication = row.craftsDetails.materialSophistication;
  t->craftsDetails.weapons = row.craftsDetails.weapons;
  t->craftsDetails.armors = row.craftsDetails.armors;
  t->craftsDetails.makeUpRestrictions = row.craftsDetails.makeUpRestrictions;

  for (const db::BodyWeaponRow& w : row.bodyWeapons) t->bodyWeapons.push_back(items::bodyWeaponFromRow(w));
  // Effects that yield no condition are dropped, so attackEffects holds no null entries and may be
  // shorter than the row's list.
  for (const auto& effect : row.attackEffects)
    if (auto c = magic::conditionFromRow(effect)) t->attackEffects.push_back(c);
  // Both sound sets are filled from their own rows; a cue disabled in the female set is not
  // replaced by the general one.
  t->sounds = soundsFromRow(row.sounds);
  t->femaleSounds = soundsFromRow(row.femaleSounds);

  t->magicElementResistances = row.magicElementResistances;
  t->magicResistances = row.magicResistances;
  t->effectResistances = row.effectResistances;
  return t;
}

const db::MonsterTemplateRow* monsterTemplateRow(MonsterType type) { return db::monsterTemplateRow(type); }

std::shared_ptr<MonsterTemplate> monsterTemplate(MonsterType type) {
  if (const db::MonsterTemplateRow* row = db::monsterTemplateRow(type)) return monsterTemplateFromRow(*row);
  // Not implemented: callers skip it, but an actor made from it still gets
  // a body (a humanoid one) with empty ranges.
  auto t = std::make_shared<MonsterTemplate>();
  // The type is still set, so the caller can tell which species was asked for.
  t->type = type;
  t->bodyType = BodyType::Humanoid;
  return t;
}

std::shared_ptr<MonsterTemplate> MonsterTemplate::templateOf(MonsterType type) { return monsterTemplate(type); }

// Lists the types in the order of the enum's name table, including those without a template row.
std::vector<MonsterType> allMonsterTypes() {
  const EnumTable& table = EnumTraits<MonsterType>::table();
  std::vector<MonsterType> out;
  out.reserve(table.count);
  // Takes each member's value from the table instead of casting the index, so gaps in the
  // numbering do no harm: values 0, 1 and 5 give those three types, not 0, 1 and 2.
  for (size_t i = 0; i < table.count; ++i) out.push_back(static_cast<MonsterType>(table.members[i].value));
  return out;
}

}  // namespace actors
