// Animal Form and the unstable form: how long a form lasts, the gear put
// back, once per battle, the plague's wererat, and no form outliving a
// battle however it ends.
#include <gtest/gtest.h>

#include <functional>

#include "abilities/shape_change.h"
#include "abilities/technique_fixture.h"
#include "combat/battle_conditions.h"
#include "magic/ability_factory.h"
#include "magic/lycanthropy.h"
#include "game/save_classes.h"
#include "magic/magic_deps.h"
#include "saves/save_graph.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

// Each test puts a form on an actor, by Animal Form or by the unstable passive, and then checks
// the condition that keeps it in force. That condition sits in the tracker's shared list, so
// formOn() fetches it from there, and ending it is what gives the actor its old race back.
class ShapeChange : public TechniqueTest {
 protected:
  // Returns the first active shape change aimed at this very actor, compared by address, or null
  // when there is none. Entries with an empty effect or condition are passed over.
  std::shared_ptr<magic::ConditionMold> formOn(const actors::Actor& a) {
    for (const auto& [effect, c] : magic::SpellTracker::conditions())
      if (effect && effect->active && effect->holds(SpellEffectType::ShapeChange) && c && c->target.get() == &a)
        return c;
    return nullptr;
  }
  // Links hero and player both ways. Each call adds to the party, so a test that wants a fresh
  // party must clear player->hero itself.
  std::shared_ptr<actors::Actor> hero(MonsterType type) {
    auto h = make(type, true);
    h->controlledBy = player;
    player->hero.push_back(h);
    return h;
  }
  // The unstable form a species is born with, as the factory makes it.
  static std::shared_ptr<abilities::AbilityShapeChangePassive> bornForm(const std::shared_ptr<actors::Actor>& a) {
    // The factory is given the species as well as the id, because the species decides what the
    // form changes into.
    auto form = std::dynamic_pointer_cast<abilities::AbilityShapeChangePassive>(
        magic::createRacialAbility(AbilityId::ShapeChangePassive, a->race->monsterType()));
    form->host = a;
    a->race->abilities.push_back(form);
    return form;
  }
};

// The two draws sit at the ends of the range: 0.0 gives two turns and 0.99 gives three. The same
// shape change is then run to its end, to see race, name and gear return.
TEST_F(ShapeChange, AnimalFormMakesABearForTwoOrThreeTurnsAndPutsTheGearBack) {
  auto bearWeapon = make(MonsterType::Bear, false)->bodyWeapons.front()->baseDamage();
  for (double draw : {0.0, 0.99}) {
    // The list outlives one pass of the loop, so the earlier shaman's conditions are removed
    // before the next one is made.
    magic::SpellTracker::conditions().clear();
    auto shaman = hero(MonsterType::Human);
    giveSkill(shaman, SkillType::AnimalForm, 1);
    shaman->abilityPoints = 1;
    auto blade = sword();
    shaman->equip(blade);
    ASSERT_TRUE(blade->inUse);
    auto e = turn({shaman}, {make(MonsterType::Goblin, false)}, shaman);
    abilities::AbilityShapeChange form;  // held bare: the acting actor is its host
    // Kept from before the change, since the name can follow the form while both messages use the
    // old one.
    const std::string before = shaman->name();
    {
      SameDraws d(draw);
      form.act(aim(*e, shaman, nullptr));
    }
    ASSERT_FALSE(form.aborted);
    EXPECT_EQ(shaman->race->monsterType(), MonsterType::Bear);
    EXPECT_FALSE(blade->inUse);
    // The bear's weapon is 1.2 times as strong as that of an ordinary bear at skill level 1.
    EXPECT_NEAR(shaman->bodyWeapons.front()->baseDamage(), bearWeapon * 1.2, 1e-9);
    EXPECT_TRUE(said(text::text("magic.changedInto", {{"name", before}, {"race", shaman->race->name}})));
    auto c = formOn(*shaman);
    ASSERT_TRUE(c);
    const int32_t turns = draw == 0 ? 2 : 3;
    EXPECT_EQ(c->activeTurns, turns);
    EXPECT_TRUE(c->hasPrecondition);
    // Already changed: refused, nothing paid.
    abilities::AbilityShapeChange again;
    // The point is given back so that the refusal is due to the form already in force and not to
    // an empty purse.
    shaman->abilityPoints = 1;
    again.act(aim(*e, shaman, nullptr));
    EXPECT_TRUE(again.aborted);
    EXPECT_EQ(shaman->abilityPoints, 1);
    // Each start of the shaman's turn uses up one active turn, so the form ends on the last pass.
    for (int t = 0; t < turns; ++t) tracker().startTurn(shaman);
    EXPECT_EQ(shaman->race->monsterType(), MonsterType::Human);
    EXPECT_TRUE(blade->inUse);
    // The flag alone would not show where the blade went, so the body is searched for a part that
    // holds it again.
    EXPECT_TRUE(std::any_of(shaman->body.begin(), shaman->body.end(),
                            [&](const auto& p) { return p->equipped == blade; }));
    EXPECT_TRUE(said(text::text("magic.returnedToNormal", {{"name", before}})));
  }
}

