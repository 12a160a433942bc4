// The magic core's rules that answer from a table of cases: the better
// effect, spell power, the refusals of raised bones, resistance, and the
// base answers and failures.
#include <gtest/gtest.h>

#include <cmath>

#include "actors/skill.h"
#include "combat/combatant.h"
#include "core/late_bound.h"
#include "magic/magic_mold.h"
#include "magic/skeleton_refusal.h"
#include "magic/skill_levels.h"
#include "magic_fixture.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using TablesTest = MagicTest;

// Amounts are compared by size in their own direction: 7 beats 5, an equal 5 also wins, and -5
// beats -4 because it is the stronger penalty. An amount of 0 is reported as better but replaces
// nothing, so a spell with no amount for this type leaves the old effect alone.
TEST_F(TablesTest, ANewAmountReplacesAnEffectItMatchesOrBeatsAndZeroNeverDecides) {
  struct Case {
    double existing, amount;
    bool isBetter, replace;
  };
  const Case cases[] = {
      {5, 5, true, true},   {5, 7, true, true},    {5, 3, false, false},
      {5, 0, true, false},  {-4, -5, true, true},  {-4, -3, false, false},
  };
  for (const Case& c : cases) {
    // Effects left by the case before would otherwise still be in the tracker when this one is
    // compared.
    tracker().activeSpells().clear();
    auto hero = make(MonsterType::Human, true);
    auto there = effectOf(SpellEffectType::Strength, c.existing, 500, {hero});
    tracker().activeSpells().set(there, std::make_shared<magic::MagicMold>());
    // Another actor's effect and another type are never compared.
    tracker().activeSpells().set(effectOf(SpellEffectType::Strength, 100, 500, {make(MonsterType::Human, true)}),
                                 nullptr);
    magic::MagicMold spell;
    auto r = spell.newOrBetterEffect(*hero, SpellEffectType::Strength, c.amount);
    EXPECT_EQ(r.isBetter, c.isBetter) << c.existing << " " << c.amount;
    EXPECT_EQ(r.replace, c.replace) << c.existing << " " << c.amount;
    // The old effect is handed back only when it is to be replaced; otherwise the pointer is null,
    // even when the answer is better.
    EXPECT_EQ(r.effect, c.replace ? there : nullptr);
    // Nothing of type Speed is active, so each amount counts as better there, including 0 and the
    // negative ones.
    EXPECT_TRUE(spell.newOrBetterEffect(*hero, SpellEffectType::Speed, c.amount).isBetter);
  }
}

// The result is the larger of the skill's level and the floor. Level 3 gives 3 with a floor of 1
// and 5 with a floor of 5. A null caster or a skill the race lacks gives the floor itself.
TEST_F(TablesTest, SpellPowerIsTheSkillLevelNeverBelowTheFloor) {
  auto mage = make(MonsterType::Human, true);
  auto skill = std::make_shared<actors::Skill>();
  skill->type = SkillType::FireBolt;
  skill->level = 3;
  mage->race->skills.set(SkillType::FireBolt, skill);
  // Filed under another key: found by its own type, but only by skillLevel.
  auto odd = std::make_shared<actors::Skill>();
  odd->type = SkillType::Heal;
  odd->level = 4;
  // The key says Sleep while the skill's own type says Heal, which separates the lookups:
  // spellSkillLevel goes by the key, misses it and returns its floor of 2, while skillLevel goes
  // by the type and finds 4.
  mage->race->skills.set(SkillType::Sleep, odd);

  struct Case {
    const actors::Actor* caster;
    SkillType skill;
    int32_t floor, want;
  };
  const Case cases[] = {
      {nullptr, SkillType::FireBolt, 1, 1}, {mage.get(), SkillType::Staves, 1, 1},
      {mage.get(), SkillType::FireBolt, 1, 3}, {mage.get(), SkillType::FireBolt, 5, 5},
      {mage.get(), SkillType::Heal, 2, 2},
  };
  for (const Case& c : cases) EXPECT_EQ(magic::spellSkillLevel(c.caster, c.skill, c.floor), c.want);
  EXPECT_EQ(magic::skillLevel(*mage, SkillType::Heal), 4);
  // A skill found nowhere has level 0, with no error.
  EXPECT_EQ(magic::skillLevel(*mage, SkillType::Staves), 0);
  // This lookup goes by the key too, so the misfiled skill yields the fallback of 9 and not its
  // level of 4.
  EXPECT_EQ(magic::skillLevelOr(*mage, SkillType::Heal, 9), 9);
}

