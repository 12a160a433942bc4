// The branch bosses: each factory's foes in order with their figures, where
// they wait and what kind of battle they make.
#include <gtest/gtest.h>

#include "actors/actor.h"
#include "actors/part.h"
#include "combat/branch_bosses.h"
#include "combat/combat_fixture.h"
#include "combat/combat_wiring.h"
#include "core/random.h"
#include "items/item.h"

namespace {

class BranchBossTest : public CombatTest {
 protected:
  // The base set-up runs first and the combat table is wired after it, before any test builds an
  // encounter.
  void SetUp() override {
    CombatTest::SetUp();
    combat::wireCombatDeps();
  }
};

}  // namespace

TEST_F(BranchBossTest, EachFactoryBuildsItsCourtInOrder) {
  struct Case {
    const char* name;
    size_t count;
    LocationType where;
    SpecialEncounter special;
    // Both lists are indexed in step with the encounter's actors, so each needs exactly count
    // entries; a change in a factory's order means reordering them too.
    std::vector<double> maxHP;  // before the levels' gains; 0: the template's own
    std::vector<int32_t> levels;  // 0: unchanged
  } cases[] = {
      {"TheNeverkeep", 1, LocationType::StairDown, SpecialEncounter::MirrorEncounter, {0}, {0}},
      {"TheGatesOfAlyssandria", 4, LocationType::AnyRoom, SpecialEncounter::FinalBattle, {2000, 5000, 2000, 2000},
       {10, 2, 0, 10}},
      {"OgmoksMound", 4, LocationType::StairDown, SpecialEncounter::None, {500, 0, 0, 0}, {3, 4, 4, 4}},
      {"TheElements", 4, LocationType::StairDown, SpecialEncounter::None, {700, 700, 700, 700}, {3, 3, 3, 3}},
      {"Ossuary", 5, LocationType::StairDown, SpecialEncounter::None, {300, 300, 300, 300, 1000}, {3, 2, 2, 0, 3}},
      {"OldMineWorks", 1, LocationType::StairDown, SpecialEncounter::None, {0}, {0}},
      {"GoblinStronghold", 4, LocationType::StairDown, SpecialEncounter::None, {0, 250, 0, 0}, {3, 2, 3, 0}},
  };
  for (const auto& c : cases) {
    std::shared_ptr<combat::EncounterSpecific> boss;
    // The fixed seed makes whatever the factory draws the same on each run, and each branch starts
    // from that seed afresh, so adding a row doesn't disturb the others.
    core::withSeed(5, [&] { boss = combat::branchEncounter(c.name); });
    // The fatal check is needed because the lines below dereference the pointer.
    ASSERT_TRUE(boss) << c.name;
    EXPECT_EQ(boss->locationType, c.where) << c.name;
    EXPECT_EQ(boss->special, c.special) << c.name;
    // A new encounter must come out neither finished nor already placed.
    EXPECT_FALSE(boss->completed || boss->set) << c.name;
    EXPECT_TRUE(boss->encounterText && !boss->encounterText->empty()) << c.name;
    EXPECT_TRUE(boss->encounterExploit && !boss->encounterExploit->empty()) << c.name;
    // The reflections' defaults.
    EXPECT_DOUBLE_EQ(boss->mirrorHpScale, 3) << c.name;
    EXPECT_EQ(boss->mirrorLimit, 0) << c.name;
    ASSERT_EQ(boss->actors.size(), c.count) << c.name;
    for (size_t i = 0; i < c.count; ++i) {
      const auto& a = boss->actors[i];
      ASSERT_TRUE(a) << c.name << " " << i;
      // The table holds the figure before level gains, so the check is a lower bound: a foe listed
      // with 2000 may end up higher. An entry of 0 skips the check.
      if (c.maxHP[i] > 0) {
        EXPECT_GE(a->maxHP, c.maxHP[i]) << c.name << " " << i;
      }
      if (c.levels[i] > 0) {
        EXPECT_EQ(a->experienceLevel, c.levels[i]) << c.name << " " << i;
      }
      // These two branches are left out of the naming check; in the others every foe must be
      // marked as named.
      if (std::string(c.name) != "TheNeverkeep" && std::string(c.name) != "OldMineWorks") {
        EXPECT_TRUE(a->named) << c.name << " " << i;
      }
    }
  }
  // An unknown name is answered with null, not with an exception.
  EXPECT_EQ(combat::branchEncounter("NoSuchBranch"), nullptr);
}

TEST_F(BranchBossTest, TheCourtsCarryTheirSpecials) {
  std::shared_ptr<combat::EncounterSpecific> gates, goblins, ossuary;
  // The three courts share one seeded run, so changing the order of these calls changes the draws
  // that the later ones get.
  core::withSeed(9, [&] {
    gates = combat::theGatesOfAlyssandria();
    goblins = combat::goblinStronghold();
    ossuary = combat::ossuary();
  });
  // A crystal has no natural weapons and the fire or water weakness.
  const auto& red = gates->actors[0];
  EXPECT_FALSE(red->canAttack());
  // The two crystals checked differ in their weakness: the first takes water, the third fire, and
  // a value of 2 marks it.
  EXPECT_DOUBLE_EQ(red->resistances.getElementResistance(Element::Water), 2);
  EXPECT_DOUBLE_EQ(gates->actors[2]->resistances.getElementResistance(Element::Fire), 2);
  EXPECT_EQ(gates->actors[1]->firstName(), "Alyssa");
  EXPECT_EQ(gates->actors[1]->gender, Gender::Female);
  // The Goblin King holds his twins.
  const auto& king = goblins->actors[1];
  // Natural weapons are equipped items too, flagged bodyItem, so they are skipped and only real
  // gear is counted.
  int held = 0;
  for (const auto& p : king->body)
    if (p->equipped && !p->equipped->bodyItem) {
      ++held;
      EXPECT_TRUE(p->equipped->notSellable);
      EXPECT_TRUE(p->equipped->isMagic);
      EXPECT_FALSE(p->equipped->identified());
    }
  EXPECT_EQ(held, 2);
  // Olimar and his guards are skeletons.
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ossuary->actors[i]->undead, UndeadType::Skeleton) << i;
}
