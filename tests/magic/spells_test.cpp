// The spell list and its table, the status spells' steps and the damage
// spells' ranges and targets, on a real battle.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor.h"
#include "audio/sound_engine.h"
#include "combat/ai.h"
#include "combat/combat_fixture.h"
#include "core/data_error.h"
#include "magic/all_magic.h"
#include "magic/charm.h"
#include "magic/damage_spell.h"
#include "magic/spell_table.h"
#include "magic/status_spell.h"
#include "magic/status_spells.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using SpellsTest = CombatTest;

// Walks the spell list and the table side by side by index, so allMagic must give its spells in
// row order. The status and damage counts go by each object's run-time type, so a spell built on
// the wrong base class shows up as a wrong total.
TEST_F(SpellsTest, AllMagicKeepsTheMenuOrderAndTheTableCounts) {
  auto spells = magic::allMagic();
  // Fatal on purpose: the loop indexes the rows by spell, and the lines after it read the front,
  // the back and index 6.
  ASSERT_EQ(spells.size(), 38u);
  const auto& rows = magic::spellTable();
  int status = 0, damage = 0, rare = 0;
  for (size_t i = 0; i < spells.size(); ++i) {
    EXPECT_EQ(spells[i]->name, rows[i].name);
    if (dynamic_cast<magic::StatusSpell*>(spells[i].get())) ++status;
    if (dynamic_cast<magic::DamageSpell*>(spells[i].get())) ++damage;
    // Counts each rarity other than 1, whether above or below it.
    if (spells[i]->scrollRarity != 1) ++rare;
    // An empty cue means there is no sound to look up; only a named cue has to be known to the
    // engine.
    if (!spells[i]->soundCue.empty()) {
      EXPECT_TRUE(audio::soundEngine().hasCue(spells[i]->soundCue)) << spells[i]->name;
    }
    EXPECT_TRUE(text::tryText("abilities.names", spells[i]->name, {})) << spells[i]->name;
    EXPECT_TRUE(text::tryText("abilities.descriptions", spells[i]->name, {})) << spells[i]->name;
  }
  EXPECT_EQ(spells.front()->name, "Grow");
  EXPECT_EQ(spells.back()->name, "Web");
  EXPECT_EQ(status, 17);
  EXPECT_EQ(damage, 8);
  EXPECT_EQ(rare, 6);
  // A fixed position, so a row put in before it moves another spell to index 6.
  EXPECT_TRUE(spells[6]->cantBeScroll);  // Re-Attach
}

// Each document holds a single Grow row and has one thing wrong with it: an extra member, a word
// where the cost should be a number, or nothing in the row itself but the other spells absent. The
// last one shows that a table is also checked for completeness, after its rows have proved
// readable.
TEST_F(SpellsTest, ABadTableStopsTheLoadNamingTheRow) {
  struct Case {
    const char* what;
    std::string json;
    const char* names;
  } cases[] = {
      {"unknown member", R"([{"name":"Grow","class":"MagicGrow","school":"Alteration","disposition":"Beneficial",
        "magicType":"Grow","mpCost":10,"family":["Buff"],"usableIn":"All","worksOn":"Actors","soundCue":"",
        "soundDelay":0,"skill":"Grow","colour":1}])", "row 1"},
      {"wrong type", R"([{"name":"Grow","class":"MagicGrow","school":"Alteration","disposition":"Beneficial",
        "magicType":"Grow","mpCost":"ten","family":["Buff"],"usableIn":"All","worksOn":"Actors","soundCue":"",
        "soundDelay":0,"skill":"Grow"}])", "row 1"},
      {"missing row", R"([{"name":"Grow","class":"MagicGrow","school":"Alteration","disposition":"Beneficial",
        "magicType":"Grow","mpCost":10,"family":["Buff"],"usableIn":"All","worksOn":"Actors","soundCue":"",
        "soundDelay":0,"skill":"Grow"}])", "\"Harm\" is missing"},
  };
  // Only DataError is caught, so a failure of another type escapes the loop and ends the test
  // instead of passing as a refusal.
  for (const auto& c : cases) {
    try {
      magic::parseSpellTable(c.json);
      ADD_FAILURE() << c.what;
    } catch (const db::DataError& e) {
      // Looks for a fragment, so the rest of the message can be reworded. Rows are counted from 1
      // here: the faulty element is at index 0 and is reported as row 1.
      EXPECT_NE(std::string(e.what()).find(c.names), std::string::npos) << c.what << ": " << e.what();
    }
  }
}

