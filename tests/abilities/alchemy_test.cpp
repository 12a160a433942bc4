// The alchemist: Distill counting steps per alchemist, Analyze Mixture,
// the inverted potions and Volatile Flask over a side, and the two-stage
// choice that pays only for a potion still carried.
#include <gtest/gtest.h>

#include "abilities/alchemy.h"
#include "abilities/potion_techniques.h"
#include "abilities/shape_change.h"
#include "abilities/technique_fixture.h"
#include "combat/battle_conditions.h"
#include "items/consumable_deps.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "game/save_classes.h"
#include "menus/menu.h"
#include "saves/save_graph.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

// Gives each test a player whose only hero is one alchemist. Sure magic attacks are recorded in
// burns and deal no damage, and sounds and delays do nothing, so a test can check who would have
// been hit. The hooks live outside the fixture, which is why SetUp sets them for every test.
class Alchemy : public TechniqueTest {
 protected:
  void SetUp() override {
    TechniqueTest::SetUp();
    auto& d = items::consumableDeps();
    d.playCue.set([](const std::string&) {});
    d.addBusyDelay.set([](double) {});
    d.sureMagicAttack.set([this](const std::shared_ptr<actors::Actor>&, const std::shared_ptr<actors::Actor>& target,
                                 const std::shared_ptr<actors::Part>&, double damage,
                                 const std::shared_ptr<magic::AbilityMold>&, combat::Encounter*) {
      burns.push_back({target, damage});
    });
    items::itemDeps().newMagicHarm.set([](const std::shared_ptr<actors::Actor>&) {
      return std::shared_ptr<magic::AbilityMold>();
    });
    actors::Player::players() = {player};
    // An inverted lycanthropy cure plants the plague form.
    abilities::wirePlagueForms();
    // With the list emptied first, party-wide counts and targets come only from the alchemist and
    // the heroes a test adds.
    player->hero.clear();
    alchemist = member();
  }
  // Links hero and player both ways: the hero names its controller and the player's list holds the
  // hero. The hero gets no Alchemy skill here, so a test that needs one gives it.
  std::shared_ptr<actors::Actor> member() {
    auto h = make(MonsterType::Human, true);
    h->controlledBy = player;
    player->hero.push_back(h);
    return h;
  }
  // Returns the list as it stands at the call, so a test calls this again after each step that may
  // change what is carried.
  items::ItemList carried() const { return items::playerInventory(*player).items; }
  // The homeMade flag matters to Distill, which stops brewing when enough alchemist-made units are
  // carried.
  static items::ItemPtr potion(StackType kind, int32_t count = 1, bool homeMade = false) {
    auto p = items::potionOfStackType(kind);
    p->inStack = count;
    p->alchemistMade = homeMade;
    return p;
  }
  void carry(const items::ItemPtr& item) { alchemist->inv->add(item); }
  template <typename T>
  std::shared_ptr<T> technique() {
    // The technique is built on its own and not taken from the hero's list, so its host is set by
    // hand before use.
    auto t = std::make_shared<T>();
    t->host = alchemist;
    return t;
  }

  struct Burn {
    std::shared_ptr<actors::Actor> target;
    double damage;
  };
  std::vector<Burn> burns;
  std::shared_ptr<actors::Actor> alchemist;
};

