// Killing once, what a death leaves and where it goes, undeath, the death
// sentence, graves and remains across floors.
#include <gtest/gtest.h>

#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/death.h"
#include "actors/death_condition.h"
#include "actors/graves.h"
#include "actors/undeath.h"
#include "actors/wounds.h"
#include "combat/ai.h"
#include "death_fixture.h"
#include "magic/condition_mold.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using KillTest = DeathTest;

TEST_F(KillTest, AKillRunsOnceLeavingACorpseAndTheGearAndAFoesPackOnTheGround) {
  auto foe = make(MonsterType::Goblin, false);
  auto club = item("Club"), fist = item("Fist"), hat = item("Hat"), arrow = item("Arrow"), rock = item("Rock");
  auto coin = item("Coin"), spent = item("Spent Arrow");
  // Each flag leads to another fate: the natural weapon stays on the hand, the broken missile is
  // lost, and the spent arrow stays in the pack.
  of(fist).natural = true;
  of(rock).broken = true;
  of(spent).spentAmmo = true;
  part(*foe, "Right Hand")->equipped = club;
  part(*foe, "Left Hand")->equipped = fist;
  part(*foe, "Head")->worn = hat;
  // One whole and one broken missile stick in the torso. Only the whole one falls to the ground,
  // but the list is emptied of both.
  part(*foe, "Torso")->struckBY = {arrow, rock};
  packs[foe.get()] = {coin, spent};

  actors::kill(foe);
  EXPECT_TRUE(foe->dead && foe->killed);
  EXPECT_EQ(actors::actorDeps().lastActorsKilled(), std::vector<std::shared_ptr<actors::Actor>>{foe});
  // Stops the test here if the number is wrong, since the lines below index into the list.
  ASSERT_EQ(ground.size(), 5u);
  const actors::LeftItem& corpse = of(ground[0]).left;
  EXPECT_EQ(corpse.type, ItemType::Corpse);
  EXPECT_EQ(corpse.name, text::text("actors.corpse.name", {{"name", foe->name()}}));
  EXPECT_EQ(corpse.pieceName, text::text("actors.corpse.piece", {{"race", foe->race->name}}));
  EXPECT_EQ(corpse.mass, foe->mass());
  EXPECT_EQ(corpse.corpseOwner, foe);
  // The corpse comes first, then what was worn, held and stuck in the body, and the pack last. The
  // comparison holds this order too.
  EXPECT_EQ(std::vector<ItemPtr>(ground.begin() + 1, ground.end()), (std::vector<ItemPtr>{hat, club, arrow, coin}));
  EXPECT_EQ(packs[foe.get()], std::vector<ItemPtr>{spent});  // spent ammunition stays
  EXPECT_FALSE(of(coin).inUse);
  EXPECT_TRUE(part(*foe, "Torso")->struckBY.empty());
  EXPECT_EQ(part(*foe, "Left Hand")->equipped, fist);

  // A second call finds the actor already killed and does nothing: no second corpse, no gear
  // dropped twice, and no second entry among the last killed.
  actors::kill(foe);
  EXPECT_EQ(ground.size(), 5u);
  EXPECT_EQ(actors::actorDeps().lastActorsKilled().size(), 1u);
}

TEST_F(KillTest, AHerosPackGoesToTheCarrierAndStaysWithoutOne) {
  auto ann = make(MonsterType::Human, true), bob = make(MonsterType::Human, true);
  heroes = {ann, bob};
  auto sword = item("Sword"), potion = item("Potion");
  part(*ann, "Right Hand")->equipped = sword;
  // The sword is both in the hand and in the pack. If dropping it did not take it out of the pack,
  // it would lie on the ground and also be handed to the carrier.
  packs[ann.get()] = {sword, potion};
  carrier = bob;
  actors::kill(ann);
  // The dropped sword leaves every pack; the potion goes to the carrier.
  EXPECT_TRUE(has(ground, sword));
  EXPECT_TRUE(packs[ann.get()].empty());
  EXPECT_EQ(packs[bob.get()], std::vector<ItemPtr>{potion});

  auto cara = make(MonsterType::Human, true);
  heroes.push_back(cara);
  packs[cara.get()] = {item("Rope")};
  carrier = cara;  // the dying hero carries: nothing moves
  actors::kill(cara);
  EXPECT_EQ(packs[cara.get()].size(), 1u);
  auto dan = make(MonsterType::Human, true);
  packs[dan.get()] = {item("Lamp")};
  // With no carrier there is nobody to receive the pack, so it stays with the dead hero instead of
  // being lost.
  carrier = nullptr;
  actors::kill(dan);
  EXPECT_EQ(packs[dan.get()].size(), 1u);
}