// Every status spell, in the order of the table: who it is cast on, and
// whether a target resists it at all.
std::vector<std::shared_ptr<magic::StatusSpell>> statusSpells() {
  // Filtering by run-time type keeps the order of allMagic, and the copied shared pointers keep
  // each spell alive after the full list is gone.
  std::vector<std::shared_ptr<magic::StatusSpell>> out;
  for (auto& s : magic::allMagic())
    if (auto st = std::dynamic_pointer_cast<magic::StatusSpell>(s)) out.push_back(st);
  return out;
}

// Takes each status spell through four casts on the same pair of actors: a scroll outside battle,
// a resisted cast, one that takes hold and a repeat. The order matters, since the resisted cast
// needs a target that is still unaffected and the repeat needs one that is already affected.
TEST_F(SpellsTest, StatusSpellsRefuseBeforePayingAndCountAResistedCast) {
  for (const auto& spell : statusSpells()) {
    SCOPED_TRACE(spell->name);
    auto mage = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    // The baseline for all the sums below: what a cast cost is 100 less what remains.
    mage->mp = 100;
    auto e = battle({mage}, {foe});
    // Beneficial spells are cast by the mage on itself, and the others on the goblin.
    auto target = spell->disposition == Disposition::Beneficial ? mage : foe;
    magic::CastAttributes at;
    at.caster = mage;
    // A plain pointer, so the battle in e has to outlive all the casts below.
    at.encounter = e.get();
    at.spellTracker = &tracker();
    at.target = target;

    // From a scroll outside battle nothing happens.
    auto scroll = std::static_pointer_cast<magic::StatusSpell>(spell->clone());
    // Changed on a copy, so that the later casts still run in battle and not from a scroll.
    magic::CastAttributes outside = at;
    outside.castFromScroll = true;
    outside.encounter = nullptr;
    EXPECT_EQ(scroll->cast(outside).failReason, text::text("magic.nothingHappens"));

    // Resisted just under the general resistance less 0.05 x power: paid, cast.
    auto first = std::static_pointer_cast<magic::StatusSpell>(spell->clone());
    magic::CastResult r;
    // Spells that cannot be resisted skip this step and go straight to taking hold.
    if (first->resistible()) {
      // Cleared so that the line found below must come from this cast and not from an earlier
      // spell in the loop.
      spoken.clear();
      // The high first draw gets past the target's own resistance, and the second falls just
      // inside the spell's. With a general resistance of 0.5, for example, the limit at power 1 is
      // 0.45 and the draw is 0.449.
      FixedDraws d({0.99, first->generalResistance - 0.05 - 0.001});
      r = first->cast(at);
      // A resisted spell still counts as cast and costs its full points. What sets it apart from a
      // success is the spoken line and the absence of an effect on the target.
      EXPECT_TRUE(r.spellCast);
      EXPECT_EQ(mage->mp, 100 - first->mpCost);
      EXPECT_NE(std::find(spoken.begin(), spoken.end(), text::text("magic.resistsSpell", {{"name", target->name()}})),
                spoken.end());
      EXPECT_FALSE(magic::SpellTracker::staticEffectActiveOnActor(first->effectType(), target.get()));
      // Refilled so that the next cost is again measured from 100.
      mage->mp = 100;
    }

    // Takes hold; the draws above the resistance (none for the four).
    auto second = std::static_pointer_cast<magic::StatusSpell>(spell->clone());
    {
      // The script covers this one cast only. The zeros are there for spells that draw again once
      // resistance is settled.
      FixedDraws d({0.99, 0.99, 0.0, 0.0});
      r = second->cast(at);
    }
    EXPECT_TRUE(r.spellCast) << r.failReason;
    // Charm keeps its own effect, which the caller tracks.
    if (second->effect) tracker().activeSpells().set(second->effect, second);
    EXPECT_TRUE(magic::SpellTracker::staticEffectActiveOnActor(second->effectType(), target.get()));
    // The points are not refilled after this, so the same sum after the refused cast shows whether
    // that cast took anything.
    int32_t paid = 100 - mage->mp;
    EXPECT_EQ(paid, second->mpCost);

    // Already affected: refused, nothing spent.
    auto third = std::static_pointer_cast<magic::StatusSpell>(spell->clone());
    r = third->cast(at);
    EXPECT_FALSE(r.spellCast);
    EXPECT_FALSE(r.failReason.empty());
    EXPECT_EQ(100 - mage->mp, paid);
    // Drops this spell's effects and conditions before the next spell in the loop is tried.
    tracker().reinitialize();
  }
}

