// What an actor's body answers: where a blow lands, the most hurt part,
// the state of a part, free slots, balance, standing and flight.
#include <gtest/gtest.h>

#include "actor_fixture.h"
#include "actors/body_plans.h"
#include "core/enum_names.h"
#include "support/fixed_draws.h"
#include "text/text.h"

namespace {

using actors::Actor;
using actors::Body;

using BodyQueryTest = ActorTest;

// The default human with the body of a plan, balance from its parts.
std::shared_ptr<Actor> withBody(BodyType type, double balanceMax = -1) {
  // The plan's body replaces the default human's after creation, so balance and coordination have
  // to be summed again from the new parts.
  auto a = actors::defaultHuman();
  a->body = actors::bodyOfType(type, "Orc", 100, 100);
  a->updateMaxBalanceAndCoordination();
  // A negative argument keeps the sum of the parts. Zero is a real value here, as the slime row
  // further down passes it, so the test is not simply for a positive number.
  if (balanceMax >= 0) a->balance = a->balanceMax = balanceMax;
  return a;
}

// Keeps the order of the body, so the comparisons below check the order of the parts as well as
// which ones are there.
std::vector<std::string> names(const Body& parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.push_back(p->name);
  return out;
}

TEST_F(BodyQueryTest, AimingHitsOnlyPartsHoldingEveryBitOfTheLocation) {
  auto a = withBody(BodyType::Humanoid);
  EXPECT_EQ(names(a->partsAt(BodyLocation::Left)), (std::vector<std::string>{"Left Arm", "Left Hand"}));
  // A useless part stays in the body but is no longer a target, so the query has to look at the
  // flag and not just at the location.
  part(*a, "Left Hand")->useless = true;
  EXPECT_EQ(names(a->partsAt(BodyLocation::Left)), std::vector<std::string>{"Left Arm"});
  // All the bits asked for must be on one part. The Left Arm answers to Left alone but lacks
  // Lower, so the combined location finds nothing.
  EXPECT_EQ(names(a->partsAt(BodyLocation::Left | BodyLocation::Lower)), std::vector<std::string>{});

  auto horned = withBody(BodyType::HumanoidWithHorns);
  EXPECT_EQ(names(horned->partsAt(BodyLocation::Head)), (std::vector<std::string>{"Left Horn", "Right Horn", "Head"}));
  {
    // Three parts lie at the head location, and a draw of 0.0 takes the first of them in body
    // order, the Left Horn.
    FixedDraws draws({0.0});
    EXPECT_EQ(horned->getPartFromLocation(BodyLocation::Head)->name, "Left Horn");
  }
  // Nothing at the location: the default target, else the first part left.
  auto serpent = withBody(BodyType::Serpent);
  EXPECT_EQ(serpent->getPartFromLocation(BodyLocation::Upper | BodyLocation::Left)->name, "Body");
  part(*serpent, "Body")->useless = true;
  EXPECT_EQ(serpent->getPartFromLocation(BodyLocation::Upper | BodyLocation::Left)->name, "Left Fang");
  // The loop only writes flags on the parts, so the death seen below comes from the query: finding
  // nothing left to hit, it marks the actor dead and still returns the default target instead of
  // null.
  for (const auto& p : serpent->body) p->severed = p->useless = true;
  EXPECT_EQ(serpent->getPartFromLocation(BodyLocation::Torso)->name, "Body");
  EXPECT_TRUE(serpent->dead);
}

TEST_F(BodyQueryTest, ARandomPartIsOneStillThereAndAnEmptyBodyIsAnError) {
  auto a = withBody(BodyType::Serpent);
  part(*a, "Left Fang")->severed = true;
  part(*a, "Right Fang")->useless = true;
  {
    // With both fangs out, Head and Body remain. A draw of 0.0 takes the first of the two and 0.99
    // the last.
    FixedDraws draws({0.0, 0.99});
    EXPECT_EQ(a->getRandomPart()->name, "Head");
    EXPECT_EQ(a->getRandomPart()->name, "Body");
  }
  // Now no part is left to choose from. The call still answers with the default target and records
  // the death, which differs from a body with no parts at all, tested next.
  part(*a, "Head")->useless = part(*a, "Body")->useless = true;
  EXPECT_EQ(a->getRandomPart()->name, "Body");
  EXPECT_TRUE(a->dead);

  a->body.clear();
  // Turns an expected exception into its message, so that one comparison checks both that the call
  // threw and what it said. A call that returns normally gives a text that matches neither
  // message.
  auto failure = [&](auto call) {
    try {
      call();
    } catch (const std::runtime_error& e) {
      return std::string(e.what());
    }
    return std::string("no failure");
  };
  EXPECT_EQ(failure([&] { a->getRandomPart(); }), "Actor has no body parts.");
  EXPECT_EQ(failure([&] { a->getPartFromLocation(BodyLocation::Head); }), "Targeted part is null.");
}

TEST_F(BodyQueryTest, TheWorstPartIsTheMostHurtWithFatalPartsCountingDouble) {
  auto a = withBody(BodyType::Humanoid);
  EXPECT_EQ(a->getWorstPart()->name, "Right Foot");  // unhurt: later parts win ties
  auto head = part(*a, "Head");
  auto arm = part(*a, "Left Arm");
  // A fatal part's share of hit points is halved: 0.9 becomes 0.45, which is below the arm's 0.5
  // although the arm has lost more.
  head->hp = head->maxHP * 0.9;  // fatal: 0.45
  arm->hp = arm->maxHP * 0.5;
  EXPECT_EQ(a->getWorstPart(), head);
  // The arm's 0.4 is now under the head's 0.45, so the order turns round.
  arm->hp = arm->maxHP * 0.4;
  EXPECT_EQ(a->getWorstPart(), arm);
  // A useless part scores at most 0, unless it is broken or its parent is useless.
  auto hand = part(*a, "Right Hand");
  // Its hit points are untouched, yet being useless puts it at 0 or less, below the arm's 0.4.
  hand->useless = true;
  EXPECT_EQ(a->getWorstPart(), hand);
  // A broken part is passed over, so the choice falls back to the Left Arm.
  hand->broken = true;
  EXPECT_EQ(a->getWorstPart(), arm);
  hand->broken = false;
  // With its parent useless the hand drops out, and the parent takes its place. The hit points
  // left on the Right Arm do not lift it above the Left Arm's 0.4.
  part(*a, "Right Arm")->useless = true;
  part(*a, "Right Arm")->hp = 5;
  EXPECT_EQ(a->getWorstPart()->name, "Right Arm");
  // Nothing to heal: an empty part.
  a->body.clear();
  // The result is a part with no name and not a null pointer, so a caller may read it without a
  // check.
  EXPECT_EQ(a->getWorstPart()->name, "");
}

TEST_F(BodyQueryTest, APartsConditionNamesItsOwnOrItsParentsLoss) {
  auto a = withBody(BodyType::Humanoid);
  auto arm = part(*a, "Left Arm");
  auto hand = part(*a, "Left Hand");
  auto key = [](const char* k) { return k[0] ? text::text(std::string("actors.partCondition.") + k) : std::string(); };
  struct Case {
    double ratio;
    const char* key;
  };
  // Each limit belongs to the worse state: 0.71 is still slightly injured, 0.7 is injured, 0.5
  // badly injured and 0.3 critically injured. The rows stand on both sides of each limit to hold
  // that.
  const Case byRatio[] = {{1, ""},          {0.71, "slightlyInjured"}, {0.7, "injured"},
                          {0.51, "injured"}, {0.5, "badlyInjured"},     {0.31, "badlyInjured"},
                          {0.3, "criticallyInjured"}, {0, "criticallyInjured"}};
  for (const Case& c : byRatio) {
    hand->hp = hand->maxHP * c.ratio;
    EXPECT_EQ(hand->condition(), key(c.key)) << c.ratio;
  }
  // Back to full hit points, so the words that follow can come only from the flags.
  hand->hp = hand->maxHP;
  hand->useless = true;
  EXPECT_EQ(hand->condition(), key("mangled"));
  hand->broken = true;
  EXPECT_EQ(hand->condition(), key("broken"));
  arm->useless = true;
  EXPECT_EQ(hand->condition(), key("mangled"));  // the parent's state comes first
  // Severing the arm makes the hand missing too, although no flag on the hand says so.
  arm->severed = true;
  EXPECT_EQ(hand->condition(), key("missing"));
  EXPECT_EQ(arm->condition(), key("missing"));
}

TEST_F(BodyQueryTest, PartNamesAreSpokenAndGraftedPartsKeepTheirRace) {
  auto a = withBody(BodyType::Humanoid);
  EXPECT_EQ(part(*a, "Left Hand")->displayName(), text::text("actors.parts.Left Hand"));
  // A part on its own, with no body and no parent: the spoken name is worked out from the name
  // alone, by splitting off a known part name at the end and taking what stands before it as the
  // race.
  actors::Part grafted;
  grafted.name = "Dire Wolf Front Left Paw";
  EXPECT_EQ(grafted.displayName(),
            text::text("actors.grafted", {{"race", "Dire Wolf"}, {"part", text::text("actors.parts.Front Left Paw")}}));
  // Without a known part name at the end there is nothing to split or look up, so the name is
  // shown as it is.
  grafted.name = "Tentacle";
  EXPECT_EQ(grafted.displayName(), "Tentacle");
}

TEST_F(BodyQueryTest, SlotsAndFreePartsFollowTheWearTypes) {
  auto a = withBody(BodyType::Humanoid);
  EXPECT_EQ(a->getNumberOfParts(WearType::Hands), 2);
  EXPECT_TRUE(a->canWear(WearType::Head));
  part(*a, "Head")->useless = true;
  EXPECT_FALSE(a->canWear(WearType::Head));
  // Holding something blocks a hand for a weapon but not for clothing, so the two queries below
  // give one hand and two.
  part(*a, "Left Hand")->wielding = true;
  EXPECT_EQ(names(a->getFreePartsFrom(WearType::Hands, ItemType::Weapon)), std::vector<std::string>{"Right Hand"});
  EXPECT_EQ(a->getFreePartsFrom(WearType::Hands, ItemType::Clothing).size(), 2u);
  EXPECT_TRUE(a->getFreePartsFrom(WearType::Hands, ItemType::Armor).empty());
  EXPECT_EQ(names(a->getEquipableParts()), (std::vector<std::string>{"Left Hand", "Right Hand", "Left Foot", "Right Foot"}));
  EXPECT_EQ(a->getNumberOfFatalParts(), 2);
  EXPECT_EQ(a->getMaxFatalPartHP(), 20);
  // The one-part slime shows the answer for a body without a fatal part, which is -1 and not 0.
  a->body = actors::bodyOfType(BodyType::Slime, "Goo", 10, 10);
  part(*a, "Body")->fatal = false;
  EXPECT_EQ(a->getMaxFatalPartHP(), -1);
  EXPECT_EQ(a->getTotalMassByLocation(BodyLocation::Torso | BodyLocation::Mid), 10);
  EXPECT_EQ(a->getTotalMassByLocation(BodyLocation::Torso), 0);  // equality, not a bit test
}

TEST_F(BodyQueryTest, LosingABalancePartCanFellTheActor) {
  // An avian's one wing holds its whole balance of 10.
  auto bird = withBody(BodyType::Avian, 10);
  EXPECT_FALSE(bird->hasBalance(*part(*bird, "Left Wing")));
  EXPECT_FALSE(bird->canStand);
  // A humanoid of 40 stands on a lost foot (30) but falls on the leg too (20).
  auto man = withBody(BodyType::Humanoid, 40);
  // The call changes the actor: it takes the part's 10 off the balance and updates canStand. The
  // losses add up, so the second call starts from 30 and ends at 20, exactly half of 40, which is
  // not enough.
  EXPECT_TRUE(man->hasBalance(*part(*man, "Left Foot")));
  EXPECT_TRUE(man->canStand);
  EXPECT_FALSE(man->hasBalance(*part(*man, "Left Leg")));
  EXPECT_FALSE(man->canStand);
}

TEST_F(BodyQueryTest, StandingIsMoreThanHalfTheBodyTypesBalance) {
  struct Case {
    BodyType type;
    double balanceMax;
    bool stands;
  };
  // The maximum is forced on each body so that it can differ from what the parts give.
  const Case cases[] = {
      {BodyType::FlightlessAvaian, 40, false},  // its legs give exactly half
      {BodyType::Humanoid, 40, true},
      {BodyType::Serpent, 40, false},
      {BodyType::Arachnid, 80, true},
      {BodyType::Slime, 0, true},  // no balance to keep
  };
  for (const Case& c : cases) {
    auto a = withBody(c.type, c.balanceMax);
    a->refreshStandingCapability();
    EXPECT_EQ(a->canStand, c.stands) << enumNumber(c.type);
  }
  auto man = withBody(BodyType::Humanoid, 40);
  // Refreshing counts the balance anew from the parts: 40 less the leg's 10. The Left Foot was not
  // marked, so its 10 still counts.
  part(*man, "Left Leg")->severed = true;
  man->refreshStandingCapability();
  EXPECT_EQ(man->balance, 30);
}

TEST_F(BodyQueryTest, WingsCarryFlightOnlyWhileBothAreWhole) {
  auto a = withBody(BodyType::HumanoidFlying, 10);
  // The flag alone does not put the actor in the air. Refreshing reads the parts when called, so
  // it has to be called again after the wing is hurt below.
  a->canFly = true;
  a->refreshFlight();
  EXPECT_TRUE(a->flying);
  part(*a, "Right Wing")->useless = true;
  a->refreshFlight();
  EXPECT_FALSE(a->flying);
  // A body without wings keeps what it had.
  auto slime = withBody(BodyType::Slime);
  slime->flying = true;
  slime->refreshFlight();
  EXPECT_TRUE(slime->flying);
}

}  // namespace