TEST_F(KillTest, AGoblinDropsItsCardByChanceUnlessTheCardIsUnlocked) {
  auto card = item("Goblin Card");
  actors::actorDeps().getSpecialTreasureFromType.set([&](SpecialItemId id) {
    EXPECT_EQ(id, SpecialItemId::GoblinCard);
    return card;
  });
  auto goblin = make(MonsterType::Goblin, false);
  struct Case {
    double draw;
    bool unlocked, drops;
  };
  // The chance includes its limit: 0.025 drops the card and 0.026 does not. The third row would
  // drop it by its draw, but the unlocked card rules that out.
  for (const Case& c : {Case{0.025, false, true}, Case{0.026, false, false}, Case{0.0, true, false}}) {
    // The rows share the fixture's lists, so what one row left must be cleared before the next is
    // counted.
    ground.clear();
    spoken.clear();
    // Whether the card is unlocked is settled before chance comes in, so that row is given no draw
    // at all.
    FixedDraws draws(c.unlocked ? std::vector<double>{} : std::vector<double>{c.draw});
    actors::checkForSpecialDrops(*goblin, [&](int32_t) { return c.unlocked; });
    EXPECT_EQ(ground.size(), c.drops ? 1u : 0u) << c.draw;
    EXPECT_EQ(spoken, c.drops ? std::vector<std::string>{text::text("keyCards.dropMessages.Goblin Card")}
                              : std::vector<std::string>{})
        << c.draw;
  }
  ground.clear();
  actors::checkForSpecialDrops(*make(MonsterType::Human, false), {});  // no card for its kind, no draw
  EXPECT_TRUE(ground.empty());
}

TEST_F(KillTest, ASummonLeavesItsSummonerAndAHerosBonesGoBackToTheParty) {
  auto ann = make(MonsterType::Human, true);
  auto wolf = make(MonsterType::Goblin, true);
  heroes = {ann, wolf};
  // The bond is held on both sides, by the summon and in the summoner's list, and the death has to
  // undo both as well as the place in the party.
  wolf->summonedBy = ann;
  ann->summonedAllies = {wolf};
  auto phantom = make(MonsterType::Goblin, false);
  phantom->isPhantom = true;
  actors::kill(wolf);
  EXPECT_EQ(heroes, std::vector<std::shared_ptr<actors::Actor>>{ann});
  EXPECT_TRUE(ann->summonedAllies.empty());
  EXPECT_TRUE(wolf->summonedBy.expired());
  actors::kill(phantom);
  EXPECT_EQ(ground.size(), 1u);  // the wolf's corpse only: a phantom leaves none

  auto bones = make(MonsterType::Human, true);
  bones->named = true;
  bones->firstName_ = "Eve";
  bones->hasBones = true;
  heroes.push_back(bones);
  // Has to come before the raising, which overwrites the threshold and other values that the hero
  // must get back later.
  actors::rememberParty(*bones);
  ASSERT_TRUE(actors::turnIntoUndead(bones, UndeadType::Skeleton, false));
  // Puts the raised hero on the other side, moved by the computer. The killing has to undo these
  // flags for the bones to return to the party.
  bones->setIsPlayerCharacter(false);
  bones->forcedAI = bones->aiOnly = true;
  // dead and killed are separate: dead says that the actor has fallen, while killed marks that the
  // killing has been carried out. With only dead set, the call below still runs in full.
  bones->dead = true;
  spoken.clear();
  actors::kill(bones);
  EXPECT_TRUE(bones->isPlayerCharacter());
  EXPECT_FALSE(bones->aiOnly || bones->forcedAI);
  EXPECT_EQ(spoken, std::vector<std::string>{text::text("actors.corpse.bonesFall", {{"name", "Eve"}})});
  // What falls is named as bones and not as a corpse.
  EXPECT_EQ(of(ground.back()).left.name, text::text("actors.corpse.bones"));

  // Bones brought back after the battle stand above the hero's death line;
  // a hero restored to life is what it was before it was raised.
  actors::reassembleBones(*bones);
  EXPECT_FALSE(bones->dead || bones->killed);
  // Reassembled bones are still a skeleton and keep its threshold of 0.5. Only the restoring
  // tested below brings back the old 0.6.
  EXPECT_EQ(bones->threshold, 0.5);
  EXPECT_GE(bones->hp, bones->maxHP * actors::HERO_DEATH_THRESHOLD);
  EXPECT_EQ(bones->raisedFromParty, nullptr);
  auto again = make(MonsterType::Human, true);
  again->hasBones = true;
  again->threshold = 0.6;
  actors::rememberParty(*again);
  ASSERT_TRUE(actors::turnIntoUndead(again, UndeadType::Skeleton, false));
  actors::restoreFromBones(*again);
  EXPECT_EQ(again->undead, UndeadType::None);
  EXPECT_EQ(again->threshold, 0.6);
  // The resistance that came with the raising is taken out again and not set to some neutral
  // number, so asking for it throws as it does for an element with no entry.
  EXPECT_THROW(again->resistances.getElementResistance(Element::Holy), std::exception);
}

