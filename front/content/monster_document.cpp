/*
 * Turns the JSON text of the monster templates into typed rows. The text becomes one tree; each
 * record in its list is then read through a Fields view, first by templateRow and from there by
 * small readers for ranges, enum lists, enum maps, sounds and body weapons. The readers share no
 * changing state, and each returns a finished value to its caller. A failure raised in any of them
 * ends the whole parse, so a caller gets either the rows of all templates or none.
 */
#include "content/monster_document.h"

#include <string>

#include "core/json_fields.h"

namespace db {

namespace {

// Names the document in error messages, both those built here and those that come from the tree
// and the field views.
const char* const kFile = "monsters.json";

// The bounds are stored as written and not sorted: {x: 5, y: 2} gives a range with lower 5 and
// upper 2.
PairRange pairRange(const Fields& parent, const char* key) {
  Fields f = parent.record(key);
  // Either bound may be the larger: a draw then lies between the two.
  return PairRange(f.number("x"), f.number("y"));
}

core::IntRange wholeRange(const Fields& f) { return core::IntRange(f.whole("lower"), f.whole("upper")); }

// A null in the document stands for "no range" and gives nullopt. Anything else must be a record
// with both whole bounds, so half a range can't be written.
std::optional<core::IntRange> optionalWholeRange(const Fields& parent, const char* key) {
  if (parent.isNull(key)) return std::nullopt;
  return wholeRange(parent.record(key));
}

// Reads a list of enum numbers, keeping document order and repeated members. An empty list gives
// an empty vector.
template <typename E>
std::vector<E> memberList(const Fields& f, const char* key) {
  FieldList list = f.list(key);
  std::vector<E> out;
  for (uint32_t i = 0; i < list.size(); ++i) {
    JsonTree::Id item = list.at(i);
    // Stays empty in three cases that share one error below: the item isn't a number, it isn't an
    // exact int32 (2.5, say), or no member of E has that number.
    std::optional<E> n;
    if (f.tree().kind(item) == JsonTree::Kind::Number)
      if (auto whole = exactInteger<int32_t>(f.tree().number(item))) n = enumFromNumber<E>(*whole);
    // This relies on fail not returning, since n is dereferenced right after it.
    if (!n) f.fail(key, "must list members of " + std::string(EnumTraits<E>::table().name));
    out.push_back(*n);
  }
  return out;
}

// Reads a list of {key, value} records into a map from enum member to number. The key must be a
// member of E; the value may have a fraction.
template <typename E>
EnumValueMap<E> keyValues(const Fields& f, const char* key) {
  FieldList list = f.list(key);
  EnumValueMap<E> out;
  for (uint32_t i = 0; i < list.size(); ++i) {
    Fields entry = list.recordAt(i);
    out.set(entry.member<E>("key"), entry.number("value"));
  }
  return out;
}

// Reads one effect, for a piece of a body weapon or for a template's attack effects. The class is
// checked first, so an unknown class is reported before any problem in the other fields.
ConditionRow condition(const Fields& f) {
  ConditionRow c;
  c.condition = f.text("condition");
  if (c.condition != "ConditionPoison" && c.condition != "ConditionPetrify")
    throw DataError(std::string(kFile) + ": unknown condition class " + c.condition);
  c.procChance = f.number("procChance");
  // The three fields from here on may be absent and then stay empty, which lets a reader of the
  // row tell "not given" from a given 0.
  if (f.has("basePower")) c.basePower = f.number("basePower");
  if (f.has("activeTurns")) c.activeTurns = f.whole("activeTurns");
  if (f.has("activationType")) c.activationType = f.member<ActivationType>("activationType");
  return c;
}

// Reads one event of a sound set. Both cues are optional, but a set alternate flag demands an
// alternate cue, so code that sees the flag may count on the cue being there.
EventSoundRow eventSound(const Fields& set, const char* key) {
  Fields f = set.record(key);
  EventSoundRow e;
  e.cue = f.optionalText("cue");
  e.alternateCue = f.optionalText("alternateCue");
  e.alternate = f.flag("alternate");
  if (e.alternate && !e.alternateCue) f.fail("alternateCue", "must name a cue when alternate is set");
  // Without a delay in the document the row keeps its default of 250; a written 0 replaces it.
  if (f.has("delay")) e.delay = f.whole("delay");
  e.enabled = f.flag("enabled");
  return e;
}

// The values are matched to SoundSetRow by position, and all six have the same type. Swapping two
// here, or reordering the struct alone, would still compile and play the wrong sound for an event.
SoundSetRow soundSet(const Fields& parent, const char* key) {
  Fields f = parent.record(key);
  return {eventSound(f, "struck"),      eventSound(f, "broadcast"), eventSound(f, "attack"),
          eventSound(f, "encountered"), eventSound(f, "killed"),    eventSound(f, "idle")};
}

// Reads a weapon from two levels: the nested bodyItem record describes the item and its pieces,
// the outer record the fighting values. Both have a field called type, an ItemType inside and a
// BodyWeaponType outside, so take care which view is read.
BodyWeaponRow bodyWeapon(const Fields& f) {
  BodyWeaponRow w;
  Fields item = f.record("bodyItem");
  w.bodyItem.name = item.text("name");
  w.bodyItem.type = item.member<ItemType>("type");
  w.bodyItem.wearType = item.member<WearType>("wearType");
  w.bodyItem.bodyItem = item.flag("bodyItem");
  FieldList body = item.list("body");
  for (uint32_t i = 0; i < body.size(); ++i) {
    Fields piece = body.recordAt(i);
    BodyPieceRow row;
    row.name = piece.text("name");
    // A null effect means the piece has none. Any other effect must pass the checks of condition,
    // or the whole document fails.
    if (!piece.isNull("effect")) row.effect = condition(piece.record("effect"));
    w.bodyItem.body.push_back(std::move(row));
  }
  w.speedPenalty = f.number("speedPenalty");
  w.timeUsed = f.number("timeUsed");
  w.type = f.member<BodyWeaponType>("type");
  w.baseDamage = f.number("baseDamage");
  w.baseAccuracy = f.number("baseAccuracy");
  w.attackFrequency = f.whole("attackFrequency");
  w.pieceType = f.member<PieceType>("pieceType");
  w.hardness = f.number("hardness");
  w.hardnessType = f.member<HardnessType>("hardnessType");
  w.element = f.member<Element>("element");
  return w;
}

// Reads one template field by field; the order decides which error is reported when several fields
// are bad. Fields marked as not read in the row struct are still checked here, so the document
// must keep them well formed.
MonsterTemplateRow templateRow(const Fields& f) {
  MonsterTemplateRow t;
  // This is the member findTemplateRow searches by, not the type read next.
  t.monsterType = f.member<MonsterType>("monsterType");
  t.type = f.member<MonsterType>("type");
  t.bodyType = f.member<BodyType>("bodyType");
  // May be absent; monsterDisplayName then falls back to the enum name.
  t.race = f.optionalText("race");
  t.strengthRange = pairRange(f, "strengthRange");
  t.massRange = pairRange(f, "massRange");
  t.coordinationRange = pairRange(f, "coordinationRange");
  t.intelligenceRange = pairRange(f, "intelligenceRange");
  t.creativityRange = pairRange(f, "creativityRange");
  t.fitnessRange = pairRange(f, "fitnessRange");
  t.speedRange = pairRange(f, "speedRange");
  t.moralityRange = pairRange(f, "moralityRange");
  t.hpMaxRange = pairRange(f, "hpMaxRange");
  t.thresholdRange = pairRange(f, "thresholdRange");
  t.sizeRange = pairRange(f, "sizeRange");
  t.skinHardnessRange = pairRange(f, "skinHardnessRange");
  t.fortuneRange = pairRange(f, "fortuneRange");
  t.craftsmanshipRange = pairRange(f, "craftsmanshipRange");
  t.groupRange = pairRange(f, "groupRange");
  t.hpMaxRangeAsPC = pairRange(f, "hpMaxRangeAsPC");
  t.strengthRangeAsPC = pairRange(f, "strengthRangeAsPC");
  t.coordinationRangeAsPC = pairRange(f, "coordinationRangeAsPC");
  t.intelligenceRangeAsPC = pairRange(f, "intelligenceRangeAsPC");
  t.creativityRangeAsPC = pairRange(f, "creativityRangeAsPC");
  t.speedRangeAsPC = pairRange(f, "speedRangeAsPC");
  t.fortuneRangeAsPC = pairRange(f, "fortuneRangeAsPC");
  t.thresholdRangeAsPC = pairRange(f, "thresholdRangeAsPC");
  t.initialPopulation = pairRange(f, "initialPopulation");
  t.lifespan = pairRange(f, "lifespan");
  t.populationRange = pairRange(f, "populationRange");
  // Unlike the pairs above, this range has whole bounds named lower and upper, not x and y.
  t.damageRange = wholeRange(f.record("damageRange"));
  t.bonusLevelsAtCreation = f.whole("bonusLevelsAtCreation");
  t.canBePC = f.flag("canBePC");
  t.canFly = f.flag("canFly");
  t.hasBones = f.flag("hasBones");
  t.summonProbability = f.number("summonProbability");
  t.isIntelligent = f.flag("isIntelligent");
  t.spawnRarity = f.number("spawnRarity");
  t.floorRange = optionalWholeRange(f, "floorRange");
  t.materialSophistication = f.number("materialSophistication");
  t.nonProfessionPercentage = f.number("nonProfessionPercentage");
  t.goldDropChance = f.number("goldDropChance");
  t.goldRange = optionalWholeRange(f, "goldRange");
  t.randomBodyMaterial = f.flag("randomBodyMaterial");
  t.synthetic = f.flag("synthetic");
  t.creatureType = f.member<CreatureType>("creatureType");
  t.classification = f.member<Classification>("classification");
  t.outfitWeaponRange = f.number("outfitWeaponRange");
  t.outfitArmorRange = f.number("outfitArmorRange");
  t.birthRate = f.number("birthRate");
  t.makesThings = f.flag("makesThings");
  t.usesThings = f.flag("usesThings");
  t.allies = memberList<GroupType>(f, "allies");
  t.groupType = f.member<GroupType>("groupType");
  t.defaultChallengeType = f.member<ChallengeType>("defaultChallengeType");
  t.isImplemented = f.flag("isImplemented");
  t.sounds = soundSet(f, "sounds");
  t.femaleSounds = soundSet(f, "femaleSounds");
  {
    Fields c = f.record("craftsDetails");
    // A whole number here, while the template's own field of the same name may have a fraction.
    t.craftsDetails.materialSophistication = c.whole("materialSophistication");
    t.craftsDetails.weapons = keyValues<WeaponType>(c, "weapons");
    t.craftsDetails.armors = keyValues<ArmorType>(c, "armors");
    t.craftsDetails.makeUpRestrictions = memberList<MakeUp>(c, "makeUpRestrictions");
  }
  t.baseDangerLevel = f.number("baseDangerLevel");
  t.nameType = f.member<NameType>("nameType");
  t.magicElementResistances = keyValues<Element>(f, "magicElementResistances");
  t.magicResistances = keyValues<MagicType>(f, "magicResistances");
  t.effectResistances = keyValues<SpellEffectType>(f, "effectResistances");
  t.specialTreasureDrops = memberList<SpecialItemId>(f, "specialTreasureDrops");
  t.skinMakeUp = memberList<MakeUp>(f, "skinMakeUp");
  t.wearTypeChances = keyValues<WearType>(f, "wearTypeChances");
  FieldList effects = f.list("attackEffects");
  for (uint32_t i = 0; i < effects.size(); ++i) t.attackEffects.push_back(condition(effects.recordAt(i)));
  FieldList weapons = f.list("bodyWeapons");
  t.bodyWeapons.reserve(weapons.size());
  for (uint32_t i = 0; i < weapons.size(); ++i) t.bodyWeapons.push_back(bodyWeapon(weapons.recordAt(i)));
  t.dungeonBranchTypeList = memberList<DungeonBranchType>(f, "dungeonBranchTypeList");
  return t;
}

}  // namespace

// Rows keep document order, which matters because the last row of a type is the one lookups find.
// They own their strings and values, so they stay valid after the local tree is gone.
std::vector<MonsterTemplateRow> parseMonsterTemplates(std::string_view documentText) {
  JsonTree doc = JsonTree::parse(documentText, kFile);
  Fields top(doc, doc.root(), kFile, true);
  FieldList list = top.list("templates");
  std::vector<MonsterTemplateRow> rows;
  rows.reserve(list.size());
  // Templates are numbered from 1 for error messages: the item at index 0 is template 1.
  for (uint32_t i = 0; i < list.size(); ++i)
    rows.push_back(templateRow(Fields(doc, list.at(i), kFile, "template", static_cast<int32_t>(i + 1), true)));
  return rows;
}

}  // namespace db
