// The monster AI: the one roll against the thresholds, the ability
// families in their order, standing up, taking gear from the party's cell,
// and targets weighted by battle row.
#include <gtest/gtest.h>

#include <stdexcept>

#include "actors/job.h"
#include "actors/part.h"
#include "actors/race.h"
#include "combat/ai.h"
#include "combat/combat_fixture.h"
#include "combat/monster_ai.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/item.h"
#include "magic/ability_mold.h"
#include "magic/magic_mold.h"
#include "support/fixed_draws.h"

namespace {

using combat::Action;

// Makes an active ability with no point cost, so that its family and the draws decide whether it
// is used. The spell flag gives a MagicMold held through the base pointer, which is what separates
// casting from a technique in the tests below.
std::shared_ptr<magic::AbilityMold> ability(EffectFamily family, bool compound = false, bool spell = false) {
  std::shared_ptr<magic::AbilityMold> a =
      spell ? std::make_shared<magic::MagicMold>() : std::make_shared<magic::AbilityMold>();
  a->type = AbilityType::Active;
  a->abilityClass = spell ? AbilityClass::Magic : AbilityClass::Technique;
  a->family = family;
  a->isCompoundAbility = compound;
  a->abilityPointCost = 0;
  return a;
}

// Holds one foe whose turn is chosen and one hero to face it. The foe starts with no abilities, so
// whatever a test hands to give() is the whole of its choice.
class MonsterAITest : public CombatTest {
 protected:
  // Some tests call this again in mid-test to get a fresh foe, hero and player, so everything here
  // must bear being repeated. It doesn't touch the floor, which stays as the test left it.
  void SetUp() override {
    CombatTest::SetUp();
    foe = make(MonsterType::Goblin, false);
    // Abilities from the race would join those given through the job and could change the family
    // chosen, so they go first.
    foe->race->abilities.clear();
    auto job = std::make_shared<actors::Job>();
    foe->job = {job};
    hero = make(MonsterType::Human, true);
    items::itemDeps().activeMenu.set([] { return std::shared_ptr<menus::Menu>(); });
  }
  void give(const std::vector<std::shared_ptr<magic::AbilityMold>>& list) {
    for (const auto& a : list) {
      // The host must be the foe itself, as the ability is used on its behalf; the job set up
      // above is where it is stored, so give() needs that job to exist.
      a->host = foe;
      foe->job.front()->abilities.push_back(a);
    }
  }
  // Runs one choice against the scripted draws. The number of draws used is saved before the
  // script goes out of scope, so a test can check how many rolls a decision took as well as its
  // outcome.
  Action choose(const combat::ActorList& allies, std::vector<double> draws, bool forceAttack = false) {
    FixedDraws d(std::move(draws));
    Action a = combat::chooseAction({hero}, allies, player, foe, floor, forceAttack, &tracker(), nullptr);
    used = d.used();
    return a;
  }
  // With no part able to wield, the foe has no way to attack, which forces the defend or ability
  // branch.
  void cannotAttack() {
    for (const auto& p : foe->body) p->canWield = false;
  }
  // Despite the name it can put any effect on the actor: the gear test uses it for berserk as
  // well.
  void hide(const std::shared_ptr<actors::Actor>& who, SpellEffectType type = SpellEffectType::Hidden) {
    track(std::make_shared<magic::ConditionMold>(), who, effectOf(type, 1, 10, {who}));
  }

  std::shared_ptr<actors::Actor> foe, hero;
  std::shared_ptr<dungeon::Dungeon> floor;
  size_t used = 0;
};

}  // namespace