// Follows one form through two battles. In the first it must wait for its own host and a low
// enough draw, and once it has fired it stays spent even after the host has changed back. A new
// encounter makes it ready again.
TEST_F(ShapeChange, TheUnstableFormFiresOnItsHostsActionOncePerBattle) {
  auto target = hero(MonsterType::Human);
  auto ratkin = make(MonsterType::Ratkin, false);
  auto form = bornForm(ratkin);
  EXPECT_EQ(form->changeTo, MonsterType::Wererat);
  auto e = turn({target}, {ratkin}, ratkin);
  // The second argument is the one who acts. The form needs no target, so the first may be null.
  const combat::EncounterEventArgs byHost(nullptr, ratkin), byOther(nullptr, target);
  const std::string before = ratkin->name();
  {
    SameDraws d(0.01);  // unwounded: only below 0.01
    form->onEncounterEvent(e.get(), byHost);
  }
  EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Ratkin);
  {
    SameDraws d(0.005);
    // The draw of 0.005 would be low enough, so only the wrong actor holds the change back here.
    // The next call differs in nothing but the actor.
    form->onEncounterEvent(e.get(), byOther);
    EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Ratkin);
    form->onEncounterEvent(e.get(), byHost);
  }
  EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Wererat);
  {
    // Saved in its changed shape, the form keeps its kind and its change.
    game::registerSaveClasses();
    auto copy = std::dynamic_pointer_cast<abilities::AbilityShapeChangePassive>(
        saves::deepCopy(std::shared_ptr<magic::AbilityMold>(form)));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->changeTo, MonsterType::Wererat);
    ASSERT_TRUE(copy->changer);
    EXPECT_EQ(copy->changer->target, MonsterType::Wererat);
  }
  auto c = formOn(*ratkin);
  ASSERT_TRUE(c);
  // The condition runs one turn longer than the tuned formTurns.
  EXPECT_EQ(c->activeTurns, abilities::unstableForm.formTurns + 1);
  EXPECT_EQ(c->appliedMessage, text::text("magic.changedInto", {{"name", before}, {"race", ratkin->race->name}}));
  // The battle list follows the new name.
  EXPECT_EQ(e->enemyCombatants[0]->battleName.rfind(ratkin->name(), 0), 0u);
  c->remove();
  EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Ratkin);
  {
    SameDraws d(0.005);
    // Same encounter and same draw as the change that worked, so the refusal shows the once per
    // battle rule.
    form->onEncounterEvent(e.get(), byHost);
  }
  EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Ratkin);

  // A new battle, the host badly hurt: it changes without a draw and says so.
  auto next = turn({target}, {ratkin}, ratkin);
  ratkin->threshold = 0;
  ratkin->hp = ratkin->maxHP * 0.2;
  {
    // At 0.99 the ordinary chance of 0.01 fails, so the change must come from the wound: the host
    // is at a fifth of its full hit points.
    SameDraws d(0.99);  // above the unwounded chance
    form->onEncounterEvent(next.get(), byHost);
  }
  EXPECT_EQ(ratkin->race->monsterType(), MonsterType::Wererat);
  EXPECT_TRUE(said(text::text("magic.abilities.unstableForm.wounded", {{"name", before}, {"race", ratkin->race->name}})));
}

