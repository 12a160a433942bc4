// The player: gold, floors and their memory, who leads the party and when
// it counts as defeated, and the score the epitaph reads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actor_fixture.h"
#include "actors/constants.h"
#include "actors/player.h"
#include "core/random.h"
#include "dungeon/cell.h"
#include "text/text.h"

namespace {

using actors::Player;
using actors::StairDirection;

using PlayerTest = ActorTest;

// One hero's state, as the table below sets it.
struct HeroState {
  // The defaults describe a living hero under the player's control, so {} in the table below means
  // just that. The table fills these fields by position, so reordering them would silently change
  // its cases.
  bool dead = false;
  bool aiOnly = false;
  // Lifts the effect of aiOnly: a hero with both set still counts as standing and may lead.
  bool forcedAI = false;
  bool playerCharacter = true;
};

struct PartyCase {
  const char* what;
  std::vector<HeroState> heroes;
  bool defeated;
  int leader;  // index of the leader, -1 for none
};

TEST_F(PlayerTest, DefeatAndTheLeaderFollowWhoIsAliveAndUnderControl) {
  // Two questions are asked of each party and they can differ. A living ally that is no player
  // character keeps the party from defeat but cannot lead it, so that case has neither a defeat
  // nor a leader. An empty party counts as defeated.
  const PartyCase cases[] = {
      {"one hero", {{}}, false, 0},
      {"the only one dead", {{true}}, true, -1},
      {"the only one left to itself", {{false, true}}, true, -1},
      {"left to itself but forced to act alone", {{false, true, true}}, false, 0},
      {"the first dead, the second leads", {{true}, {}}, false, 1},
      {"the first left to itself", {{false, true}, {}}, false, 1},
      {"a living ally that is no player character", {{false, false, false, false}}, false, -1},
      {"nobody", {}, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = std::make_shared<Player>();
    int32_t seed = 0;
    for (const auto& s : c.heroes) {
      // Each hero gets a seed of its own, counted up from 1, so the party is the same on each run.
      auto h = core::withSeed(++seed, [&] { return actors::newBareActor(*tmpl(MonsterType::Human), true); });
      h->dead = s.dead;
      h->aiOnly = s.aiOnly;
      h->forcedAI = s.forcedAI;
      h->isPlayerCharacter_ = s.playerCharacter;
      p->hero.push_back(h);
    }
    EXPECT_EQ(p->allHeroesDefeated(), c.defeated);
    // Pointers are compared, so the leader must be the very hero in the list; -1 stands for a null
    // leader.
    EXPECT_EQ(p->leader(), c.leader < 0 ? nullptr : p->hero[static_cast<size_t>(c.leader)]);
  }
}

TEST_F(PlayerTest, ANewPlayerIsTheFirstAndGoldCountsOnlyWhatItGains) {
  auto first = actors::newPlayer();
  auto second = actors::newPlayer();
  // Making a second player does not replace the first as the one getPlayer returns.
  EXPECT_EQ(actors::getPlayer(), first);
  EXPECT_EQ(Player::players().size(), 2u);
  ASSERT_EQ(second->hero.size(), 1u);
  EXPECT_EQ(first->unexploredCells.size(), static_cast<size_t>(actors::MAX_DUNGEON_DEPTH));
  EXPECT_EQ(first->killsPerFloor, std::vector<int32_t>(actors::MAX_DUNGEON_DEPTH, 0));

  first->setGold(10);
  first->setGold(25);
  first->setGold(4);
  EXPECT_EQ(first->gold(), 4);
  // Only rises are added: 10, then 15 more to reach 25. The fall to 4 takes nothing away.
  EXPECT_EQ(first->totalGoldHandled, 25);

  first->setFloor(3);
  first->setFloor(1);
  EXPECT_EQ(first->floor(), 1);
  // Going back up leaves the deepest floor reached as it was.
  EXPECT_EQ(first->lowestLevel, 3);
}

TEST_F(PlayerTest, StairsAreRememberedPerFloorAndForgottenWithIt) {
  Player p;
  auto cell = std::make_shared<dungeon::Cell>(3, 4);
  p.rememberStairCell(StairDirection::Up, 7, cell);
  // Remembering floor 7 stretches the list to eight entries, and the floors skipped on the way
  // hold null.
  ASSERT_EQ(p.upstairCells.size(), 8u);
  for (int32_t f = 0; f < 7; ++f) EXPECT_EQ(p.stairCell(StairDirection::Up, f), nullptr) << f;
  EXPECT_EQ(p.stairCell(StairDirection::Up, 7), cell);
  // Up and down stairs are kept apart, so the same floor has no cell for the other direction.
  EXPECT_EQ(p.stairCell(StairDirection::Down, 7), nullptr);
  // A floor past the end or below zero is answered with null, so callers may ask without checking
  // the range.
  EXPECT_EQ(p.stairCell(StairDirection::Up, 8), nullptr);
  EXPECT_EQ(p.stairCell(StairDirection::Up, -1), nullptr);

  p.ensureFloorTracking(30);
  // Floors are used as indexes from zero, so tracking floor 30 takes 31 entries.
  ASSERT_EQ(p.unexploredCells.size(), 31u);
  EXPECT_EQ(p.killsPerFloor.size(), 31u);
  // unexploredCellsHere works on the current floor, so the floor has to be set before the cell is
  // added.
  p.setFloor(7);
  p.unexploredCellsHere().push_back(cell);
  p.forgetFloor(7);
  EXPECT_TRUE(p.unexploredCells[7].empty());
  EXPECT_EQ(p.stairCell(StairDirection::Up, 7), nullptr);

  p.addDamage(2, 5, actors::DamageKind::MagicTaken);
  p.addDamage(2, 3, actors::DamageKind::MagicTaken);
  // Each call adds its amount to the floor's sum and one to its count of hits: 5 + 3 = 8 in two
  // hits.
  EXPECT_EQ(p.damageByFloor[2].magicDamageTaken, 8);
  EXPECT_EQ(p.damageByFloor[2].magicHitsTaken, 2);
}

TEST_F(PlayerTest, TheEpitaphDoublesAHardScoreEveryTimeItIsReadAndCheatsScoreNothing) {
  auto p = actors::newPlayer();
  p->score = 300;
  p->hardMode = true;
  std::string line = text::text("actors.epitaph.score", {{"score", 600}});
  // Reading twice shows that the doubling happens only in the text. If it were stored, the second
  // reading would say 1200.
  for (int read = 0; read < 2; ++read) {
    std::string epitaph = p->getScoreDetails();
    EXPECT_NE(epitaph.find(line), std::string::npos) << epitaph;
  }
  EXPECT_EQ(p->score, 300);
  EXPECT_TRUE(p->suspendOnlySaves());

  p->usedCheats = true;
  // Cheating wins over hard mode, which is still on here.
  EXPECT_NE(p->getScoreDetails().find(text::text("actors.epitaph.score", {{"score", 0}})), std::string::npos);
}

TEST_F(PlayerTest, TheEpitaphTellsAnEscapeFromADefeat) {
  auto p = actors::newPlayer();
  auto founder = p->hero.front();
  // A new player starts without gold, so the total handled and the gold held are both 40.
  p->setGold(40);
  p->exploits = {"Slew a dragon."};
  std::string escaped = p->getScoreDetails();
  EXPECT_EQ(escaped.rfind(p->epitaphOpening(), 0), 0u) << escaped;
  EXPECT_NE(escaped.find(text::text("actors.epitaph.allSurvived", {{"leader", founder->name()}})), std::string::npos);
  // Each exploit is followed by a space, which is part of the text looked for.
  EXPECT_NE(escaped.find("Slew a dragon. "), std::string::npos);
  EXPECT_NE(escaped.find(text::text("actors.epitaph.goldLeftOver", {{"total", 40}, {"gold", 40}})),
            std::string::npos);

  // The founder is the only hero, so this death turns the same player's epitaph from an escape
  // into a defeat.
  founder->dead = true;
  std::string fallen = p->getScoreDetails();
  std::string wandered = text::text("actors.epitaph.wandered", {{"leader", founder->name()}, {"elapsed", ""}});
  // The elapsed time is not known here, so it is left blank and the trailing spaces are cut. What
  // remains is the part of the sentence before the time.
  wandered = wandered.substr(0, wandered.find_last_not_of(' ') + 1);
  EXPECT_NE(fallen.find(wandered), std::string::npos) << fallen;
  EXPECT_NE(fallen.find(text::text("actors.epitaph.goldDied", {{"total", 40}, {"gold", 40}})), std::string::npos);
  EXPECT_EQ(fallen.find(text::text("actors.epitaph.allSurvived", {{"leader", founder->name()}})), std::string::npos);
}

}  // namespace
