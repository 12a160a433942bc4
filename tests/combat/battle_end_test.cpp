// After a battle: the corpses a floor keeps, the experience a victory
// gives, and the battle's entries that the modules below it answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "combat/combat_deps.h"
#include "combat/combat_fixture.h"
#include "combat/combat_wiring.h"
#include "combat/encounter_creation.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/ability_mold.h"
#include "text/text.h"

namespace {

using BattleEndTest = CombatTest;

// Only the type is set, since that is what tells a corpse from the other item on the floor.
std::shared_ptr<items::Item> corpse() {
  auto c = std::make_shared<items::Item>();
  c->type = ItemType::Corpse;
  return c;
}

TEST_F(BattleEndTest, TheOldestCorpsesAwayFromThePartyGoWhenAFloorHoldsTooMany) {
  dungeon::Dungeon floor;
  const dungeon::Point party{1, 1};
  auto other = std::make_shared<items::Item>();
  floor.ground(0, 0)->add(other);  // not a corpse: stays
  // Three corpses lie under the party and 22 more run down column 2, one to a cell, so the total
  // is 25 and the cap of 20 has five to remove.
  for (int i = 0; i < 3; ++i) floor.ground(party)->add(corpse());
  for (int y = 0; y < 22; ++y) floor.ground(2, y)->add(corpse());
  // Keeps the pointer to the first corpse expected to survive, so that the check below proves it
  // is the same item and not merely that the cell holds one.
  auto sixthElsewhere = floor.ground(2, 5)->items.front();
  EXPECT_EQ(combat::capCorpses(floor, party), 5);  // 25 corpses, 20 kept
  EXPECT_EQ(floor.ground(party)->items.size(), 3u);
  EXPECT_EQ(floor.ground(0, 0)->items.size(), 1u);
  // The five removed are those in rows 0 to 4, the first in cell order; the party's three count
  // towards the 25 but are passed over.
  for (int y = 0; y < 5; ++y) EXPECT_TRUE(floor.ground(2, y)->items.empty()) << y;
  EXPECT_EQ(floor.ground(2, 5)->items.front(), sixthElsewhere);
  // With 20 left the floor is at the cap, not over it, so a second call removes nothing.
  EXPECT_EQ(combat::capCorpses(floor, party), 0);
}

TEST_F(BattleEndTest, VictoryGivesAHundredPerDangerLevelScaledByOverLevelRounded) {
  auto hero = make(MonsterType::Human, true);
  player->hero = {hero};
  auto a = make(MonsterType::Goblin, false), b = make(MonsterType::Goblin, false);
  a->dangerLevel = 3;
  b->dangerLevel = 2;
  // Three extra levels add 15 percent, 5 for each. The foes are then worth 300 and 230, which
  // makes the 530 looked for below.
  b->overLevel = 3;  // 2 × 1.15 = 2.3
  a->dead = b->dead = true;
  auto e = battle({hero}, {a, b});
  // Empties the record so that the search sees only lines spoken by the completion check.
  spoken.clear();
  e->checkBattleCompletion(player);
  EXPECT_FALSE(e->active);
  EXPECT_NE(std::find(spoken.begin(), spoken.end(), text::text("combat.victory.experience", {{"amount", 530}})),
            spoken.end());
}

TEST_F(BattleEndTest, TheBestRangeAbilityIsTheFirstActiveOfTheHighestAndNoneUsableGivesNothing) {
  combat::wireCombatDeps();
  auto mk = [](double upper, AbilityType type) {
    auto a = std::make_shared<magic::AbilityMold>();
    a->family = EffectFamily::Damage;
    a->type = type;
    a->damageRange = core::FloatRange{0, upper};
    return a;
  };
  // The passive one has the highest range of all, so it would win if the type were ignored; high
  // and tie differ only in identity, which shows that the earlier entry wins a tie.
  auto low = mk(5, AbilityType::Active), high = mk(9, AbilityType::Active), tie = mk(9, AbilityType::Active),
       passive = mk(20, AbilityType::Passive);
  auto& d = combat::combatDeps();
  combat::AbilityList list{low, passive, high, tie};
  EXPECT_EQ(d.getBestRangeAbility(list, EffectFamily::Damage), high);
  // A list with nothing but a passive ability counts as empty, and the answer is null rather than
  // an error.
  EXPECT_EQ(d.getRandomAbility({passive}, EffectFamily::Damage, nullptr), nullptr);
}

}  // namespace

namespace {

TEST_F(BattleEndTest, FallenHeroesLoseTheBattleUnlessTheRestOfASplitPartyStandsOrOneIsForcedToFight) {
  struct Case {
    const char* what;
    bool alone, otherStands, forced;
    bool completed, defeated;
  } cases[] = {
      {"the whole party falls", false, false, false, false, true},
      {"part of a split party falls, the rest stands", true, true, false, true, false},
      {"a split party falls to the last", true, false, false, false, true},
      {"a hero forced to fight lives on", false, false, true, false, false},
  };
  for (const auto& c : cases) {
    auto fighter = make(MonsterType::Human, true);
    auto other = make(MonsterType::Human, true);
    auto foe = make(MonsterType::Goblin, false);
    fighter->dead = true;
    // The second hero is down in the first and third rows only. In the forced row he is alive but
    // marked aiOnly, so he doesn't count as standing, while forcedAI keeps the battle open.
    other->dead = !c.otherStands && !c.forced;
    other->forcedAI = c.forced;
    other->aiOnly = c.forced;  // counted as down, yet it fights on
    player->hero = {fighter, other};
    // When the party is split, the second hero is left out of the encounter but stays in
    // player->hero, which is where the check can still find him.
    auto e = battle(c.alone ? combat::ActorList{fighter} : combat::ActorList{fighter, other}, {foe});
    e->alone = c.alone;
    int completed = 0, defeated = 0;
    // Counting the calls rather than setting a flag also catches an event that is raised twice.
    e->encounterCompleted.push_back([&](combat::Encounter&, const combat::EncounterEventArgs&) { ++completed; });
    e->playerDefeated.push_back([&](combat::Encounter&, const combat::EncounterEventArgs&) { ++defeated; });
    spoken.clear();
    e->checkBattleCompletion(player);
    EXPECT_EQ(completed, c.completed ? 1 : 0) << c.what;
    EXPECT_EQ(defeated, c.defeated ? 1 : 0) << c.what;
    // Only the forced row expects neither event, so it is the one case where the battle must
    // remain active.
    EXPECT_EQ(e->active, !c.completed && !c.defeated) << c.what;
    bool fallen = std::find(spoken.begin(), spoken.end(), text::text("combat.defeat.party")) != spoken.end();
    EXPECT_EQ(fallen, c.defeated) << c.what;
  }
}

}  // namespace
