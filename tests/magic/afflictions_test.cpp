// The afflictions at their periods: what poison and rot eat and where
// they spread, petrification's statue, regeneration's healing and who can
// catch lycanthropy.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/fence.h"
#include "content/game_database.h"
#include "items/material.h"
#include "magic/lycanthropy.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/regeneration.h"
#include "magic/zombie_rot.h"
#include "magic_fixture.h"
#include "support/fixed_draws.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace {

using AfflictionsTest = MagicTest;

// The texts of an affliction about a victim, as the game words them.
std::string line(const std::string& key, const actors::Actor& victim, const std::string& part = {}) {
  // A non-empty article loses its first character before it fills the parameter.
  std::string the = text::definiteArticle(victim);
  if (!the.empty()) the.erase(0, 1);
  text::Params p{{"the", the}, {"name", text::trimmedName(victim)}};
  if (!part.empty()) p.set("part", part);
  return text::text("magic.conditions." + key, p);
}

// For steps that may speak other lines too; where the whole output is known, the tests compare the
// full list instead.
bool has(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(AfflictionsTest, PoisonTakesItsPowerOfAPartScaledDownForBigVictims) {
  struct Case {
    double maxHP, share;
  };
  // A victim of 400 takes half the share, 0.075 against 0.15. The one of 100 still takes the full
  // share, and the one of 60 shows that the share does not rise for smaller victims.
  for (const Case& c : {Case{400, 0.075}, Case{100, 0.15}, Case{60, 0.15}}) {
    // The tracker and the spoken lines outlast a round, so the poison and texts of the previous
    // victim have to go first.
    tracker().activeConditions().clear();
    spoken.clear();
    auto victim = make(MonsterType::Human, true);
    victim->setNewHpMaximum(c.maxHP);
    auto torso = part(*victim, "Torso");
    magic::ConditionPoison tmpl;
    tmpl.targetPart = torso;
    FixedDraws draws({0.9, 0.9});  // not resisted
    auto poison = std::dynamic_pointer_cast<magic::ConditionPoison>(tmpl.apply(victim));
    ASSERT_TRUE(poison);
    EXPECT_EQ(poison->effect->duration, 800);
    tracker().trackCondition(poison);
    tracker().update(false, 100);
    EXPECT_NEAR(torso->maxHP - torso->hp, torso->maxHP * c.share, 1e-9) << c.maxHP;
    // The victim loses the same amount as the part, measured by the part's maximum and not by its
    // own.
    EXPECT_NEAR(victim->maxHP - victim->hp, torso->maxHP * c.share, 1e-9) << c.maxHP;
    EXPECT_EQ(spoken, (std::vector<std::string>{line("poison.applied", *victim),
                                                line("poison.seeps", *victim, torso->name)}));
  }
  // A victim whose resistance is whole always resists, and says so.
  auto elemental = make(MonsterType::Human, false);
  // A resistance of 1 must win even against a draw of 0.99.
  elemental->resistances.addSpellResistance(SpellEffectType::Poison, 1);
  spoken.clear();
  FixedDraws draws({0.99});
  EXPECT_EQ(magic::ConditionPoison().apply(elemental), nullptr);
  EXPECT_EQ(spoken, std::vector<std::string>{line("poison.resists", *elemental)});
}

TEST_F(AfflictionsTest, ASecondPoisoningAddsTheStruckPartAndOnlyLengthensThePoison) {
  auto hero = make(MonsterType::Human, true);
  auto torso = part(*hero, "Torso");
  auto arm = part(*hero, "Left Arm");
  auto leg = part(*hero, "Left Leg");
  // Shared, not a local value, because applyToPart is also handed the template itself as its last
  // argument.
  auto tmpl = std::make_shared<magic::ConditionPoison>();
  tmpl->baseDuration = 500;
  FixedDraws draws({0.9, 0.9, 0.9, 0.9, 0.9, 0.9});
  auto poison = std::dynamic_pointer_cast<magic::ConditionPoison>(tmpl->applyToPart(hero, torso, tmpl));
  ASSERT_TRUE(poison);
  tracker().trackCondition(poison);
  tracker().update(false, 100);
  // One update of 100 has run off the 500. The two poisonings below are measured against these
  // remaining 400.
  EXPECT_EQ(poison->effect->duration, 400);

  // 300 is less than the 400 still to run, so the duration stays, yet the arm joins the poisoned
  // parts.
  tmpl->baseDuration = 300;
  EXPECT_EQ(tmpl->applyToPart(hero, arm, tmpl), nullptr);  // reinforced, not made anew
  EXPECT_EQ(poison->effect->duration, 400);
  EXPECT_EQ(poison->poisonedParts, (std::vector<magic::PartPtr>{torso, arm}));
  EXPECT_EQ(spoken.back(), line("poison.seeps", *hero, arm->displayName()));

  // 900 exceeds the remaining 400 and replaces it; added up it would be 1300. The severed leg is
  // not listed, though the blow still lengthens the poison.
  tmpl->baseDuration = 900;
  leg->severed = true;
  EXPECT_EQ(tmpl->applyToPart(hero, leg, tmpl), nullptr);
  EXPECT_EQ(poison->effect->duration, 900);
  EXPECT_EQ(poison->poisonedParts.size(), 2u);
  EXPECT_EQ(tracker().activeConditions().size(), 1u);
}

TEST_F(AfflictionsTest, APoisonThatEatsAPartSpreadsBesideItAndKillsThroughAFatalOne) {
  auto hero = make(MonsterType::Human, true);
  // At 100 the power is not scaled down, as the first test shows, so a basePower of 1 really takes
  // a whole part.
  hero->setNewHpMaximum(100);
  auto hand = part(*hero, "Left Hand");
  auto arm = part(*hero, "Left Arm");
  auto torso = part(*hero, "Torso");
  auto tmpl = std::make_shared<magic::ConditionPoison>();
  tmpl->basePower = 1;  // a whole part each period
  // The first two draws go to the application, as in the tests above; the 0.0 is left for the
  // spread.
  FixedDraws draws({0.9, 0.9, 0.0});
  auto poison = std::dynamic_pointer_cast<magic::ConditionPoison>(tmpl->applyToPart(hero, hand, tmpl));
  tracker().trackCondition(poison);

  tracker().update(false, 100);  // the hand falls; the arm beside it is next
  EXPECT_TRUE(has(spoken, line("poison.fallsOff", *hero, hand->name)));
  EXPECT_TRUE(has(spoken, line("poison.spreads", *hero, arm->displayName())));
  EXPECT_EQ(poison->poisonedParts, std::vector<magic::PartPtr>{arm});
  tracker().update(false, 100);  // nothing left there: the default target
  EXPECT_EQ(poison->poisonedParts, std::vector<magic::PartPtr>{torso});
  spoken.clear();
  // The torso is eaten in this period, and losing it is fatal. The lines were cleared just before,
  // so the exact words of the death can be compared.
  tracker().update(false, 100);
  EXPECT_TRUE(hero->dead);
  EXPECT_EQ(killed, std::vector<std::shared_ptr<actors::Actor>>{hero});
  ASSERT_EQ(deaths.size(), 1u);
  // The death is reported together with the condition that caused it.
  EXPECT_EQ(deaths[0].condition, poison);
  EXPECT_EQ(spoken, (std::vector<std::string>{line("poison.withers", *hero, torso->name),
                                              line("poison.dies", *hero)}));
  EXPECT_TRUE(tracker().activeConditions().empty());
}

TEST_F(AfflictionsTest, APoisonWaitsWhileItsVictimCannotBeHurtAndLetsGoOfPartsNoLongerItsOwn) {
  auto hero = make(MonsterType::Human, true);
  auto torso = part(*hero, "Torso");
  magic::ConditionPoison tmpl;
  tmpl.targetPart = torso;
  FixedDraws draws({0.9, 0.9});
  auto poison = std::dynamic_pointer_cast<magic::ConditionPoison>(tmpl.apply(hero));
  tracker().trackCondition(poison);
  // From here the fixture treats the hero as one who cannot be hurt.
  unharmed = hero;
  tracker().update(false, 100);
  EXPECT_EQ(torso->hp, torso->maxHP);
  // The target part enters the list only when a period takes effect, so a period that is held back
  // leaves it empty.
  EXPECT_TRUE(poison->poisonedParts.empty());
  unharmed = nullptr;
  tracker().update(false, 100);
  // The poison was only waiting: the next period after the protection ends starts on the target
  // part.
  ASSERT_EQ(poison->poisonedParts, std::vector<magic::PartPtr>{torso});

  // A new body (a change of shape): the listed part is gone, and so is the poison.
  hero->body = {part(*hero, "Head")};
  spoken.clear();
  tracker().update(false, 100);
  EXPECT_TRUE(tracker().activeConditions().empty());
  EXPECT_EQ(spoken.size(), 1u);  // its fade
}

TEST_F(AfflictionsTest, ZombieRotActsEveryThirdStepAndEachPartRotsByChance) {
  auto hero = make(MonsterType::Human, true);
  auto hand = part(*hero, "Left Hand");
  auto arm = part(*hero, "Left Arm");
  auto tmpl = std::make_shared<magic::ConditionZombieRot>();
  // Two draws go to the application. Then 0.05 makes the hand rot, 0.0 serves the spread to the
  // arm, and 0.5 spares the arm.
  FixedDraws draws({0.9, 0.9, 0.05, 0.0, 0.5});
  auto rot = std::dynamic_pointer_cast<magic::ConditionZombieRot>(tmpl->applyToPart(hero, hand, tmpl));
  ASSERT_TRUE(rot);
  tracker().trackCondition(rot);
  EXPECT_EQ(tmpl->applyToPart(hero, arm, tmpl), nullptr);  // one rot at a time
  EXPECT_EQ(tmpl->apply(hero), nullptr);

  tracker().update(false, 100);
  tracker().update(false, 100);
  EXPECT_EQ(hand->hp, hand->maxHP);
  tracker().update(false, 100);  // the third step: the hand rots off, the arm is next
  EXPECT_LE(hand->hp, 0);
  EXPECT_TRUE(hand->severed);
  EXPECT_TRUE(has(spoken, line("zombieRot.rotsOff", *hero, hand->name)));
  EXPECT_EQ(rot->rottenParts, std::vector<magic::PartPtr>{arm});
  // Another three steps are needed before the rot acts again.
  for (int step = 0; step < 3; ++step) tracker().update(false, 100);
  EXPECT_EQ(arm->hp, arm->maxHP);  // its draw was above the chance
  // Five draws account for the application, the two rolls and the spread, so neither the refused
  // second infections nor the idle steps may draw. An added draw anywhere would shift the meaning
  // of those after it.
  EXPECT_EQ(draws.used(), 5u);
}

TEST_F(AfflictionsTest, AHeroPetrifiedForFourStepsBecomesAMineralStatueAndLeavesNoCorpse) {
  std::vector<std::shared_ptr<items::Material>> materials;
  for (const auto& row : db::gameDatabase().MaterialMaster) materials.push_back(items::materialFromRow(row));
  magic::magicDeps().allMaterials.set([&] { return materials; });
  // There is no inventory at the player's location in this test.
  magic::magicDeps().getPlayerLocationInventory.set([] { return std::shared_ptr<items::Inventory>(); });
  std::vector<magic::StatueDetails> statues;
  // Records what the statue would be made from and returns no item, so the code under test has to
  // cope with a null statue.
  magic::magicDeps().makeStatue.set([&](const magic::StatueDetails& s) {
    statues.push_back(s);
    return std::shared_ptr<items::Item>();
  });

  auto hero = make(MonsterType::Human, true);
  hero->named = true;
  hero->firstName_ = "Ann";
  auto foe = make(MonsterType::Goblin, false);
  auto tmpl = std::make_shared<magic::ConditionPetrify>();
  tmpl->activeTurns = 4;
  FixedDraws draws({0.9, 0.9, 0.3, 0.5});
  auto stone = tmpl->applyToPart(hero, part(*hero, "Torso"), tmpl);
  ASSERT_TRUE(stone);
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("magic.conditions.petrify.applied", {{"name", "Ann"}})});
  tracker().trackCondition(stone);
  // The check at the top of each round sees the hero alive after three full steps; the death falls
  // in the fourth, matching activeTurns.
  for (int step = 1; step <= 4; ++step) {
    EXPECT_FALSE(hero->dead) << step;
    // Petrification counts steps or turns, so the exploration step is announced besides the time
    // that update lets pass.
    tracker().explorationStep();
    tracker().update(false, 100);
  }
  ASSERT_TRUE(hero->dead);
  // The phantom mark goes with leaving no corpse; the statue takes its place.
  EXPECT_TRUE(hero->isPhantom);
  EXPECT_EQ(killed, std::vector<std::shared_ptr<actors::Actor>>{hero});
  ASSERT_EQ(statues.size(), 1u);
  // The material has to come from the materials given above, limited to minerals that are no gems
  // and whose rarity is at most 0.3, the third of the fixed draws.
  const auto& m = *statues[0].material;
  EXPECT_EQ(m.makeUp, MakeUp::Mineral);
  EXPECT_FALSE(m.isGem);
  EXPECT_LE(m.rarity, 0.3);
  EXPECT_EQ(statues[0].mass, hero->mass());
  EXPECT_EQ(statues[0].pieceName, " " + text::text("magic.conditions.petrify.statueCarving", {{"name", "Ann"}}));
  ASSERT_EQ(deaths.size(), 1u);
  EXPECT_EQ(deaths[0].condition, stone);
  text::Params said{{"name", "Ann"}, {"material", m.name}};
  EXPECT_EQ(stone->uniqueDeathSentence, text::text("magic.conditions.petrify.deathSentence", said));
  EXPECT_EQ(spoken.back(), text::text("magic.conditions.petrify.turned", said));
  EXPECT_TRUE(tracker().activeConditions().empty());

  // A victim dead before its turns ran out leaves nothing.
  FixedDraws more({0.9, 0.9});
  // No part is named here, which applyToPart accepts for petrification.
  auto late = tmpl->applyToPart(foe, nullptr, tmpl);
  tracker().trackCondition(late);
  foe->dead = true;
  for (int turn = 0; turn < 4; ++turn) tracker().startTurn(foe);
  // Calls the action directly on a victim that is already dead: no second statue is made, and the
  // effect ends.
  late->actNow();
  EXPECT_EQ(statues.size(), 1u);
  EXPECT_FALSE(late->effect->active);
}