// The answer is a key for the refusal text, or nullopt when the bones may be raised. The cases set
// one rule against another, so each also shows which of them wins.
TEST_F(TablesTest, RaisedBonesAreRefusedForNoBonesBatteringOrWill) {
  bool canBecome = true;
  // Captured by reference, so each case can change the answer below without setting the seam
  // again. The call must come with testOnly set, since asking about a corpse must not turn it.
  magic::seams().turnIntoUndead.set([&](actors::Actor&, UndeadType kind, bool testOnly) {
    EXPECT_EQ(kind, UndeadType::Skeleton);
    EXPECT_TRUE(testOnly);
    return canBecome;
  });
  struct Case {
    const char* what;
    bool hero, bones, byPlayer, wholePart, canBecome;
    ChallengeType challenge;
    std::optional<std::string> want;
  };
  // A boss or champion is refused even when its body would do. A hero raised by the party passes
  // even though the seam says no, so a hero does not depend on that answer; it fails instead when
  // a foe raises it or when its body is in pieces.
  const Case cases[] = {
      {"no bones", false, false, false, true, true, ChallengeType::Normal, "noBones"},
      {"a foe", false, true, false, true, true, ChallengeType::Normal, std::nullopt},
      {"a foe too broken", false, true, false, true, false, ChallengeType::Normal, "tooBattered"},
      {"a boss", false, true, false, true, true, ChallengeType::Boss, "tooWilful"},
      {"a champion", false, true, false, true, true, ChallengeType::MajorEncounter, "tooWilful"},
      {"a hero by the party", true, true, true, true, false, ChallengeType::None, std::nullopt},
      {"a hero by a foe", true, true, false, true, true, ChallengeType::None, "tooBattered"},
      {"a hero in pieces", true, true, true, false, true, ChallengeType::None, "tooBattered"},
  };
  for (const Case& c : cases) {
    auto corpse = make(MonsterType::Human, c.hero);
    corpse->hasBones = c.bones;
    corpse->challenge = c.challenge;
    // Makes each body part useless, so no whole part is left to raise.
    if (!c.wholePart)
      for (const auto& p : corpse->body) p->useless = true;
    canBecome = c.canBecome;
    EXPECT_EQ(magic::skeletonRefusal(*corpse, c.byPlayer), c.want) << c.what;
  }
  EXPECT_EQ(magic::skeletonRefusalText("noBones", "a goblin corpse"),
            text::text("magic.spells.summonSkeleton.noBones", {{"corpse", "a goblin corpse"}}));
  // A key the function does not know falls back on the text for bones that are too battered.
  EXPECT_EQ(magic::skeletonRefusalText("anything", "a goblin corpse"),
            text::text("magic.spells.summonSkeleton.tooBattered", {{"corpse", "a goblin corpse"}}));
}

// A draw resists when it is at or below the resistance. The draws of 0.0 are the lowest there can
// be, so they show that a missing entry is not treated as a resistance of 0, which they would
// meet.
TEST_F(TablesTest, ATargetWithoutAResistanceNeverResistsAndOneOfOneAlwaysDoes) {
  auto target = make(MonsterType::Human, false);
  magic::AbilityMold ability;
  {
    FixedDraws draws({0.0, 0.0});
    EXPECT_FALSE(ability.isResisted(MagicType::Charm, *target));
    EXPECT_FALSE(ability.isResistedEffect(SpellEffectType::Poison, *target));
  }
  // Added only now, because the checks above need a target with no entries at all.
  target->resistances.addMagicResistance(MagicType::Charm, 1);
  target->resistances.addSpellResistance(SpellEffectType::Poison, 0.5);
  // Used in order: 0.999 is within the full resistance of 1, 0.5 just meets the 0.5 against
  // poison, and 0.51 is over it.
  FixedDraws draws({0.999, 0.5, 0.51});
  EXPECT_TRUE(ability.isResisted(MagicType::Charm, *target));
  EXPECT_TRUE(ability.isResistedEffect(SpellEffectType::Poison, *target));  // at most the resistance
  EXPECT_FALSE(ability.isResistedEffect(SpellEffectType::Poison, *target));
}