TEST_F(MonsterAITest, TheRollPicksTheFamilyInItsOrderAndFallsThroughToTheAttack) {
  struct Case {
    const char* what;
    std::vector<EffectFamily> families;
    bool armless;
    bool allyAlive, allyUndead;
    // The first draw is the roll against the thresholds and later ones are taken only as the path
    // needs them. For debuff and buff, 0.3 leads to a second draw of 0.9, which passes over
    // damage; a third of 0.7 then picks debuff and 0.2 picks buff. The trailing zeros serve the
    // picks that follow.
    std::vector<double> draws;
    BattleActionType type;
    BattleActionSubType sub;
  } cases[] = {
      {"armless, nothing usable: defends", {}, true, false, false, {0.99}, BattleActionType::Defend,
       BattleActionSubType::None},
      {"armless with a damage ability: its roll counts as 0", {EffectFamily::Damage}, true, false, false,
       {0.99, 0.3, 0}, BattleActionType::Tech, BattleActionSubType::Damage},
      {"0.8 with raise dead: raises", {EffectFamily::RaiseDead}, false, false, false, {0.8}, BattleActionType::Tech,
       BattleActionSubType::Raise},
      {"0.8 without: attacks", {EffectFamily::Damage}, false, false, false, {0.8, 0.9}, BattleActionType::Attack,
       BattleActionSubType::None},
      {"0.6 heals a living ally", {EffectFamily::Healing}, false, true, false, {0.6}, BattleActionType::Tech,
       BattleActionSubType::Heal},
      {"no heal for an undead ally", {EffectFamily::Healing}, false, true, true, {0.6, 0.9},
       BattleActionType::Attack, BattleActionSubType::None},
      {"no heal for a dead ally", {EffectFamily::Healing}, false, false, false, {0.6, 0.9},
       BattleActionType::Attack, BattleActionSubType::None},
      {"heal only, low roll, no one to heal: falls through", {EffectFamily::Healing}, false, false, false,
       {0.3, 0.9, 0.9, 0.9}, BattleActionType::Attack, BattleActionSubType::None},
      {"damage only, second draw high: still damage", {EffectFamily::Damage}, false, false, false, {0.3, 0.9, 0},
       BattleActionType::Tech, BattleActionSubType::Damage},
      {"debuff only", {EffectFamily::Debuff}, false, false, false, {0.3, 0.9, 0.1, 0}, BattleActionType::Tech,
       BattleActionSubType::Debuff},
      {"debuff and buff, third draw high: debuff", {EffectFamily::Debuff, EffectFamily::Buff}, false, true, false,
       {0.3, 0.9, 0.7, 0}, BattleActionType::Tech, BattleActionSubType::Debuff},
      {"debuff and buff, third draw low: buff", {EffectFamily::Debuff, EffectFamily::Buff}, false, true, false,
       {0.3, 0.9, 0.2, 0, 0}, BattleActionType::Tech, BattleActionSubType::Buff},
      {"buff above 0.4: attacks", {EffectFamily::Buff}, false, true, false, {0.5, 0.9}, BattleActionType::Attack,
       BattleActionSubType::None},
  };
  for (const auto& c : cases) {
    // Each row needs a foe without the abilities given in the row before, so the fixture is
    // rebuilt by hand; the matching TearDown is at the end of the loop.
    SetUp();
    std::vector<std::shared_ptr<magic::AbilityMold>> list;
    for (auto f : c.families) list.push_back(ability(f));
    give(list);
    if (c.armless) cannotAttack();
    auto ally = make(MonsterType::Goblin, false);
    // The ally is the only one passed in, without the foe itself. A row with allyAlive false
    // therefore leaves no one to heal, but does offer a body to raise.
    ally->dead = !c.allyAlive;
    if (c.allyUndead) ally->undead = UndeadType::Zombie;
    Action a = choose({ally}, c.draws);
    EXPECT_EQ(a.type, c.type) << c.what;
    EXPECT_EQ(a.subType, c.sub) << c.what;
    // The exact count pins the path, not only its result: a roll added or dropped in the chooser
    // fails here even when the action comes out the same.
    EXPECT_EQ(used, c.draws.size()) << c.what;
    if (a.type == BattleActionType::Tech) {
      ASSERT_TRUE(a.techToUse) << c.what;
      // A technique runs on its own copy.
      EXPECT_NE(a.techToUse, list.front()) << c.what;
    }
    if (a.subType == BattleActionSubType::Heal) {
      EXPECT_EQ(a.target, ally) << c.what;
      EXPECT_TRUE(a.targetPart) << c.what;
    }
    if (a.subType == BattleActionSubType::Buff) {
      EXPECT_TRUE(a.target) << c.what;
    }
    TearDown();
  }
}