TEST_F(KillTest, OnlyALivingWholeEnoughUndeadFreeActorRisesAndTestingChangesNothing) {
  struct Case {
    const char* what;
    UndeadType kind;
    std::function<void(actors::Actor&)> change;
    bool rises;
  };
  // Each row changes one thing on a human that has bones. The skeleton's limit includes exactly
  // half the hit points, while a zombie can rise with 1 hit point as long as its head is of use.
  const Case cases[] = {
      {"a skeleton at half", UndeadType::Skeleton, [](actors::Actor& a) { a.hp = a.maxHP / 2; }, true},
      {"a skeleton below half", UndeadType::Skeleton, [](actors::Actor& a) { a.hp = a.maxHP * 0.49; }, false},
      {"no bones", UndeadType::Skeleton, [](actors::Actor& a) { a.hasBones = false; }, false},
      {"at 0 hp", UndeadType::Skeleton, [](actors::Actor& a) { a.hp = 0; }, false},
      {"undead already", UndeadType::Skeleton, [](actors::Actor& a) { a.undead = UndeadType::Zombie; }, false},
      {"a zombie with a head", UndeadType::Zombie, [](actors::Actor& a) { a.hp = 1; }, true},
      {"a zombie without", UndeadType::Zombie, [](actors::Actor& a) { part(a, "Head")->useless = true; }, false},
      {"a ghost", UndeadType::Ghost, nullptr, false},
  };
  for (const Case& c : cases) {
    auto a = make(MonsterType::Human, false);
    a->hasBones = true;
    if (c.change) c.change(*a);
    const UndeadType before = a->undead;
    // The last argument asks for a test only: the answer is the same as for a real raising, but
    // the actor must stay as it was, which the next line checks.
    EXPECT_EQ(actors::turnIntoUndead(a, c.kind, true), c.rises) << c.what;
    EXPECT_EQ(a->undead, before) << c.what;
  }

  auto s = make(MonsterType::Human, false);
  s->hasBones = true;
  // Both start values differ from what a skeleton gets, so that a change can be seen: the
  // threshold goes up from 0.1 to 0.5, and the hit points come down from 0.8 of the maximum to
  // 0.5.
  s->threshold = 0.1;
  s->hp = s->maxHP * 0.8;
  ASSERT_TRUE(actors::turnIntoUndead(s, UndeadType::Skeleton, false));
  EXPECT_EQ(s->threshold, 0.5);
  EXPECT_EQ(s->hp, s->maxHP * 0.5);
  // The head is found under a new name after the raising, so code that looks for it by name must
  // know which kind of body it has. A name the body lacks gives null.
  EXPECT_EQ(part(*s, "Head"), nullptr);
  EXPECT_NE(part(*s, "Skull"), nullptr);
  EXPECT_EQ(s->getNumberOfFatalParts(), 0);
  EXPECT_EQ(s->resistances.getSpellResistance(SpellEffectType::Poison), 1);
  EXPECT_EQ(s->resistances.getElementResistance(Element::Holy), 2);
  EXPECT_EQ(*s->sounds.killed.peekCue(), "SkeletonDie");

  auto rot = std::make_shared<magic::ConditionMold>();
  // Returns the same object on each call, so the bite's effect can be compared by identity.
  actors::actorDeps().newConditionZombieRot.set([&] { return rot; });
  std::vector<actors::BiteRecipe> bites;
  // Keeps the recipe for the checks and still returns a usable item, because the raising puts the
  // bite into the zombie's head.
  actors::deathItems().makeBite.set([&](const actors::BiteRecipe& b) {
    bites.push_back(b);
    return item(b.name);
  });
  auto z = make(MonsterType::Human, false);
  ASSERT_TRUE(actors::turnIntoUndead(z, UndeadType::Zombie, false));
  ASSERT_EQ(bites.size(), 1u);
  EXPECT_EQ(bites[0].effect, rot);
  // The head holds the bite; the natural weapons are the species' own,
  // built again, and the bite is not among them.
  auto heldBite = part(*z, "Head")->equipped;
  ASSERT_NE(heldBite, nullptr);
  EXPECT_TRUE(part(*z, "Head")->wielding);
  EXPECT_EQ(std::count(z->bodyWeapons.begin(), z->bodyWeapons.end(), heldBite), 0);
  EXPECT_EQ(z->threshold, 0.3);
  EXPECT_EQ(z->getNumberOfFatalParts(), 1);
  EXPECT_FALSE(z->dead);
  // A single call is enough: losing the part sets dead at once, without a call to kill.
  actors::removeFromDamage(*z, part(*z, "Head"), true);
  EXPECT_TRUE(z->dead);  // the head is its one fatal part
}

