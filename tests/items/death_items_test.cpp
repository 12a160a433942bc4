// Wounds, deaths, undeath and afflictions over the real items, party and
// tracker as the game wires them: what is left on the ground, who carries
// what afterwards, and what a condition on a weapon does to its name and
// description.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "actors/death.h"
#include "actors/death_condition.h"
#include "actors/remains.h"
#include "actors/undeath.h"
#include "actors/wounds.h"
#include "dungeon/dungeon.h"
#include "game/engine_wiring.h"
#include "item_fixture.h"
#include "items/magic_items.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "magic/petrify.h"
#include "magic/poison.h"
#include "magic/spell_tracker.h"
#include "magic/zombie_rot.h"
#include "support/fixed_draws.h"

namespace {

// Two heroes of one party on the fixture's ground, over the real wiring: a test wounds, kills or
// afflicts them and then reads the ground, the packs and the spoken lines. ann and bob point at
// the same actors as player->hero, so a test may reorder that list and still reach both by name.
class DeathItemsTest : public ItemTest {
 protected:
  void SetUp() override {
    ItemTest::SetUp();
    // Runs before the ground entry is set, so the test's own ground is the last answer put there.
    game::engineWiring();
    // The party stands on the fixture's ground, not on a floor of a run.
    items::itemDeps().getPlayerLocationInventory.set([this] { return ground; });
    // party() has to bring at least one hero, since index 1 is read after a single push below.
    player = party();
    player->hero.push_back(hero(player));
    ann = player->hero[0];
    bob = player->hero[1];
    for (const auto& h : player->hero) h->setIsPlayerCharacter(true);
  }

  // Matches by pointer, not by kind, so two like swords are told apart. For an item held in two
  // hands it gives the first such part in body order, and null when no part has it.
  static std::shared_ptr<actors::Part> holder(const actors::Actor& a, const items::ItemPtr& item) {
    for (const auto& p : a.body)
      if (p->equipped == item) return p;
    return nullptr;
  }
  // Looks for the words anywhere in a line, among the lines gathered in spoken so far. It clears
  // nothing, so an earlier line can satisfy a later check.
  bool heard(const std::string& words) const {
    return std::any_of(spoken.begin(), spoken.end(), [&](const auto& l) { return l.find(words) != std::string::npos; });
  }
  bool anyPackHolds(const items::ItemPtr& item) const { return items::partyHolds(*player, *item); }
  // Gives the first item of the type, or null if there is none, so callers assert before they look
  // inside.
  items::ItemPtr onGround(ItemType type) const {
    for (const auto& i : ground->items)
      if (i->type == type) return i;
    return nullptr;
  }