TEST_F(MonsterAITest, HealsTheMostHurtAndCastsASpellAsItIs) {
  auto heal = ability(EffectFamily::Healing, false, true);
  give({heal});
  auto light = make(MonsterType::Goblin, false), bad = make(MonsterType::Goblin, false);
  // At 60 percent this goblin is the only one of the three lowered from its starting health, and
  // it stands last in the list, so taking the first ally would fail.
  bad->hp = bad->maxHP * 0.6;
  Action a = choose({foe, light, bad}, {0.1});
  EXPECT_EQ(a.type, BattleActionType::Cast);
  // A spell is handed over as the same object, unlike a technique, so pointer equality is what is
  // meant.
  EXPECT_EQ(a.spellToCast, heal);
  EXPECT_EQ(a.target, bad);
}

TEST_F(MonsterAITest, ACompoundAbilityComesFirstAndOneOfNoFamilyIsAnError) {
  auto combo = ability(EffectFamily::Buff, true);
  give({ability(EffectFamily::RaiseDead), combo});
  // The other ability raises the dead, yet the compound one is chosen; its own family, buff, still
  // sets the subtype.
  Action a = choose({foe}, {0.0, 0.0});
  EXPECT_EQ(a.type, BattleActionType::Tech);
  EXPECT_EQ(a.subType, BattleActionSubType::Buff);

  // Replaces the foe, so the abilities given above don't take part in the second half.
  SetUp();
  give({ability(EffectFamily::AreaEffect, true)});
  // Called without choose(), so the error is caught right here and the draws stay in scope around
  // it.
  FixedDraws d({0.5, 0});
  try {
    combat::chooseAction({hero}, {foe}, player, foe, nullptr, false, &tracker(), nullptr);
    FAIL() << "a compound ability of no family was used";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Ability family not set.");
  }
}

TEST_F(MonsterAITest, ASpellWithManyTargetsCannotBePointedAtOne) {
  auto spell = std::make_shared<magic::MagicMold>();
  spell->effect = effectOf(SpellEffectType::Size, 1, 1, {foe});
  spell->preferredTarget = hero;
  combat::checkSpellTargets(*spell);
  // The single target was the foe; it is replaced by the preferred one, not joined by it, so the
  // size stays 1.
  ASSERT_EQ(spell->effect->targets.size(), 1u);
  EXPECT_EQ(spell->effect->targets.front(), hero);

  // Two targets leave no way to tell which one the preferred target should replace, so the check
  // refuses with an exception.
  spell->effect->targets = {foe, make(MonsterType::Goblin, false)};
  try {
    combat::checkSpellTargets(*spell);
    FAIL() << "two targets were replaced";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NotImplementedException");
  }
}

TEST_F(MonsterAITest, AHurtSittingFoeStandsUnlessHiddenAndAForcedOneAttacks) {
  foe->bodyPosition = BodyPosition::Sitting;
  EXPECT_EQ(choose({foe}, {0.95}).type, BattleActionType::Stand);
  foe->hp = foe->maxHP * 0.2;  // hurt too badly to bother
  // Two things differ from the case before: low health and the forced attack. It takes a single
  // draw, where the unforced attack below takes two.
  EXPECT_EQ(choose({foe}, {0.95}, true).type, BattleActionType::Attack);
  // Health is restored so that only the hidden effect can account for the foe staying down.
  foe->hp = foe->maxHP;
  hide(foe);
  EXPECT_EQ(choose({foe}, {0.95, 0.9}).type, BattleActionType::Attack);
}