TEST_F(AfflictionsTest, RegenerationHealsOnlyUsablePartsAndTheVictimHoldsWhatTheyHold) {
  auto hero = make(MonsterType::Human, true);
  auto arm = part(*hero, "Left Arm");
  // A useless part must stay at 0 and must not count towards the hero's health.
  arm->useless = true;
  arm->hp = 0;
  for (const auto& p : hero->body)
    if (!p->useless) p->hp = p->maxHP / 2;
  auto head = part(*hero, "Head");
  // A twentieth of the maximum on top of 0.98 would give 1.03, so this part shows that healing
  // stops at the maximum.
  head->hp = head->maxHP * 0.98;
  auto regen = magic::ConditionRegeneration().apply(hero);
  tracker().trackCondition(regen);
  tracker().update(false, 100);
  EXPECT_EQ(arm->hp, 0);
  EXPECT_EQ(head->hp, head->maxHP);
  double sum = 0;
  for (const auto& p : hero->body) {
    if (p->useless) continue;
    if (p != head) {
      // One period adds 0.05 of the part's maximum to the half it had.
      EXPECT_NEAR(p->hp, p->maxHP * 0.55, 1e-9) << p->name;
    }
    sum += p->hp;
  }
  // The hero's own health is set to the sum over the usable parts, not raised by a separate
  // amount.
  EXPECT_DOUBLE_EQ(hero->hp, sum);
  // With the update above this makes ten of 100 each, the full duration.
  for (int i = 0; i < 9; ++i) tracker().update(false, 100);
  EXPECT_TRUE(tracker().activeConditions().empty());  // 1000 units
}