TEST_F(Alchemy, DistillBrewsOnTheFortiethStepWhileFewHomeMadePotionsAreCarried) {
  abilities::AbilityDistill distill;
  distill.host = alchemist;
  giveSkill(alchemist, SkillType::Alchemy, 3);
  SameDraws d(0.3);  // below 0.5: a healing potion
  // Counting from 1 and stopping short of DISTILL_STEPS takes 39 steps, one too few to brew. The
  // next call is the fortieth: it makes the potion and sets the count back to 0.
  for (int step = 1; step < abilities::DISTILL_STEPS; ++step) distill.act({});
  EXPECT_EQ(distill.stepsTowardPotion, 39);
  EXPECT_TRUE(carried().empty());
  distill.act({});
  EXPECT_EQ(distill.stepsTowardPotion, 0);
  auto made = carried();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->stackType, StackType::HealingPotion);
  EXPECT_TRUE(made[0]->alchemistMade);
  EXPECT_EQ(made[0]->level, 3);
  EXPECT_TRUE(made[0]->identified());
  EXPECT_EQ(made[0]->singularName(), "Rank 3 Distilled Healing Potion");
  EXPECT_TRUE(player->hasIdentifiedGroup(StackType::HealingPotion));
  EXPECT_TRUE(said(text::text("magic.abilities.distill.distills",
                              {{"name", alchemist->name()}, {"potion", made[0]->singularName()}})));

  // Five home-made units carried: the count goes back to 0 and stays there.
  carry(potion(StackType::AcidFlask, 4, true));
  // The 4 acid flasks and the brewed potion make 5 units in 2 stacks, so units are what the limit
  // counts. Starting from 12 shows that the step clears the count and does not just leave it
  // standing.
  distill.stepsTowardPotion = 12;
  distill.act({});
  EXPECT_EQ(distill.stepsTowardPotion, 0);
  EXPECT_EQ(carried().size(), 2u);
}

TEST_F(Alchemy, TwoAlchemistsCountApartAndABadSavedCountStartsFromZero) {
  auto second = member();
  abilities::AbilityDistill a, b;
  a.host = alchemist;
  b.host = second;
  // With a head start of 20, the second alchemist reaches 40 within the 20 steps below and brews
  // the only flask, while the first has got to 20. A count shared between them could not end at 20
  // and 0.
  b.stepsTowardPotion = 20;
  SameDraws d(0.7);  // an acid flask
  for (int step = 0; step < 20; ++step) {
    a.act({});
    b.act({});
  }
  EXPECT_EQ(a.stepsTowardPotion, 20);
  EXPECT_EQ(b.stepsTowardPotion, 0);
  auto made = carried();
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->stackType, StackType::AcidFlask);
  // Neither hero was given the Alchemy skill, and the flask still comes out at rank 1.
  EXPECT_EQ(made[0]->singularName(), "Rank 1 Distilled Acid Flask");
  // A negative or fractional count is taken as 0 before the step is added, so -3 and 2.5 both end
  // at 1.
  for (double bad : {-3.0, 2.5}) {
    a.stepsTowardPotion = bad;
    a.act({});
    EXPECT_EQ(a.stepsTowardPotion, 1) << bad;
  }
  // A dead alchemist counts nothing.
  alchemist->dead = true;
  a.act({});
  EXPECT_EQ(a.stepsTowardPotion, 1);
}