TEST_F(MonsterAITest, GearOnThePartysCellIsTakenOnlyByThoseAbleAndFree) {
  // Has to run after SetUp, which makes a new player: the position set here would otherwise be
  // lost with the old one.
  auto makeFloor = [&] {
    floor = std::make_shared<dungeon::Dungeon>();
    floor->allocate(4, 4);
    player->position = {1, 1};
  };
  // Puts the weapon straight into the cell's list and returns it, so the test can later look for
  // this very item on the ground and on the foe.
  auto sword = [&] {
    auto w = maker->weapon({WeaponType::ShortSword, 1, MonsterType::Human});
    floor->ground(player->position)->items.push_back(w);
    return w;
  };
  struct Case {
    const char* what;
    MonsterType type;
    JobType job;
    SpellEffectType effect;
    double draw;
    bool takes;
  } cases[] = {
      {"a goblin takes it", MonsterType::Goblin, JobType::None, SpellEffectType::None, 0.1, true},
      {"the chance fails", MonsterType::Goblin, JobType::None, SpellEffectType::None, 0.5, false},
      {"a monk never takes a weapon", MonsterType::Goblin, JobType::Monk, SpellEffectType::None, 0.1, false},
      {"hidden", MonsterType::Goblin, JobType::None, SpellEffectType::Hidden, 0.1, false},
      {"berserk", MonsterType::Goblin, JobType::None, SpellEffectType::Berzerk, 0.1, false},
      {"a template that uses nothing", MonsterType::WaterElemental, JobType::None, SpellEffectType::None, 0.1, false},
  };
  for (const auto& c : cases) {
    SetUp();
    // Takes the place of the foe that SetUp made, so its race abilities and job have to be
    // prepared again.
    foe = make(c.type, false);
    foe->race->abilities.clear();
    auto job = std::make_shared<actors::Job>();
    job->type = c.job;
    foe->job = {job};
    makeFloor();
    auto w = sword();
    if (c.effect != SpellEffectType::None) hide(foe, c.effect);
    std::vector<double> draws = {0.95};
    // A goblin spends a second draw on the chance to take gear, even as a monk, hidden or berserk:
    // 0.1 succeeds and 0.5 fails. The elemental stops before that roll, so its script has only one
    // draw.
    if (c.type == MonsterType::Goblin) draws.push_back(c.draw);
    Action a = choose({foe}, draws);
    EXPECT_EQ(a.type, c.takes ? BattleActionType::Get : BattleActionType::Attack) << c.what;
    const auto& ground = floor->itemsAt(player->position);
    // The weapon must be gone from the cell exactly when it is taken; a refusal has to leave it
    // lying there.
    EXPECT_EQ(std::find(ground.begin(), ground.end(), w) == ground.end(), c.takes) << c.what;
    if (c.takes) {
      EXPECT_NE(a.description.find(w->name()), std::string::npos) << c.what;
      bool wielded = false;
      // Taking gear also equips it in the same turn, so one of the body's parts must hold this
      // same weapon.
      for (const auto& p : foe->body) wielded |= p->equipped == w;
      EXPECT_TRUE(wielded) << c.what;
    }
    TearDown();
  }
}

TEST_F(MonsterAITest, TheFrontRowIsStruckThreeTimesAsOften) {
  auto front = make(MonsterType::Human, true), back = make(MonsterType::Human, true);
  back->battleRow_ = BattleRow::Back;
  int frontHits = 0;
  core::withSeed(7, [&] {
    for (int i = 0; i < 4000; ++i) frontHits += combat::pickByBattleRow({front, back}) == front;
  });
  // A weight of 3 against 1 gives 3/4. Over 4000 picks the standard deviation is about 0.007, so
  // the tolerance of 0.03 is wide enough for chance yet rules out an even split.
  EXPECT_NEAR(frontHits / 4000.0, 0.75, 0.03);
  // Equal weights: one uniform pick, one draw.
  back->battleRow_ = BattleRow::Front;
  auto third = make(MonsterType::Human, true);
  // With three equal candidates 0.6 × 3 = 1.8, which falls on index 1, the second in the list.
  FixedDraws d({0.6});
  EXPECT_EQ(combat::pickByBattleRow({front, back, third}), back);
  EXPECT_EQ(d.used(), 1u);
}

TEST_F(MonsterAITest, TargetsPreferTheVisibleLivingAndAreRemembered) {
  auto seen = make(MonsterType::Human, true), unseen = make(MonsterType::Human, true),
       dead = make(MonsterType::Human, true);
  dead->dead = true;
  hide(unseen);
  for (int i = 0; i < 5; ++i) {
    // The draws 0, 0.2, 0.4, 0.6 and 0.8 spread over the whole range, so a hidden or dead hero
    // left among the candidates would be hit by one of them.
    FixedDraws d({i / 5.0});
    EXPECT_EQ(combat::getTarget({unseen, dead, seen}, foe), seen);
  }
  // Five picks of the same hero leave one entry, so a threat is not recorded twice. The list holds
  // weak pointers, hence the lock before comparing.
  ASSERT_EQ(foe->ai->threats.size(), 1u);
  EXPECT_EQ(foe->ai->threats.front().lock(), seen);
  // Everyone hidden: the hidden are struck after all.
  FixedDraws d({0});
  // The fallback lets the hidden back in but not the dead, so one candidate is left.
  EXPECT_EQ(combat::getTarget({unseen, dead}, foe), unseen);
}