// Each of these spells sets one of the two counters and leaves the other at zero: Paralyze, Sleep
// and Web cost the target turns, while Curse, Confusion and Petrify run for a number of turns.
TEST_F(SpellsTest, StatusConditionsAtPowerOne) {
  struct Case {
    const char* spell;
    int32_t missedTurns;
    int32_t activeTurns;
  } cases[] = {
      {"Paralyze", 21, 0}, {"Sleep", 1, 0}, {"Web", 3, 0}, {"Curse", 0, 3}, {"Confusion", 0, 5}, {"Petrify", 0, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spell);
    auto mage = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    mage->mp = 100;
    auto e = battle({mage}, {foe});
    std::shared_ptr<magic::StatusSpell> spell;
    for (auto& s : statusSpells())
      if (s->name == c.spell) spell = s;
    // A name that is not in the list leaves the pointer null, so the test has to stop before the
    // cast.
    ASSERT_TRUE(spell);
    // The values go by position and must follow the member order of CastAttributes. The first is
    // the scroll flag, and the caster comes last.
    magic::CastAttributes at{false, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
    {
      FixedDraws d({0.99, 0.99, 0.0, 0.0});
      ASSERT_TRUE(spell->cast(at).spellCast);
    }
    std::shared_ptr<magic::ConditionMold> found;
    // The conditions belong to the tracker class and not to one spell, so the right one is picked
    // by its target. Null entries are passed over.
    for (const auto& [effect, condition] : magic::SpellTracker::conditions())
      if (condition && condition->target == foe) found = condition;
    ASSERT_TRUE(found);
    EXPECT_EQ(found->missedTurns, c.missedTurns);
    EXPECT_EQ(found->activeTurns, c.activeTurns);
    tracker().reinitialize();
  }
}

// The goblin's magic resistances are emptied and only Confusion is put back, at 1. A curse stopped
// by a draw of 0.5 was therefore stopped by the Confusion entry.
TEST_F(SpellsTest, CurseFallsBackOnTheConfusionResistance) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  foe->resistances.magicResistances = {};
  foe->resistances.addMagicResistance(MagicType::Confusion, 1);
  auto e = battle({mage}, {foe});
  magic::MagicCurse curse;
  magic::CastAttributes at{false, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
  spoken.clear();
  FixedDraws d({0.5});
  EXPECT_TRUE(curse.cast(at).spellCast);
  // The cast counts although it was resisted, so the missing effect is what proves the resistance.
  EXPECT_FALSE(magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Curse, foe.get()));
  EXPECT_EQ(spoken.back(), text::text("magic.resistsSpell", {{"name", foe->name()}}));
}

TEST_F(SpellsTest, CharmTurnsTheTargetAndItsRemovalHandsItBack) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  auto e = battle({mage}, {foe});
  // The goblin may have no ai before the cast; its side then counts as false, which is also the
  // value expected after the removal.
  bool side = foe->ai ? foe->ai->targetNPC : false;
  bool aiOnly = foe->aiOnly;
  auto charm = std::make_shared<magic::MagicCharm>();
  magic::CastAttributes at{false, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
  {
    FixedDraws d({0.99, 0.99});
    ASSERT_TRUE(charm->cast(at).spellCast);
  }
  ASSERT_TRUE(charm->effect);
  EXPECT_EQ(charm->effect->duration, 250);
  EXPECT_TRUE(foe->aiOnly);
  // Charm must have left the target with an ai even if it started without one, and the next line
  // reads through it.
  ASSERT_TRUE(foe->ai);
  EXPECT_NE(foe->ai->targetNPC, side);
  // Called on the spell itself and not through the tracker, so the spell alone has to restore both
  // flags and speak the line checked below.
  charm->remove();
  EXPECT_EQ(foe->aiOnly, aiOnly);
  EXPECT_EQ(foe->ai->targetNPC, side);
  EXPECT_EQ(spoken.back(), text::text("magic.spells.charm.noLongerCharmed", {{"name", foe->name()}}));
}

