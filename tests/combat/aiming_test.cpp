// Aiming: the cycle a target menu's sideways keys walk, what each aim is
// spoken as, and a hero's aim where the target has nothing.
#include <gtest/gtest.h>

#include <memory>

#include "actors/part.h"
#include "combat/combat_fixture.h"
#include "menus/menu.h"
#include "text/text.h"

namespace {

using AimingTest = CombatTest;

// Checks how a battle aim is chosen, put into words and confirmed. An encounter keeps the aim for
// a menu while cycleAim steps through the target's locations plus one "anywhere" entry,
// BodyLocation::None; describeAim turns an aim into speech, and confirmAim decides at the attack
// whether it still stands.
TEST_F(AimingTest,
       TheSidewaysKeysWalkTheTargetsLocationsAndAnywhereWrappingEachWay) {
  auto hero = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Goblin, false);
  auto e = battle({hero}, {foe});
  auto cycle = combat::Encounter::aimableLocations(*foe);
  ASSERT_GE(cycle.size(), 2u);
  EXPECT_EQ(cycle.front(), BodyLocation::Head);
  auto menu = std::make_shared<menus::Menu>();
  menu->type = MenuType::BattleEnemy;

  // The menu has no aim yet, so a first step forward leaves "anywhere" and lands on the first
  // location.
  e->cycleAim(menu, foe, 1);
  EXPECT_EQ(e->menuAimFor(menu), cycle[0]);
  e->cycleAim(menu, foe, 1);
  EXPECT_EQ(e->menuAimFor(menu), cycle[1]);
  // From cycle[1] the first step back gives cycle[0] and the second gives None.
  e->cycleAim(menu, foe, -1);
  e->cycleAim(menu, foe, -1);
  EXPECT_EQ(e->menuAimFor(menu),
            BodyLocation::None); // anywhere closes the cycle
  e->cycleAim(menu, foe, -1);
  EXPECT_EQ(e->menuAimFor(menu),
            cycle.back()); // and wraps to the last location
  EXPECT_EQ(e->menuAimFor(std::make_shared<menus::Menu>()),
            BodyLocation::None); // another menu has no aim

  // A new menu starts afresh, back at the last aim the battle recorded.
  e->lastAim = cycle[1];
  auto next = std::make_shared<menus::Menu>();
  // The first step in a new menu restores the recorded aim instead of moving past it: the result
  // is cycle[1], not cycle[2]. The call returns the line to be spoken.
  EXPECT_EQ(e->cycleAim(next, foe, 1),
            combat::Encounter::describeAim(*foe, cycle[1]));
  EXPECT_EQ(e->menuAimFor(next), cycle[1]);
  // With just two locations cycle[1] is the last, so the next step is "anywhere".
  e->cycleAim(next, foe, 1);
  EXPECT_EQ(e->menuAimFor(next),
            cycle.size() > 2 ? cycle[2] : BodyLocation::None);
}

TEST_F(AimingTest, AnAimIsSpokenAsThePartsThereWithWhatTheyWearOrHold) {
  auto foe = make(MonsterType::Human, false);
  EXPECT_EQ(combat::Encounter::describeAim(*foe, BodyLocation::None),
            text::text("combat.aim.anywhere"));
  auto head = foe->partsAt(BodyLocation::Head);
  ASSERT_FALSE(head.empty());
  std::string parts;
  // Joins the names in the order partsAt gives them, with a separator between parts but none
  // before the first.
  for (const auto &p : head)
    parts += (parts.empty() ? "" : text::text("combat.aim.partsSeparator")) +
             p->displayName();
  EXPECT_EQ(combat::Encounter::describeAim(*foe, BodyLocation::Head),
            text::text("combat.aim.parts", {{"parts", parts}}));
}

TEST_F(AimingTest, AHerosAimWhereTheTargetHasNoPartIsDroppedWithALine) {
  auto hero = make(MonsterType::Human, true);
  auto foe = make(MonsterType::Human, false);
  auto legless = make(MonsterType::Human, false);
  // partsAt leaves out useless parts, so marking all of them empties the location.
  for (const auto &p : legless->partsAt(BodyLocation::LowerLeft))
    p->useless = true; // lost
  ASSERT_TRUE(legless->partsAt(BodyLocation::LowerLeft).empty());
  EXPECT_EQ(combat::Encounter::confirmAim(*hero, *foe, BodyLocation::LowerLeft),
            BodyLocation::LowerLeft);
  // The same missing leg, but the attacker isn't a hero, so the aim is kept.
  EXPECT_EQ(
      combat::Encounter::confirmAim(*foe, *legless, BodyLocation::LowerLeft),
      BodyLocation::LowerLeft);
  EXPECT_EQ(
      combat::Encounter::confirmAim(*hero, *legless, BodyLocation::LowerLeft),
      BodyLocation::None);
  EXPECT_EQ(combat::Encounter::confirmAim(*hero, *legless, BodyLocation::None),
            BodyLocation::None);
}

} // namespace