// The base cast always refuses with a fixed reason, while castOn looks at the points: 5 held
// against a cost of 10 is a refusal. The rest covers dependencies, which either throw an error
// naming themselves or have a default that works before wiring.
TEST_F(TablesTest, TheBaseSpellRefusesAndAnUnwiredEntryNamesItself) {
  auto caster = make(MonsterType::Human, true);
  // Both the flag and the first name are set, and the refusal text is then expected to use Ann as
  // the name.
  caster->named = true;
  caster->firstName_ = "Ann";
  caster->mp = 5;
  magic::MagicMold spell(MagicType::Sleep, caster);
  spell.mpCost = 10;
  magic::CastResult r = spell.cast({});
  EXPECT_FALSE(r.spellCast);
  EXPECT_EQ(r.failReason, "Dummy Parent Method");
  r = spell.castOn({});
  EXPECT_FALSE(r.spellCast);
  EXPECT_EQ(r.failReason, text::text("magic.lacksPower", {{"name", "Ann"}}));
  spell.castFromScroll = true;  // a scroll is never refused for its reader's points
  EXPECT_TRUE(spell.castOn({}).spellCast);

  try {
    // The call has to throw; returning even a null creature would hide the missing wiring from its
    // caller.
    magic::magicDeps().corpseCreature(nullptr);
    ADD_FAILURE() << "an unwired entry answered";
  } catch (const core::NotWiredError& e) {
    EXPECT_STREQ(e.what(), "magicDeps.corpseCreature has not been wired up yet.");
  }
  EXPECT_THROW(magic::seams().turnIntoUndead(*caster, UndeadType::Zombie, true), core::NotWiredError);

  // The defaults that work before wiring, and configure keeps them unless given.
  magic::MagicDeps given;
  // Only this entry is filled in. The calls after configuring show that the music, the new
  // combatant and the object type still have their defaults.
  given.getPlayer.set([] { return std::shared_ptr<actors::Player>(); });
  magic::configureMagicDeps(given);
  EXPECT_NO_THROW(magic::magicDeps().getPlayer());
  EXPECT_NO_THROW(magic::magicDeps().playFinalBattleMusic());
  auto c = magic::magicDeps().newCombatant(caster, 120, "Ann");
  EXPECT_EQ(c->fighter, caster);
  EXPECT_EQ(c->delay, 120);
  EXPECT_EQ(c->battleName, "Ann");
  // The type follows from what the target holds. An empty list, a null actor and a target holding
  // nothing all answer None, so a caller need not tell these apart.
  auto& type = magic::magicDeps().getObjectType;
  EXPECT_EQ(type(magic::CastTarget{caster}), ObjectType::Actor);
  EXPECT_EQ(type(magic::CastTarget{magic::ActorList{caster}}), ObjectType::ListActor);
  EXPECT_EQ(type(magic::CastTarget{magic::ActorList{}}), ObjectType::None);
  EXPECT_EQ(type(magic::CastTarget{magic::ActorPtr()}), ObjectType::None);
  EXPECT_EQ(type(magic::CastTarget{}), ObjectType::None);

  // Expects the counter to stand at 0 at this point, so nothing earlier in this test may take a
  // spell id.
  EXPECT_EQ(magic::nextSpellId(), 0);
  EXPECT_EQ(magic::nextSpellId(), 1);
}

// Three sources are ranked: a card comes before a scroll, and a scroll before a plain cast. The
// scroll flag is still set when the card is added, which shows that the card wins and that the
// fallback passed to scrollOr is ignored.
TEST_F(TablesTest, ASourcePhraseNamesTheCardTheScrollOrTheCaster) {
  auto goblin = make(MonsterType::Goblin, false);
  magic::MagicMold spell(MagicType::Curse, goblin);
  const std::string caster = text::text("magic.castBy.unnamedCaster", {{"caster", goblin->name()}});
  EXPECT_EQ(spell.casterPhrase(), caster);
  EXPECT_EQ(spell.spellSource(), text::text("magic.castBy.spell", {{"caster", caster}}));
  spell.castFromScroll = true;
  EXPECT_EQ(spell.spellSource(), text::text("magic.castBy.scroll", {{"caster", caster}}));
  spell.cardSource = "the Tower";
  EXPECT_EQ(spell.scrollOr("anything"), "the Tower");
}

}  // namespace