  std::shared_ptr<actors::Player> player;
  std::shared_ptr<actors::Actor> ann, bob;
};

TEST_F(DeathItemsTest, ASeveredSwordHandLiesOnTheGroundAsALimbBesideTheSwordNoPackHolds) {
  auto sword = weapon();
  ann->equip(sword);
  // The hand is looked up before the cut: afterwards its equipped is null and holder() would no
  // longer find it.
  auto hand = holder(*ann, sword);
  ASSERT_NE(hand, nullptr);
  ASSERT_TRUE(anyPackHolds(sword));
  // Read before the wound, so the expected figures rest on the hand as it was while still
  // attached.
  double hardness = hand->m->hardness;

  actors::removeFromDamage(*ann, hand, true);

  auto limb = onGround(ItemType::SpecialLimb);
  ASSERT_NE(limb, nullptr);
  EXPECT_EQ(limb->wearType, WearType::Hands);
  EXPECT_EQ(limb->body.front()->type, PieceType::Shaft);
  EXPECT_EQ(limb->body.front()->m->hardness, hardness + 1);
  // With a hand of hardness 2 the limb's shaft has hardness 3, and the damage is 7 + 2 + 1 = 10.
  EXPECT_EQ(limb->damage, 7 + hardness + 1);  // a shaft of density 1
  // sourcePart is a weak link. The local hand keeps the part alive here, so the lock cannot come
  // back empty through expiry.
  EXPECT_EQ(limb->sourcePart.lock(), hand);
  EXPECT_GT(limb->mass, 0);
  // The sword fell once, out of every pack and out of the hand.
  EXPECT_EQ(std::count(ground->items.begin(), ground->items.end(), sword), 1);
  EXPECT_FALSE(anyPackHolds(sword));
  EXPECT_EQ(hand->equipped, nullptr);
  EXPECT_TRUE(heard(sword->name()));
}

TEST_F(DeathItemsTest, ADeadHeroLeavesACorpseAndGearOnTheGroundAndItsPackToTheCarrier) {
  auto sword = weapon();
  ann->equip(sword);
  auto phantom = weapon(WeaponType::Dagger);
  phantom->isPhantom = true;
  ann->equip(phantom);
  auto potion = stack(StackType::HealingPotion, 2);
  // Bob leads: he carries the party's new things.
  bob->inv->items.clear();
  // Put straight into ann's own pack, so that finding it with bob later shows it moved at her
  // death.
  ann->inv->add(potion);
  player->hero = {bob, ann};

  actors::kill(ann);

  auto corpse = onGround(ItemType::Corpse);
  ASSERT_NE(corpse, nullptr);
  EXPECT_EQ(corpse->corpseOwner, ann);
  EXPECT_FALSE(corpse->body.empty());
  // While the owner is still held, the corpse leads back to the very same actor, not to a copy.
  EXPECT_EQ(actors::corpseCreature(corpse), ann);
  EXPECT_TRUE(ground->holds(*sword));
  EXPECT_FALSE(anyPackHolds(sword));
  // A phantom's blade vanishes: on no ground and in no pack.
  EXPECT_FALSE(ground->holds(*phantom));
  EXPECT_FALSE(anyPackHolds(phantom));
  // The test still holds the vanished blade, so its own flag can be checked: it must not go on
  // reading as worn.
  EXPECT_FALSE(phantom->inUse);
  // The potions went to the living carrier.
  EXPECT_TRUE(bob->inv->holds(*potion));
  EXPECT_FALSE(ann->inv->holds(*potion));
}

TEST_F(DeathItemsTest, AFoesPackFallsToTheGroundAndLeavingTheFloorKeepsOnlyTheRemains) {
  auto foe = actors::newBareActor(*tmpl(MonsterType::Goblin), false);
  auto club = weapon(WeaponType::Club, 1, MaterialType::Rosewood, PieceType::Shaft);
  // The club lies in the pack and is not wielded, so it reaches the ground because the pack is
  // emptied, not because a grip is lost.
  foe->inv->add(club);
  actors::kill(foe);
  EXPECT_TRUE(ground->holds(*club));
  EXPECT_FALSE(foe->inv->holds(*club));

  auto floor = std::make_shared<dungeon::Dungeon>();
  floor->ground = dungeon::emptyGround(2, 2);
  // The floor is made after the death and shares the fixture's ground, corpse included, so that
  // releaseCorpseOwners has something to find.
  floor->ground(1, 1) = ground;
  actors::releaseCorpseOwners(floor, player->hero);
  auto corpse = onGround(ItemType::Corpse);
  ASSERT_NE(corpse, nullptr);
  // The link to the actor is cut while the remains stay, so the kind of creature can still be told
  // without the corpse keeping the whole actor alive.
  EXPECT_EQ(corpse->corpseOwner, nullptr);
  ASSERT_NE(corpse->remains, nullptr);
  EXPECT_EQ(corpse->remains->monsterType, MonsterType::Goblin);
}

TEST_F(DeathItemsTest, AZombiesHeadHoldsASicklyBiteOfHardenedEnamelAndItsNaturalWeaponsAreRebuilt) {
  auto foe = actors::newBareActor(*tmpl(MonsterType::Human), false);
  // An iterator into foe->body that is read again after the change, so the test counts on
  // turnIntoUndead leaving the body's list of parts in place.
  auto head = std::find_if(foe->body.begin(), foe->body.end(), [](const auto& p) { return p->name == "Head"; });
  ASSERT_NE(head, foe->body.end());
  double hardness = (*head)->m->hardness;
  size_t ownWeapons = foe->bodyWeapons.size();

  ASSERT_TRUE(actors::turnIntoUndead(foe, UndeadType::Zombie, false));

  auto bite = (*head)->equipped;
  ASSERT_NE(bite, nullptr);
  EXPECT_TRUE(bite->isBodyWeapon);
  EXPECT_EQ(bite->parameters.bodyWeaponType, BodyWeaponType::Bite);
  const auto& piece = *bite->body.front();
  EXPECT_EQ(piece.type, PieceType::Blade);
  EXPECT_EQ(piece.m->name, "enamel");
  // The head's own hardness counts twice: a head of hardness 2 gives 2 + 2 + 3 = 7.
  EXPECT_EQ(piece.m->hardness, hardness + hardness + 3);
  EXPECT_EQ(bite->damage, 7);
  ASSERT_EQ(bite->parameters.effects.size(), 1u);
  EXPECT_NE(std::dynamic_pointer_cast<magic::ConditionZombieRot>(bite->parameters.effects.front()), nullptr);
  EXPECT_EQ(bite->name(), "Sickly Rotten Bite");
  // The natural weapons number as many as before, and the bite is not among them: the head's
  // equipped slot is what holds it.
  EXPECT_EQ(foe->bodyWeapons.size(), ownWeapons);
  EXPECT_EQ(std::count(foe->bodyWeapons.begin(), foe->bodyWeapons.end(), bite), 0);
  // The bite is a natural weapon: a lost head does not drop it.
  EXPECT_EQ(foe->getWieldedWeapons(WeaponPick::Any), std::vector<items::ItemPtr>{bite});
}

TEST_F(DeathItemsTest, APetrifiedHeroLeavesAStoneStatueAndNoCorpse) {
  auto torso = std::find_if(ann->body.begin(), ann->body.end(), [](const auto& p) { return p->name == "Torso"; });
  auto tmplCondition = std::make_shared<magic::ConditionPetrify>();
  // With one turn left, a single actNow() is enough to finish the petrification.
  tmplCondition->activeTurns = 1;
  // The template is passed in as well as called on; what comes back is the condition to track,
  // with null meaning that it did not take hold.
  auto made = tmplCondition->applyToPart(ann, *torso, tmplCondition);
  ASSERT_NE(made, nullptr);
  magic::spellTracker().trackCondition(made);
  made->actNow();

  EXPECT_TRUE(ann->dead);
  EXPECT_EQ(onGround(ItemType::Corpse), nullptr);
  // Exactly one item, so nothing else was dropped beside the statue.
  ASSERT_EQ(ground->items.size(), 1u);
  const auto& statue = *ground->items.front();
  ASSERT_EQ(statue.body.size(), 1u);
  EXPECT_EQ(statue.body.front()->m->makeUp, MakeUp::Mineral);
  // Make-up and isGem are separate properties, so both are checked: a statue of ruby would be
  // wrong here.
  EXPECT_FALSE(statue.body.front()->m->isGem);
  EXPECT_TRUE(statue.identified());
  EXPECT_GT(statue.mass, 0);
  EXPECT_NE(statue.name().find(ann->name()), std::string::npos);
  // The epitaph tells how the fallen hero ended.
  EXPECT_NE(player->getScoreDetails().find(statue.body.front()->m->name), std::string::npos);
}

TEST_F(DeathItemsTest, ACurePotionEndsThePoisonOnItsDrinkerOnly) {
  auto hand = std::find_if(ann->body.begin(), ann->body.end(), [](const auto& p) { return p->name == "Left Hand"; });
  auto bobsHand = std::find_if(bob->body.begin(), bob->body.end(), [](const auto& p) { return p->name == "Left Hand"; });
  auto poison = std::make_shared<magic::ConditionPoison>();
  // One template is applied twice, and each result is tracked by itself, so ending the poison on
  // one hero need not touch the other.
  auto onAnn = poison->applyToPart(ann, *hand, poison);
  auto onBob = poison->applyToPart(bob, *bobsHand, poison);
  ASSERT_NE(onAnn, nullptr);
  ASSERT_NE(onBob, nullptr);
  magic::spellTracker().trackCondition(onAnn);
  magic::spellTracker().trackCondition(onBob);

  auto cure = items::ItemCurePotion::fromEffect(SpellEffectType::Poison);
  items::ItemActivationAttributes use;
  use.user = ann;
  use.target = ann;
  cure->activate(use);
  EXPECT_FALSE(magic::spellTracker().effectActiveOnActor(SpellEffectType::Poison, ann.get()));
  // A cure that ended poison by its type alone, without looking at the target, would fail here.
  EXPECT_TRUE(magic::spellTracker().effectActiveOnActor(SpellEffectType::Poison, bob.get()));
  EXPECT_TRUE(cure->identified());

  // A second draught finds nothing to cure.
  cure->activate(use);
  EXPECT_TRUE(heard("Nothing happens"));
}

TEST_F(DeathItemsTest, AConditionOnAWeaponNamesItOnceAndIsDescribedByItsHitChance) {
  auto poison = std::make_shared<magic::ConditionPoison>();
  auto petrify = std::make_shared<magic::ConditionPetrify>();
  {
    // Petrification takes hold below 0.2, poison below 0.7.
    FixedDraws draws({0.5, 0.5});
    // Each call is given a draw of 0.5. That is not below 0.2, so petrification is refused, but it
    // is below 0.7, so poison is accepted.
    EXPECT_FALSE(items::magicItemDeps().acquiresOnWeapon(*petrify));
    EXPECT_TRUE(items::magicItemDeps().acquiresOnWeapon(*poison));
  }
  // This is the figure the description further down speaks as 5 percent.
  EXPECT_EQ(poison->procChance, 0.05);

  auto sword = weapon();
  sword->setIdentified(true);
  std::string plain = sword->singularName();
  sword->body.front()->effect = poison;
  auto onAttack = std::make_shared<magic::ConditionZombieRot>();
  sword->addConditionOnAttack(onAttack);
  // Called twice on purpose: the effects must be worked out anew each time. If they were appended,
  // the name would say Poisonous twice and the list would grow to four.
  sword->calculateEffects();
  sword->calculateEffects();
  EXPECT_EQ(sword->singularName(), "Poisonous " + plain);
  // One effect comes from the blade and one from the condition on attack.
  EXPECT_EQ(sword->parameters.effects.size(), 2u);
  EXPECT_NE(sword->describe().find("Each hit has a 5 percent chance to poison."), std::string::npos);

  // Taking the effect off takes its word off again.
  sword->body.front()->effect = nullptr;
  sword->calculateEffects();
  // The condition on attack is still there, so it is the blade's effect alone that puts a word
  // before the name.
  EXPECT_EQ(sword->singularName(), plain);

  // A condition a weapon never carries is described by its name.
  auto garb = garment(MaterialType::Iron, 1);
  EXPECT_EQ(garb->effectSentence(*poison), "It is augmented with " + poison->name + ".");
}

}  // namespace