TEST_F(KillTest, TheDeathSentenceJoinsThePreconditionsNamesTheKillerAndIsKeptOnce) {
  auto ann = make(MonsterType::Human, true);
  ann->named = true;
  ann->firstName_ = "Ann";
  auto goblin = make(MonsterType::Goblin, false);
  actors::DeathCondition d;
  d.deathBy = DeathBy::Battle;
  d.killedBy = goblin;
  d.preconditions = {"poisoned", "confused"};
  // The clause carries its own trailing space, since it is put into the sentence directly before
  // the next word.
  std::string when = text::text("actors.death.while", {{"conditions", "poisoned and confused"}}) + " ";
  EXPECT_EQ(d.describe(*ann),
            text::text("actors.death.battle.mortallyWounded",
                       {{"victim", "Ann"}, {"when", when}, {"killer", text::text("actors.death.killer", {{"name", goblin->name()}})},
                        {"him", "Ann"}, {"his", "Ann's"}, {"weapon", ""}}));

  // A killer with a name of its own is told by that name, and one without as one of its kind. The
  // same goblin is changed in place to show both forms.
  goblin->named = true;
  goblin->firstName_ = "Grub";
  EXPECT_NE(d.describe(*ann).find(text::text("actors.death.namedKiller", {{"name", goblin->name()}})),
            std::string::npos);
  goblin->firstName_ = "9 Grub";  // a name that begins with a digit reads as a kind
  EXPECT_NE(d.describe(*ann).find(text::text("actors.death.killer", {{"name", goblin->name()}})), std::string::npos);

  auto poison = std::make_shared<magic::ConditionMold>();
  poison->name = "Poison";
  actors::DeathCondition byPoison;
  byPoison.deathBy = DeathBy::Condition;
  byPoison.fatalCondition = poison;
  // Without preconditions the clause about the circumstances falls back to a general one instead
  // of being left out.
  std::string first = byPoison.describe(*ann);
  EXPECT_EQ(first, text::text("actors.death.condition.complications",
                              {{"victim", "Ann"}, {"when", text::text("actors.death.when") + " "}, {"condition", "Poison"}}));
  // A condition's own sentence takes the place of the general one, and it is read afresh from the
  // condition at each telling until it is kept.
  poison->hasUniqueDeathSentence = true;
  poison->uniqueDeathSentence = "Ann became a statue.";
  EXPECT_EQ(byPoison.describe(*ann), "Ann became a statue.");
  // Keeping stores the sentence as told now and lets go of the condition. The change made to the
  // condition afterwards therefore no longer shows.
  byPoison.keepTold(*ann);
  poison->uniqueDeathSentence = "changed";
  EXPECT_EQ(byPoison.describe(*ann), "Ann became a statue.");
  EXPECT_EQ(byPoison.fatalCondition, nullptr);

  actors::DeathCondition none;
  EXPECT_EQ(none.describe(*ann), "");

  // A copy's record is its own and points into the copy.
  auto head = part(*ann, "Head");
  // The call leaves the actor with a record, which the next line relies on when it writes through
  // deathDetails.
  actors::deathRecord(*ann).fatalPart = head;
  // Ann is entered as her own killer, so the record points back at its owner. In the copy this
  // link and the fatal part must lead to the copy, or the clone's record would still name the
  // original.
  ann->deathDetails->killedBy = ann;
  auto copy = ann->clone();
  ASSERT_TRUE(copy->deathDetails);
  EXPECT_NE(copy->deathDetails, ann->deathDetails);
  EXPECT_EQ(copy->deathDetails->fatalPart, part(*copy, "Head"));
  EXPECT_EQ(copy->deathDetails->killedBy, copy);
}