// One more level of power moves both ends of a range by the same step and keeps its width. The
// step is 2 for seven of the spells, as when Surge goes from 5-7 to 7-9, and 0.2 for Fire Bolt.
TEST_F(SpellsTest, DamageRangesGrowWithPower) {
  struct Case {
    const char* spell;
    core::FloatRange atOne, atTwo;
  } cases[] = {
      {"Blizzard", {12, 27}, {14, 29}},   {"Fire Bolt", {1.2, 4.2}, {1.4, 4.4}}, {"Harm", {5, 7}, {7, 9}},
      {"Ice Blast", {5, 10}, {7, 12}},    {"Ray of Destruction", {32, 62}, {34, 64}},
      {"Rock Fall", {4, 12}, {6, 14}},    {"Surge", {5, 7}, {7, 9}},             {"Unholy Light", {27, 52}, {29, 54}},
  };
  // Counts the matches, since a damage spell whose name is not in the cases would otherwise be
  // passed over without a failure.
  int n = 0;
  for (auto& s : magic::allMagic()) {
    auto d = std::dynamic_pointer_cast<magic::DamageSpell>(s);
    if (!d) continue;
    for (const auto& c : cases)
      if (d->name == c.spell) {
        ++n;
        // Compared with a tolerance because values such as 1.2 and 1.4 have no exact binary form.
        EXPECT_NEAR(d->rangeAt(1).lower, c.atOne.lower, 1e-9) << c.spell;
        EXPECT_NEAR(d->rangeAt(1).upper, c.atOne.upper, 1e-9) << c.spell;
        EXPECT_NEAR(d->rangeAt(2).lower, c.atTwo.lower, 1e-9) << c.spell;
        EXPECT_NEAR(d->rangeAt(2).upper, c.atTwo.upper, 1e-9) << c.spell;
        EXPECT_EQ(d->cantMiss, std::string(c.spell) == "Harm") << c.spell;
      }
  }
  EXPECT_EQ(n, 8);
}

// Surge is aimed at the first goblin only, yet both must lose health, so the spell finds its other
// targets through the encounter.
TEST_F(SpellsTest, DamageSpellsPayAndStrikeTheirTargets) {
  auto mage = make(MonsterType::Human, true);
  auto a = make(MonsterType::Goblin, false);
  auto b = make(MonsterType::Goblin, false);
  mage->mp = 100;
  mage->currentIntelligence = 10;
  for (auto& f : {a, b}) {
    // Health far above the damage keeps both goblins standing, so the loss can be read from their
    // totals. The body parts are raised as well, because they keep health of their own.
    f->hp = f->maxHP = 100000;
    for (const auto& p : f->body) p->hp = p->maxHP = 100000;
  }
  auto e = battle({mage}, {a, b});
  magic::CastAttributes at{false, BodyLocation::Random, false, a, e.get(), &tracker(), nullptr, nullptr, mage};
  magic::MagicSurge surge;
  double hpA = a->hp, hpB = b->hp;
  spoken.clear();
  // The seed makes the strikes repeatable. Surge costs 10 points, which takes the mage from 100 to
  // 90.
  core::withSeed(7, [&] { EXPECT_TRUE(surge.cast(at).spellCast); });
  EXPECT_EQ(mage->mp, 90);
  EXPECT_LT(a->hp + 0.0, hpA);
  EXPECT_LT(b->hp + 0.0, hpB);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), b->name()), spoken.end());

  // Without the points: refused, nothing paid.
  mage->mp = 5;
  // Reuses the same attributes, target and battle, so the shortage of points is the only thing
  // that has changed for the caster.
  magic::MagicIceBlast ice;
  EXPECT_EQ(ice.cast(at).failReason, text::text("magic.lacksPower", {{"name", mage->name()}}));
  EXPECT_EQ(mage->mp, 5);
}

TEST_F(SpellsTest, AFireBoltScrollKillsWithoutSpendingPoints) {
  auto mage = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  mage->mp = 100;
  mage->currentIntelligence = 1000;
  auto e = battle({mage}, {foe});
  auto bolt = std::make_shared<magic::MagicFireBolt>();
  bolt->scrollLevel = 3;  // power 3: up to three bolts
  magic::CastAttributes at{true, BodyLocation::Random, false, foe, e.get(), &tracker(), nullptr, nullptr, mage};
  // Seeded so that the number of bolts and their damage come out the same on each run.
  core::withSeed(3, [&] { EXPECT_TRUE(bolt->cast(at).spellCast); });
  EXPECT_TRUE(foe->dead);
  EXPECT_EQ(mage->mp, 100);  // a scroll spends nothing
}

}  // namespace