TEST_F(ShapeChange, ABittenHeroCarriesThePlaguesWereratAndEarnsTheCardChangingBack) {
  // Must come before the infection, because the condition gets its form through this wiring.
  abilities::wirePlagueForms();
  std::vector<std::shared_ptr<actors::Actor>> carded;
  // Records each actor who earns the card, so both the hero and the number of cards can be
  // checked.
  magic::magicDeps().earnPlagueCard.set([&](const std::shared_ptr<actors::Actor>& a) { carded.push_back(a); });
  auto bitten = hero(MonsterType::Human);
  auto rat = make(MonsterType::Wererat, false);
  std::shared_ptr<magic::ConditionMold> fever;
  {
    FixedDraws d({0.9, 0.9});
    fever = magic::ConditionLycanthropy().apply(bitten);
  }
  ASSERT_TRUE(fever);
  tracker().trackCondition(fever);
  std::shared_ptr<abilities::AbilityShapeChangePassive> plague;
  // The infection puts the form among the race's abilities, where it is found by its type.
  for (const auto& a : bitten->race->abilities)
    if (auto f = std::dynamic_pointer_cast<abilities::AbilityShapeChangePassive>(a)) plague = f;
  ASSERT_TRUE(plague);
  EXPECT_TRUE(plague->plague);
  EXPECT_TRUE(plague->racial);
  EXPECT_EQ(plague->changeTo, MonsterType::Wererat);
  EXPECT_TRUE(magic::plagueForms().isPlague(*plague));

  auto e = turn({bitten}, {rat}, bitten);
  {
    SameDraws d(0.005);
    plague->onEncounterEvent(e.get(), combat::EncounterEventArgs(nullptr, bitten));
  }
  EXPECT_EQ(bitten->race->monsterType(), MonsterType::Wererat);
  formOn(*bitten)->remove();
  EXPECT_EQ(bitten->race->monsterType(), MonsterType::Human);
  // The list must hold the hero exactly once, after the change back to Human.
  EXPECT_EQ(carded, std::vector<std::shared_ptr<actors::Actor>>{bitten});

  // Cured, the plague form does nothing any more.
  fever->remove();
  // A new battle is needed here, or the once per battle rule alone would explain why nothing
  // happens. The draw of 0.005 is the one that worked before the cure.
  auto later = turn({bitten}, {rat}, bitten);
  SameDraws d(0.005);
  plague->onEncounterEvent(later.get(), combat::EncounterEventArgs(nullptr, bitten));
  EXPECT_EQ(bitten->race->monsterType(), MonsterType::Human);
}

// Runs the same two changes before each way a battle can end and expects both heroes back in their
// own shape, with no turns played in between.
TEST_F(ShapeChange, EveryEndOfABattleLeavesNoFormInForce) {
  struct Case {
    const char* how;
    std::function<void(combat::Encounter&, combat::ActorList&)> end;
  } cases[] = {
      {"victory", [this](combat::Encounter& e, combat::ActorList& foes) {
         // The foes have to be dead before the check, which otherwise has no victory to find.
         for (auto& f : foes) f->dead = true;
         e.checkBattleCompletion(player);
       }},
      {"flight", [this](combat::Encounter& e, combat::ActorList&) { e.endUnwon(player); }},
      {"defeat", [this](combat::Encounter& e, combat::ActorList&) { e.playerDefeatCleanUp(player); }},
  };
  for (const auto& c : cases) {
    player->hero.clear();
    auto shaman = hero(MonsterType::Human);
    auto ratkinHero = hero(MonsterType::Ratkin);
    shaman->abilityPoints = 1;
    combat::ActorList foes = {make(MonsterType::Goblin, false)};
    auto e = turn({shaman, ratkinHero}, foes, shaman);
    auto form = bornForm(ratkinHero);
    {
      SameDraws d(0.005);
      abilities::AbilityShapeChange bear;
      bear.act(aim(*e, shaman, nullptr));
      form->onEncounterEvent(e.get(), combat::EncounterEventArgs(nullptr, ratkinHero));
    }
    // Makes sure both forms are really in force first, as the checks after the end would also pass
    // if nobody had changed.
    ASSERT_EQ(shaman->race->monsterType(), MonsterType::Bear) << c.how;
    ASSERT_EQ(ratkinHero->race->monsterType(), MonsterType::Wererat) << c.how;
    c.end(*e, foes);
    for (const auto& h : {shaman, ratkinHero}) {
      // Race and condition are checked apart: a race put back while its effect still ran would
      // leave a form behind.
      EXPECT_FALSE(combat::effectOn(SpellEffectType::ShapeChange, *h)) << c.how;
      EXPECT_FALSE(combat::effectOn(SpellEffectType::Polymorphed, *h)) << c.how;
    }
    EXPECT_EQ(shaman->race->monsterType(), MonsterType::Human) << c.how;
    EXPECT_EQ(ratkinHero->race->monsterType(), MonsterType::Ratkin) << c.how;
  }
}

}  // namespace