// A stand-in for the technique module's unstable form.
struct PlagueForm : magic::AbilityMold {};

TEST_F(AfflictionsTest, OnlyALivingHeroOfAFittingSpeciesCatchesLycanthropyOutsideAFence) {
  // The condition reaches the plague form only through these two hooks, one to make it and one to
  // recognise it, so both have to be set before anything here asks about lycanthropy.
  magic::plagueForms().make.set([] { return std::make_shared<PlagueForm>(); });
  magic::plagueForms().isPlague.set([](const magic::AbilityMold& a) { return dynamic_cast<const PlagueForm*>(&a); });
  struct Case {
    const char* what;
    MonsterType type;
    bool hero;
    // Null where the actor is tested just as it was made; the loop calls it only when it is set.
    std::function<void(actors::Actor&)> change;
    bool catches;
  };
  // Gives the hero a shape change that is not the plague form, to show that having such a form
  // already rules out the infection.
  auto ownForm = [](actors::Actor& a) {
    auto form = std::make_shared<magic::AbilityMold>();
    form->abilityID = AbilityId::ShapeChangePassive;
    a.race->abilities.push_back(form);
  };
  const Case cases[] = {
      {"a hero", MonsterType::Human, true, nullptr, true},
      {"a foe", MonsterType::Human, false, nullptr, false},
      {"an undead hero", MonsterType::Human, true, [](actors::Actor& a) { a.undead = UndeadType::Zombie; }, false},
      {"a dead hero", MonsterType::Human, true, [](actors::Actor& a) { a.dead = true; }, false},
      {"a wererat", MonsterType::Wererat, true, nullptr, false},
      {"a slime", MonsterType::Slime, true, nullptr, false},
      {"a hero with an unstable form", MonsterType::Human, true, ownForm, false},
  };
  for (const Case& c : cases) {
    auto a = make(c.type, c.hero);
    if (c.change) c.change(*a);
    EXPECT_EQ(magic::canCatchLycanthropy(*a), c.catches) << c.what;
  }
  // The same kind of hero that passed as the first case is refused once a fence exists, even a
  // default one.
  actors::setFenceProvider([] { return std::optional<actors::ContentFence>(actors::ContentFence{}); });
  EXPECT_FALSE(magic::canCatchLycanthropy(*make(MonsterType::Human, true)));
  // The provider outlasts this block; left in place, it would also stop the infection below.
  actors::setFenceProvider(nullptr);

  // A bite plants the plague form; the end takes it away again.
  auto hero = make(MonsterType::Human, true);
  FixedDraws draws({0.9, 0.9});
  auto fever = magic::ConditionLycanthropy().apply(hero);
  ASSERT_TRUE(fever);
  auto forms = [&] {
    return std::count_if(hero->race->abilities.begin(), hero->race->abilities.end(),
                         [](const auto& a) { return dynamic_cast<const PlagueForm*>(a.get()); });
  };
  // The form is planted by apply itself, before the condition is tracked.
  EXPECT_EQ(forms(), 1);
  tracker().trackCondition(fever);
  // A hero who already carries the fever cannot catch it again.
  EXPECT_FALSE(magic::canCatchLycanthropy(*hero));
  hero->race->abilities.clear();  // a lost form comes back at the period
  // Five updates of 100 reach the period at which the condition looks for its form. The count of 1
  // afterwards shows that it was put back once and not piled up.
  for (int step = 0; step < 5; ++step) tracker().update(false, 100);
  EXPECT_EQ(forms(), 1);
  fever->remove();
  EXPECT_EQ(forms(), 0);
}

}  // namespace