TEST_F(Alchemy, TheStepCountIsSavedWithTheAlchemistsOwnDistill) {
  auto still = std::make_shared<abilities::AbilityDistill>();
  still->stepsTowardPotion = 17;
  game::registerSaveClasses();
  // The copy goes through a pointer to the base class, so the cast back checks that the concrete
  // class survives along with the count.
  auto back = std::dynamic_pointer_cast<abilities::AbilityDistill>(
      saves::deepCopy(std::shared_ptr<magic::AbilityMold>(still)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->stepsTowardPotion, 17);
  EXPECT_EQ(back->activation, AbilityActivation::OnMove);
}

TEST_F(Alchemy, AnalyzeMixtureIdentifiesEveryCarriedPotionAndItsKind) {
  auto cure = potion(StackType::CurePoisonPotion);
  auto magicPotion = potion(StackType::MagicPotion, 2);
  carry(cure);
  // This potion goes to a second hero, so the technique has to look through the whole party's
  // packs and not just its host's.
  member()->inv->add(magicPotion);
  ASSERT_FALSE(cure->identified());
  abilities::AbilityAnalyzeMixture analyze;
  analyze.host = alchemist;
  analyze.act({});
  EXPECT_TRUE(cure->identified());
  EXPECT_TRUE(magicPotion->identified());
  EXPECT_TRUE(player->hasIdentifiedGroup(StackType::CurePoisonPotion));
  EXPECT_TRUE(player->hasIdentifiedGroup(StackType::MagicPotion));
}

// One encounter serves all the kinds in turn, so burns and conditions add up from step to step and
// the checks depend on this order.
TEST_F(Alchemy, AnInvertedPotionDoesTheOppositeOfItsKind) {
  giveSkill(alchemist, SkillType::Alchemy, 5);  // potency 1.5
  auto ally = member();
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({alchemist, ally}, {foe}, alchemist);
  SameDraws d(0.99);  // never resisted

  abilities::invertPotion(potion(StackType::HealingPotion), alchemist, foe, e.get(), 1);
  ASSERT_EQ(burns.size(), 1u);  // burnt like an acid flask
  EXPECT_EQ(burns[0].target, foe);
  // Each part drops to a quarter of its maximum, though not below 1, which leaves healing room to
  // show.
  for (const auto& p : ally->body) p->hp = std::max(1.0, p->maxHP / 4);
  // The body's total is set to 0 while before adds up the parts. The check passes only if the
  // potion writes a new total above that sum; a total left at 0 would fail.
  double before = ally->hp = 0;
  for (const auto& p : ally->body) before += p->hp;
  abilities::invertPotion(potion(StackType::AcidFlask), alchemist, ally, e.get(), 1);
  EXPECT_GT(ally->hp, before);  // healed
  EXPECT_EQ(burns.size(), 1u);

  // The drain is 0.2 x 100 x 1.5 = 30 points, from the maximum of 100 and the potency of 1.5,
  // which leaves 70.
  foe->maxMP = foe->mp = 100;
  abilities::invertPotion(potion(StackType::MagicPotion), alchemist, foe, e.get(), 1);
  EXPECT_DOUBLE_EQ(foe->mp, 70);
  EXPECT_TRUE(said(text::text("magic.abilities.invertMixture.magicDrains", {{"name", foe->name()}})));

  abilities::invertPotion(potion(StackType::CurePoisonPotion), alchemist, foe, e.get(), 1);
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Poison, *foe));
  abilities::invertPotion(potion(StackType::ZombieRotPotion), alchemist, foe, e.get(), 1);
  EXPECT_TRUE(combat::effectOn(SpellEffectType::ZombieRot, *foe));

  // Petrified after max(2, 5 - the whole part of k) turns.
  struct Stone {
    int32_t alchemy, turns;
  } stones[] = {{5, 4}, {30, 2}, {200, 2}, {0, 4}};
  // At level 5 the potency is 1.5, whose whole part is 1, so the victim is stone for 5 - 1 = 4
  // turns. The rows for 30 and 200 end at 2, the least the formula allows.
  for (const auto& s : stones) {
    // A new victim each round keeps the search by target below from finding the condition of an
    // earlier round.
    auto victim = make(MonsterType::Goblin, false);
    alchemist->race->skills.at(SkillType::Alchemy)->level = s.alchemy;
    abilities::invertPotion(potion(StackType::CurePetrifyPotion), alchemist, victim, e.get(), 1);
    std::shared_ptr<magic::ConditionMold> stone;
    for (const auto& [effect, c] : magic::SpellTracker::conditions())
      if (effect && effect->holds(SpellEffectType::Petrify) && c->target == victim) stone = c;
    ASSERT_TRUE(stone) << s.alchemy;
    EXPECT_EQ(stone->activeTurns, s.turns) << s.alchemy;
  }

  // Lycanthropy takes only an eligible hero; a foe hears nothing happen.
  abilities::invertPotion(potion(StackType::CureLycanthropyPotion), alchemist, foe, e.get(), 1);
  EXPECT_TRUE(said(text::text("items.potions.cure.nothingHappens")));
  EXPECT_FALSE(combat::effectOn(SpellEffectType::Lycanthropy, *foe));
  abilities::invertPotion(potion(StackType::CureLycanthropyPotion), alchemist, ally, e.get(), 1);
  EXPECT_TRUE(combat::effectOn(SpellEffectType::Lycanthropy, *ally));

  // Any other kind does nothing.
  spoken.clear();
  // Conditions from the steps above are still in place, so the check compares with their number
  // and not with zero.
  size_t conditions = magic::SpellTracker::conditions().size();
  auto arrow = std::make_shared<items::Item>();
  arrow->stackType = StackType::Arrow;
  abilities::invertPotion(arrow, alchemist, foe, e.get(), 1);
  EXPECT_TRUE(spoken.empty());
  EXPECT_EQ(magic::SpellTracker::conditions().size(), conditions);
}

