// The monster templates against the figures and facts the rules rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "audio/sound_bank.h"
#include "content/monster_templates.h"
#include "core/enum_names.h"
#include "core/random.h"

namespace {

using db::monsterTemplateRow;
using db::monsterTemplateRows;

// The embedded template table is compared with fixed totals, with facts that must hold for every
// row, and with the figures of chosen monsters. Tests that need one monster go through row, which
// throws for a type without a template, and tests about sounds go through forEachSound, which
// visits every sound slot of a row. Both work on the shared table without copying it. A deliberate
// change to the monster data has to be matched by the numbers here.
const db::MonsterTemplateRow& row(MonsterType t) {
  const auto* r = monsterTemplateRow(t);
  // Throwing fails just the test that asked, where following the null pointer would be undefined.
  if (!r) throw std::runtime_error("no template");
  return *r;
}

// Calls f twelve times for a row, six slots of the general set and then six of the female one.
// Slots that are switched off are passed too, so a caller that wants only audible sounds must look
// at enabled.
template <typename F>
void forEachSound(const db::MonsterTemplateRow& t, F f) {
  // The braces list pointers, so the sets are visited in place.
  for (const auto* set : {&t.sounds, &t.femaleSounds})
    for (const auto* e : {&set->struck, &set->broadcast, &set->attack, &set->encountered, &set->killed, &set->idle})
      f(*e);
}

TEST(MonsterTemplates, CountsOfRowsWeaponsSoundsAndResistances) {
  const auto& rows = monsterTemplateRows();
  EXPECT_EQ(rows.size(), 61u);
  size_t weapons = 0, sounds = 0, femaleSounds = 0, resistances = 0;
  std::set<std::string> cues;
  // Collects the types seen so far. insert reports false in second for a repeat, so the 61 rows
  // must be 61 different types.
  std::set<MonsterType> types;
  for (const auto& t : rows) {
    EXPECT_TRUE(types.insert(t.monsterType).second) << "two rows for one type";
    weapons += t.bodyWeapons.size();
    // The three kinds of resistance are added into one total, so an entry moved from one kind to
    // another would not show here.
    resistances += t.magicElementResistances.size() + t.magicResistances.size() + t.effectResistances.size();
    forEachSound(t, [&](const db::EventSoundRow& e) {
      // Cues named in a slot that is switched off are counted neither as sounds nor as names.
      if (!e.enabled) return;
      ++sounds;
      // A set keeps each name once, which is why 104 enabled sounds come down to 54 cues.
      if (e.cue) cues.insert(*e.cue);
      if (e.alternateCue) cues.insert(*e.alternateCue);
    });
    // Counted again on their own: the 8 female sounds are already part of the 104, which leaves 96
    // in the general set.
    for (const auto* e : {&t.femaleSounds.struck, &t.femaleSounds.broadcast, &t.femaleSounds.attack,
                          &t.femaleSounds.encountered, &t.femaleSounds.killed, &t.femaleSounds.idle})
      if (e->enabled) ++femaleSounds;
  }
  EXPECT_EQ(weapons, 145u);
  EXPECT_EQ(sounds, 104u);
  EXPECT_EQ(femaleSounds, 8u);
  EXPECT_EQ(resistances, 100u);
  EXPECT_EQ(cues.size(), 54u);
}

TEST(MonsterTemplates, EveryCueIsACueOfTheSoundBank) {
  const auto& cues = audio::soundBank().cues;
  // An empty bank would fail once for each cue, so the test stops here with a single clear
  // failure.
  ASSERT_FALSE(cues.empty());
  for (const auto& t : monsterTemplateRows())
    forEachSound(t, [&](const db::EventSoundRow& e) {
      // Disabled slots are checked as well, so a cue has to exist in the bank before its sound is
      // ever switched on.
      for (const auto& c : {e.cue, e.alternateCue})
        if (c) { EXPECT_TRUE(cues.contains(*c)) << *c << " of " << *t.race; }
    });
}

TEST(MonsterTemplates, IdentityFlagsAndKindsWithoutRows) {
  std::set<MonsterType> pcs, notImplemented;
  std::map<MonsterType, double> rare;
  for (const auto& t : monsterTemplateRows()) {
    if (t.canBePC) pcs.insert(t.monsterType);
    if (!t.isImplemented) notImplemented.insert(t.monsterType);
    // Only rows with a rarity other than 0 are gathered, so the comparison below also proves that
    // all the others are 0.
    if (t.spawnRarity != 0) rare[t.monsterType] = t.spawnRarity;
    // Slime2 is the one row whose two type fields differ: it is looked up as Slime2 but carries
    // the type Slime.
    EXPECT_EQ(t.type, t.monsterType == MonsterType::Slime2 ? MonsterType::Slime : t.monsterType);
    EXPECT_EQ(t.fitnessRange, db::PairRange(0, 0));
    EXPECT_EQ(t.moralityRange, db::PairRange(0, 0));
    EXPECT_TRUE(t.race.has_value());
    for (const auto& w : t.bodyWeapons) {
      EXPECT_EQ(w.bodyItem.type, ItemType::Weapon);
      EXPECT_EQ(w.bodyItem.wearType, WearType::None);
      EXPECT_EQ(w.attackFrequency, 1);
    }
  }
  using M = MonsterType;
  // Whole sets are compared, so one kind too many fails just like one too few.
  EXPECT_EQ(pcs, (std::set<M>{M::Halfling, M::Dwarf, M::Gnome, M::Faerie, M::Human, M::Elf, M::HalfElf, M::Kobold,
                              M::Goblin, M::Ratkin, M::HalfOrc, M::Orc, M::Ogre}));
  EXPECT_EQ(notImplemented, (std::set<M>{M::GreaterWaterElemental, M::GreaterAirElemental, M::GreaterFireElemental,
                                         M::GreaterEarthElemental, M::Giant, M::DireBear, M::SeekerSnake,
                                         M::TermianBat}));
  EXPECT_EQ(rare, (std::map<M, double>{{M::Slime2, 0.3}, {M::Slime, 0.3}, {M::Ratkin, 0.3}, {M::Wererat, 1}}));
  // These kinds exist in the enum but have no row. Code that looks one up gets null and has to
  // check for it.
  for (M t : {M::Unspecified, M::Changeling, M::Spriggan, M::Dryad, M::Nymph, M::Aasimar, M::Tiefling, M::Stirge,
              M::Primative, M::Alyssa})
    EXPECT_EQ(monsterTemplateRow(t), nullptr) << *enumName(t);
  // The first and last rows pin the order of the table.
  EXPECT_EQ(monsterTemplateRows().front().monsterType, M::GreaterWaterElemental);
  EXPECT_EQ(monsterTemplateRows().back().monsterType, M::Hermit);
  EXPECT_EQ(row(M::Slime2).race, "Crypt Creep");
}

TEST(MonsterTemplates, ALaterRowOfATypeReplacesTheEarlier) {
  // Built by hand, because the real table has no type twice and could not show which row wins.
  std::vector<db::MonsterTemplateRow> rows(3);
  rows[0].monsterType = MonsterType::Wolf;
  rows[0].race = "Wolf";
  rows[1].monsterType = MonsterType::Bat;
  rows[2].monsterType = MonsterType::Wolf;
  rows[2].race = "Grey Wolf";
  // The addresses are compared: the result points into the given list, at its last row of that
  // type, and is valid only as long as the list is neither changed nor destroyed.
  EXPECT_EQ(db::findTemplateRow(rows, MonsterType::Wolf), &rows[2]);
  EXPECT_EQ(db::findTemplateRow(rows, MonsterType::Bat), &rows[1]);
  EXPECT_EQ(db::findTemplateRow(rows, MonsterType::Human), nullptr);
}

TEST(MonsterTemplates, Human) {
  const auto& h = row(MonsterType::Human);
  EXPECT_EQ(h.strengthRange, db::PairRange(1, 1));
  EXPECT_EQ(h.massRange, db::PairRange(100, 100));
  EXPECT_EQ(h.hpMaxRange, db::PairRange(100, 100));
  EXPECT_EQ(h.thresholdRange, db::PairRange(0.6, 0.6));
  EXPECT_EQ(h.sizeRange, db::PairRange(1, 1));
  EXPECT_EQ(h.craftsmanshipRange, db::PairRange(0.5, 1.5));
  EXPECT_EQ(h.groupRange, db::PairRange(1, 2));
  EXPECT_EQ(h.floorRange, core::IntRange(17, 21));
  EXPECT_EQ(h.goldRange, std::nullopt);
  EXPECT_EQ(h.nameType, NameType::HumanGood);
  EXPECT_EQ(h.allies, (std::vector<GroupType>{GroupType::Friendly, GroupType::AnimalK9}));
  EXPECT_EQ(h.dungeonBranchTypeList, (std::vector<DungeonBranchType>{DungeonBranchType::Neverkeep}));
  // Stops the test before the loop would index past a shorter list.
  ASSERT_EQ(h.bodyWeapons.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const auto& w = h.bodyWeapons[i];
    // The first two weapons are fists with damage 5 and the last two are kicks with damage 7. All
    // other figures are the same for the four.
    bool fist = i < 2;
    EXPECT_EQ(w.bodyItem.name, fist ? "Fist" : "Kick");
    EXPECT_EQ(w.type, fist ? BodyWeaponType::Punch : BodyWeaponType::Kick);
    EXPECT_EQ(w.baseDamage, fist ? 5 : 7);
    EXPECT_DOUBLE_EQ(w.baseAccuracy, 0.8);
    EXPECT_DOUBLE_EQ(w.timeUsed, 0.5);
    EXPECT_EQ(w.pieceType, PieceType::Shaft);
    EXPECT_EQ(w.hardness, 1);
    EXPECT_EQ(w.hardnessType, HardnessType::BasedOnSkin);
    EXPECT_EQ(w.element, Element::None);
    EXPECT_TRUE(w.bodyItem.body.empty());
  }
  EXPECT_EQ(h.sounds.struck.cue, "HumanPainGruntMale");
  EXPECT_EQ(h.sounds.struck.delay, 250);
  // The female set has a cue of its own for the same event.
  EXPECT_EQ(h.femaleSounds.struck.cue, "FemHurt1");
  EXPECT_FALSE(h.sounds.attack.enabled);
  EXPECT_DOUBLE_EQ(h.summonProbability, 0.8);
  EXPECT_DOUBLE_EQ(h.nonProfessionPercentage, 0.2);
  EXPECT_EQ(h.craftsDetails.materialSophistication, 5);
  // The flags are tested together, so a failure does not tell which of them is wrong.
  EXPECT_TRUE(h.hasBones && h.isIntelligent && h.makesThings && h.usesThings);
  EXPECT_FALSE(h.canFly || h.synthetic || h.randomBodyMaterial);
}

TEST(MonsterTemplates, CraftingListsInTheirOrder) {
  const auto& weapons = row(MonsterType::Human).craftsDetails.weapons;
  ASSERT_EQ(weapons.size(), 35u);
  // The list can be walked in the order it was written as well as searched by key. The first entry
  // and two near the end pin that order, and at() below finds Claymore wherever it stands.
  EXPECT_EQ(weapons.begin()->first, WeaponType::BallAndChain);
  EXPECT_DOUBLE_EQ(weapons.begin()->second, 0.7);
  EXPECT_EQ((weapons.end() - 3)->first, WeaponType::ShortSling);
  EXPECT_EQ((weapons.end() - 1)->first, WeaponType::Dart);
  EXPECT_DOUBLE_EQ(weapons.at(WeaponType::Claymore), 0.6);
  for (const auto& t : monsterTemplateRows()) {
    // A row with an armour list must also have the full list of 35 weapons. The reverse is not
    // required, and rows without armour are passed over.
    if (!t.craftsDetails.armors.empty()) { EXPECT_EQ(t.craftsDetails.weapons.size(), 35u) << *t.race; }
    EXPECT_TRUE(t.craftsDetails.makeUpRestrictions.empty());
  }
  // Helmet has a different value for Human and Harpy, which shows that the two draw on different
  // armour lists.
  EXPECT_EQ(row(MonsterType::Human).craftsDetails.armors.at(ArmorType::Helmet), 0.8);  // list 3
  EXPECT_EQ(row(MonsterType::Harpy).craftsDetails.armors.at(ArmorType::Helmet), 0.6);  // list 1
  const auto& list2 = row(MonsterType::Ogre).craftsDetails.armors;
  ASSERT_EQ(list2.size(), 1u);
  EXPECT_EQ(list2.begin()->first, ArmorType::LoinCloth);
  const auto& list4 = row(MonsterType::Goblin).craftsDetails.armors;
  ASSERT_EQ(list4.size(), 3u);
  EXPECT_EQ(list4.at(ArmorType::Tunic), 0.5);
  EXPECT_EQ(list4.at(ArmorType::LoinCloth), 0.3);
  // A monster that crafts nothing has an empty list, so at() on it would throw.
  EXPECT_TRUE(row(MonsterType::Wolf).craftsDetails.weapons.empty());
}

TEST(MonsterTemplates, ReversedRangesDrawBetweenTheirBounds) {
  const auto& snake = row(MonsterType::SeekerSnake).hpMaxRangeAsPC;
  // The larger bound comes first here. A draw runs from the first bound towards the second, so
  // halfway gives 192 - 46 = 146. The first bound itself can come up and the second cannot, hence
  // the checks for above 100 and up to 192.
  EXPECT_EQ(snake, db::PairRange(192, 100));
  const auto& bat = row(MonsterType::TermianBat).massRange;
  EXPECT_EQ(bat, db::PairRange(150, 15));
  // The seed makes the 400 draws the same on every run, so a failure can be repeated.
  core::withSeed(3, [&] {
    for (int i = 0; i < 200; ++i) {
      double hp = snake.getRandom();
      EXPECT_TRUE(hp > 100 && hp <= 192) << hp;
      double mass = bat.getRandom();
      EXPECT_TRUE(mass > 15 && mass <= 150) << mass;
    }
  });
  // A pair range with equal bounds always draws its value.
  EXPECT_EQ(row(MonsterType::Human).hpMaxRange.getRandom(), 100);
}

TEST(MonsterTemplates, TemplatesKeepTheirSoundsGoldResistancesAndBodyWeapons) {
  const auto& drake = row(MonsterType::Dragon);
  EXPECT_TRUE(drake.sounds.broadcast.enabled);
  // With alternate set, the slot needs both cues, and the two are checked below.
  EXPECT_TRUE(drake.sounds.broadcast.alternate);
  EXPECT_EQ(drake.sounds.broadcast.cue, "dragoninhale");
  EXPECT_EQ(drake.sounds.broadcast.alternateCue, "dragonexhale");
  EXPECT_EQ(drake.goldDropChance, 1);
  EXPECT_EQ(drake.goldRange, core::IntRange(200, 400));
  EXPECT_EQ(drake.defaultChallengeType, ChallengeType::MajorEncounter);

  const auto& goblin = row(MonsterType::Goblin);
  EXPECT_DOUBLE_EQ(goblin.goldDropChance, 0.3);
  EXPECT_EQ(goblin.goldRange, core::IntRange(1, 4));
  EXPECT_EQ(goblin.specialTreasureDrops, (std::vector<SpecialItemId>{SpecialItemId::GoblinCard}));
  EXPECT_EQ(goblin.sounds.struck.cue, "lowcry");
  EXPECT_EQ(goblin.nonProfessionPercentage, 0);  // not given: read as 0

  const auto& guardian = row(MonsterType::RockGuardian);
  EXPECT_TRUE(guardian.synthetic && guardian.randomBodyMaterial);
  // The comparison is with a whole list, so Mineral has to be the only entry.
  EXPECT_EQ(guardian.skinMakeUp, (std::vector<MakeUp>{MakeUp::Mineral}));
  EXPECT_EQ(guardian.effectResistances.size(), 4u);
  EXPECT_EQ(guardian.effectResistances.at(SpellEffectType::ZombieRot), 1);
  EXPECT_EQ(guardian.magicResistances.size(), 5u);
  EXPECT_EQ(guardian.magicResistances.at(MagicType::Sleep), 1);
  // The value is above 1, so resistances must not be assumed to end there.
  EXPECT_DOUBLE_EQ(guardian.magicElementResistances.at(Element::Ice), 1.6);
  EXPECT_EQ(guardian.sounds.struck.cue, "StoneHit");
  EXPECT_EQ(guardian.sounds.encountered.cue, "StoneGrind");
  EXPECT_EQ(guardian.groupRange, db::PairRange(1, 1));

  // The ogre has separate figures as a player character: 257 health against 250, strength 1.2
  // against 1.79 and coordination 0.8 against 1. Mixing up the two sets would show here.
  const auto& ogre = row(MonsterType::Ogre);
  EXPECT_EQ(ogre.hpMaxRangeAsPC, db::PairRange(257, 257));
  EXPECT_EQ(ogre.strengthRangeAsPC, db::PairRange(1.2, 1.2));
  EXPECT_EQ(ogre.coordinationRangeAsPC, db::PairRange(0.8, 0.8));
  EXPECT_EQ(ogre.hpMaxRange, db::PairRange(250, 250));
  EXPECT_EQ(ogre.strengthRange, db::PairRange(1.79, 1.79));
  EXPECT_EQ(ogre.coordinationRange, db::PairRange(1, 1));

  const auto& cockatrice = row(MonsterType::Cockatrice);
  EXPECT_EQ(cockatrice.sounds.attack.delay, 600);
  ASSERT_EQ(cockatrice.bodyWeapons.size(), 1u);
  const auto& beak = cockatrice.bodyWeapons[0].bodyItem.body;
  ASSERT_EQ(beak.size(), 1u);
  EXPECT_EQ(beak[0].name, "Beak");
  // The effect is optional, so its presence is asserted before its fields are read.
  ASSERT_TRUE(beak[0].effect);
  EXPECT_EQ(beak[0].effect->condition, "ConditionPetrify");
  EXPECT_DOUBLE_EQ(beak[0].effect->procChance, 0.1);
  EXPECT_EQ(beak[0].effect->activeTurns, 4);
  EXPECT_EQ(beak[0].effect->activationType, ActivationType::OnHit);
  // Main stands in the list twice and both entries are kept. Code that counts or draws from the
  // list meets the repetition.
  EXPECT_EQ(cockatrice.dungeonBranchTypeList,
            (std::vector<DungeonBranchType>{DungeonBranchType::Main, DungeonBranchType::Main}));

  // The reference stays valid past this line because row returns a row of the shared table and not
  // a temporary.
  const auto& spider = row(MonsterType::CorpseWebSpider).bodyWeapons[0].bodyItem.body[0].effect;
  ASSERT_TRUE(spider);
  EXPECT_EQ(spider->condition, "ConditionPoison");
  EXPECT_DOUBLE_EQ(spider->procChance, 0.5);
  EXPECT_EQ(spider->basePower, 0.15);
  // No number of turns is given, which is kept apart from a given 0.
  EXPECT_FALSE(spider->activeTurns);
  // Slime and Slime2 are close relatives, but only Slime2 carries an effect on its body weapon, so
  // the two rows must not be swapped.
  EXPECT_FALSE(row(MonsterType::Slime).bodyWeapons[0].bodyItem.body[0].effect);
  EXPECT_TRUE(row(MonsterType::Slime2).bodyWeapons[0].bodyItem.body[0].effect);
  EXPECT_EQ(row(MonsterType::Slime2).attackEffects.size(), 1u);

  // Attack delays other than the usual 250 ms.
  const std::map<MonsterType, int32_t> delays = {
      {MonsterType::Bear, 600},     {MonsterType::Wolf, 600},  {MonsterType::DireWolf, 600},
      {MonsterType::Snake, 200},    {MonsterType::Spider, 200}, {MonsterType::Bat, 800},
      {MonsterType::GiantRat, 300}, {MonsterType::Worg, 400},  {MonsterType::Slime, 250},
  };
  // Slime, with its 250, is the ordinary value among the exceptions.
  for (const auto& [type, delay] : delays) EXPECT_EQ(row(type).sounds.attack.delay, delay) << *enumName(type);

  // The mushrooms make no sound at all.
  for (MonsterType m : {MonsterType::ShriekerMushroom, MonsterType::TentacleMushroom})
    forEachSound(row(m), [](const db::EventSoundRow& e) { EXPECT_FALSE(e.enabled); });
  // Silence does not mean harmless: the tentacle mushroom has six weapons and the shrieker none.
  EXPECT_EQ(row(MonsterType::TentacleMushroom).bodyWeapons.size(), 6u);
  EXPECT_TRUE(row(MonsterType::ShriekerMushroom).bodyWeapons.empty());
  EXPECT_EQ(row(MonsterType::AirMephit).bodyWeapons[0].element, Element::Sky);
  // As with the branches above, the repeated AnimalK9 is kept as written.
  EXPECT_EQ(row(MonsterType::Worg).allies,
            (std::vector<GroupType>{GroupType::AnimalK9, GroupType::AnimalK9, GroupType::EvilAnimal}));
}

}  // namespace