TEST_F(KillTest, AGraveGoesOnlyWithTheActorItHoldsAndRemainsRebuildTheCreature) {
  auto ann = make(MonsterType::Human, true);
  ann->firstName_ = "Ann";
  ann->lastName = "Marsh";
  auto grave = std::make_shared<actors::Grave>();
  grave->body = ann;
  // The graves are one list shared by the whole program, so it is set outright and not added to.
  actors::graves() = {grave};
  auto stranger = make(MonsterType::Goblin, false);
  // Ids are drawn at random and two actors can have the same one. The grave therefore stays unless
  // the names match as well.
  stranger->id = ann->id;  // the same random id
  actors::kill(stranger);
  EXPECT_EQ(actors::graves().size(), 1u);
  auto revenant = make(MonsterType::Human, false);
  // Id, first name and last name all match now, so this death removes the grave, although it is
  // another object than the body lying there.
  revenant->id = ann->id;
  revenant->firstName_ = "Ann";
  revenant->lastName = "Marsh";
  actors::kill(revenant);
  EXPECT_TRUE(actors::graves().empty());

  // Leaving the floor: the foe's corpse keeps its remains, the hero's body
  // part keeps its owner; the remains build the creature again.
  auto floor = std::shared_ptr<dungeon::Dungeon>(std::shared_ptr<int>(), reinterpret_cast<dungeon::Dungeon*>(1));
  // The floor given is ignored and the fixture's list is returned as it stands at the time of the
  // call. The floor pointer only has to be passed along and is not followed here.
  actors::deathItems().groundOf.set([this](const std::shared_ptr<dungeon::Dungeon>&) { return ground; });
  auto goblin = make(MonsterType::Goblin, false);
  goblin->hasBones = true;
  // A level other than the usual one, so that the rebuilt creature shows whether the remains kept
  // it.
  goblin->setLevel(3);
  ground.clear();
  actors::kill(goblin);
  // A killing puts the corpse on the ground before the gear, so it is the first entry.
  auto corpse = ground.front();
  auto arm = item("Arm");
  of(arm).owner = ann;
  ground.push_back(arm);
  // Ann is in the list of those to keep, so her arm still knows her. The goblin is not, so its
  // corpse trades the link to the actor for a small record of what it was.
  actors::releaseCorpseOwners(floor, {ann});
  EXPECT_EQ(of(corpse).owner, nullptr);
  ASSERT_TRUE(of(corpse).remains);
  EXPECT_EQ(of(corpse).remains->monsterType, MonsterType::Goblin);
  EXPECT_EQ(of(arm).owner, ann);

  of(corpse).remains->refusal.reset();
  // The first call builds the creature from the remains, dead and without gold, and makes it the
  // owner of the corpse. The second call finds that owner and returns the same object instead of
  // building another.
  auto risen = actors::corpseCreature(corpse);
  ASSERT_TRUE(risen);
  EXPECT_EQ(risen->race->monsterType(), MonsterType::Goblin);
  EXPECT_EQ(risen->experienceLevel, 3);
  EXPECT_TRUE(risen->dead);
  EXPECT_EQ(risen->gold, 0);
  EXPECT_EQ(of(corpse).owner, risen);
  EXPECT_EQ(actors::corpseCreature(corpse), risen);
  // The remains were used up by the rebuilding, so once the owner is gone too there is nothing
  // left to build from.
  of(corpse).owner = nullptr;
  EXPECT_EQ(actors::corpseCreature(corpse), nullptr);  // its remains were dropped

  // Remains of a kind the game does not know rebuild nothing.
  auto strange = std::make_shared<actors::Remains>();
  // A number outside the known kinds has no template, so the answer must be null and not an
  // exception or a half-built actor. Remains that were never filled in, tested last, end the same
  // way.
  strange->monsterType = static_cast<MonsterType>(9999);
  of(corpse).remains = strange;
  EXPECT_EQ(actors::corpseCreature(corpse), nullptr);
  EXPECT_EQ(actors::rebuildCorpseCreature(actors::Remains{}), nullptr);
}

}  // namespace