TEST_F(Alchemy, VolatileFlaskThrowsOnePotionAtEachLivingMemberOfASideAtSixTenths) {
  auto ally = member(), fallen = member();
  fallen->dead = true;
  auto e = turn({alchemist, ally, fallen}, {make(MonsterType::Goblin, false)}, alchemist);
  alchemist->abilityPoints = 3;
  auto flasks = potion(StackType::MagicPotion, 2);
  carry(flasks);
  // Starting from 0 with a maximum of 100 makes each hero's magic points afterwards equal to the
  // amount the flask gave.
  for (const auto& h : {alchemist, ally}) h->maxMP = 100, h->mp = 0;
  auto flask = technique<abilities::AbilityVolatileFlask>();
  auto stage1 = flask->getMenuAtStage(1, e.get());
  ASSERT_EQ(stage1->items.size(), 1u);
  // The stages go in order: the first choice is stored here, the second menu is built from it, and
  // finalize then pays and throws.
  flask->updateStage(1, stage1->items[0]);
  auto stage2 = flask->getMenuAtStage(2, e.get());
  ASSERT_EQ(stage2->items.size(), 2u);
  EXPECT_EQ(stage2->items[0].name, text::text("magic.abilities.volatileFlask.allies"));
  flask->finalize(stage2->items[0]);
  // Each hero gets the full amount and not a share of it. One flask of the two is used up for the
  // whole side, and the ability points go from 3 to 1.
  const double each = 0.2 * 100 * items::potionPotency(*flasks, alchemist.get()) * abilities::VOLATILE_FLASK_POTENCY;
  EXPECT_DOUBLE_EQ(alchemist->mp, each);
  EXPECT_DOUBLE_EQ(ally->mp, each);
  EXPECT_EQ(flasks->inStack, 1);
  EXPECT_EQ(alchemist->abilityPoints, 1);
}

TEST_F(Alchemy, ThePotionTechniquesNeedACarriedPotionAndPayNothingForOneGoneSinceItWasChosen) {
  auto foe = make(MonsterType::Goblin, false);
  auto e = turn({alchemist}, {foe}, alchemist);
  alchemist->abilityPoints = 5;
  auto invert = technique<abilities::AbilityInvertMixture>();
  EXPECT_TRUE(invert->shouldNotBeUsed(e.get()));
  EXPECT_FALSE(invert->shouldShowUpInMenu(tracker()));
  auto heal = potion(StackType::HealingPotion);
  carry(heal);
  EXPECT_TRUE(invert->shouldShowUpInMenu(tracker()));
  EXPECT_FALSE(invert->spendAndConsume());  // nothing chosen
  auto stage1 = invert->getMenuAtStage(1, e.get());
  invert->updateStage(1, stage1->items[0]);
  auto targets = invert->getMenuAtStage(2, e.get());
  ASSERT_EQ(targets->items.size(), 1u);  // a healing potion turned acid: at the foes
  EXPECT_EQ(targets->items[0].element.get<actors::Actor>(), foe);
  // Drunk by someone else between the stages.
  items::consumeOnePotion(*player, heal);
  // The technique still holds the potion picked at stage 1, but it is no longer carried. Finalize
  // has to look again before paying, so the points stay at 5 and nobody is burnt.
  invert->finalize(targets->items[0]);
  EXPECT_EQ(alchemist->abilityPoints, 5);
  EXPECT_TRUE(burns.empty());

  // An acid flask turns healing: offered for the own side.
  auto acid = potion(StackType::AcidFlask);
  carry(acid);
  // Choosing again replaces the lost potion as the stored choice, so the same technique object can
  // go through its stages once more.
  invert->updateStage(1, invert->getMenuAtStage(1, e.get())->items[0]);
  auto own = invert->getMenuAtStage(2, e.get());
  ASSERT_EQ(own->items.size(), 1u);
  EXPECT_EQ(own->items[0].element.get<actors::Actor>(), alchemist);
  invert->finalize(own->items[0]);
  // Only this second use is paid for, which takes the points from 5 to 4 and uses up the last
  // potion carried.
  EXPECT_EQ(alchemist->abilityPoints, 4);
  EXPECT_TRUE(carried().empty());
}

}  // namespace
