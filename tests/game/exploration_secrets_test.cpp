// A hand-drawn floor's spots and the secret door one opens, the route to a
// secret the party knows of, the search for one, and the room a branch's
// boss waits in.
#include <gtest/gtest.h>

#include "abilities/locate_secret.h"
#include "actors/actor.h"
#include "actors/race.h"
#include "dungeon/blueprint_registry.h"
#include "exploration_fixture.h"
#include "game/branch_boss.h"
#include "magic/ability_mold.h"
#include "magic/cast_records.h"

namespace {

using dungeon::Point;

// One row: A (the start), a door, spots a (words once), c (words every
// time) and b (opens the secret door beside it), the secret door, and B.
//   #A+a.c.b=B#
std::shared_ptr<dungeon::Dungeon> spotRow() {
  dungeon::BlueprintDefinition def;
  def.id = "spot-row";
  def.name = "Spot row";
  def.map = {"###########", "#A+a.c.b=B#", "###########"};
  dungeon::RoomEntry start, down;
  start.start = true;
  down.down = true;
  def.rooms.set("A", start);
  def.rooms.set("B", down);
  dungeon::SpotEntry once, again, opens;
  once.say = "Water drips here.";
  again.say = "Wind moans here.";
  again.again = true;
  opens.opens = true;
  def.spots.set("a", once);
  def.spots.set("c", again);
  def.spots.set("b", opens);
  return dungeon::Dungeon::fromBlueprint(*dungeon::defineBlueprint(def), 0);
}

class SpotTest : public ExplorationTest {
 protected:
  void SetUp() override {
    ExplorationTest::SetUp();
    floor = spotRow();
    dungeon::setDungeonFloors({floor});
  }
  void standAt(Point cell) { p().position = p().lastPosition = cell; }
};

TEST_F(SpotTest, ASpotSpeaksItsWordsOnceUnlessToldAgain) {
  struct Case {
    Point cell;
    const char* words;
    int heardAfterTwo;
  } cases[] = {{{3, 1}, "Water drips here.", 1}, {{5, 1}, "Wind moans here.", 2}};
  for (const Case& c : cases) {
    standAt(c.cell);
    game::takeStep(*game);
    game::takeStep(*game);
    EXPECT_EQ(heard(c.words), c.heardAfterTwo) << c.words;
    EXPECT_EQ(game->spotWords(), c.words);
  }
}

TEST_F(SpotTest, ASpotWhoseGlyphTheLegendLacksIsSkipped) {
  floor->spots.push_back({4, 1, "z", false});
  standAt({4, 1});
  said.clear();
  game::takeStep(*game);
  EXPECT_EQ(game->spotWords(), "");
  EXPECT_FALSE(game::pushSecretDoor(*game, Direction::East));
  EXPECT_EQ(heard("Water drips here."), 0);
}

TEST_F(SpotTest, PushingFromTheSpotOpensTheSecretDoorOnce) {
  standAt({7, 1});
  p().knownSecretLocation = Point{8, 1};
  p().knownSecretFloor = 0;
  ASSERT_TRUE(floor->inflatedGrid(8, 1).hidden);
  game->moveKey(Direction::East);
  EXPECT_FALSE(floor->inflatedGrid(8, 1).hidden);
  EXPECT_EQ(p().position, (Point{7, 1}));  // the push is the whole move
  EXPECT_EQ(heard(line("explore.secretDoor.opens")), 1);
  EXPECT_FALSE(p().knownSecretLocation);
  // Now the way is open; pushing another way opens nothing.
  EXPECT_FALSE(game::pushSecretDoor(*game, Direction::North));
  game->moveKey(Direction::East);
  EXPECT_EQ(p().position, (Point{8, 1}));
  EXPECT_EQ(heard(line("explore.secretDoor.opens")), 1);
}

TEST_F(SpotTest, TheRouteToAKnownSecretUsesTheSpellsWords) {
  EXPECT_FALSE(game->secretKnown());
  standAt({3, 1});
  p().knownSecretLocation = Point{9, 1};
  p().knownSecretFloor = 0;
  ASSERT_TRUE(game->secretKnown());
  game->directionsToSecret("Mysterious area");
  EXPECT_EQ(heard("Mysterious area east 6."), 1);
  p().knownSecretFloor = 3;
  game->directionsToSecret("Mysterious area");
  EXPECT_EQ(heard(line("magic.spells.locateSecret.notOnThisFloor")), 1);
}

// A locate-secret technique that records who used it.
class Hunch : public magic::AbilityMold {
 public:
  Hunch() {
    abilityID = AbilityId::LocateSecret;
    abilityClass = AbilityClass::Technique;
    type = AbilityType::Active;
  }
  void act(const magic::AbilityAttributes& attributes) override {
    actors.push_back(attributes.actingActor);
    floors.push_back(attributes.dungeon);
  }
  std::vector<std::shared_ptr<actors::Actor>> actors;
  std::vector<std::shared_ptr<dungeon::Dungeon>> floors;
  int32_t uses = 0;
};

TEST_F(SpotTest, TheSearchFallsToTheFirstSeekerWithUsesLeft) {
  game->secretSearch();
  EXPECT_EQ(heard(line("explore.search.noSeeker")), 1);

  auto first = p().hero.front();
  auto second = actors::defaultHuman();
  p().hero.push_back(second);
  auto spent = std::make_shared<Hunch>(), fresh = std::make_shared<Hunch>();
  fresh->uses = 2;
  first->race->abilities.push_back(spent);
  second->race->abilities.push_back(fresh);
  game->locateSecretUsesLeft.fill([](std::shared_ptr<magic::AbilityMold> a) {
    return std::static_pointer_cast<Hunch>(a)->uses;
  });
  game->secretSearch();
  ASSERT_EQ(fresh->actors.size(), 1u);
  EXPECT_EQ(fresh->actors[0], second);
  EXPECT_EQ(fresh->floors[0], floor);
  // With no uses left anywhere the first seeker answers (and says why).
  fresh->uses = 0;
  game->secretSearch();
  EXPECT_EQ(spent->actors.size(), 1u);
  // Only a seeker with uses left offers the search on the exploration menu.
  game::contextMenu(*game);
  for (const auto& row : game->activeMenu()->items)
    EXPECT_EQ(row.name.rfind(line("explore.context.locateSecret"), 0), std::string::npos) << row.name;
}

// The thief's own hunch, unfilled by any stand-in: three uses a run, and the
// exploration menu offers the search only while one is left.
TEST_F(SpotTest, TheThiefsHunchOffersTheSearchWhileUsesAreLeft) {
  auto hunch = std::make_shared<abilities::AbilityLocateSecret>();
  p().hero.front()->race->abilities.push_back(hunch);
  auto offered = [&] {
    game::contextMenu(*game);
    int rows = 0;
    for (const auto& row : game->activeMenu()->items)
      if (row.name.rfind(line("explore.context.locateSecret"), 0) == 0) ++rows;
    game->activeMenu()->active = false;
    return rows;
  };
  EXPECT_EQ(game->locateSecretUsesLeft(hunch), abilities::LOCATE_SECRET_USES_PER_RUN);
  EXPECT_EQ(offered(), 1);
  hunch->usesRemaining = 0;
  EXPECT_EQ(offered(), 0);
  // Any other ability with the same purpose counts no uses.
  EXPECT_EQ(game->locateSecretUsesLeft(std::make_shared<Hunch>()), 0);
}

class BossRoomTest : public ExplorationTest {};

TEST_F(BossRoomTest, TheBossIsPlacedOnceInAFreeRoomOrTheStairRoom) {
  // The west room holds the stair up, the east one the stair down.
  game::BranchBoss boss;
  boss.actors = {actors::defaultHuman()};
  boss.encounterText = "The warden rises.";
  boss.exploit = "Felled the warden.";
  floor->rooms[1]->isShop = true;
  auto room = game::placeBranchBoss(*floor, boss);
  ASSERT_EQ(room, floor->rooms[1]);
  EXPECT_TRUE(boss.placed);
  EXPECT_EQ(room->guardians.size(), 1u);
  EXPECT_TRUE(room->encounterActive);
  EXPECT_FALSE(room->isShop);
  EXPECT_EQ(room->encounterText, "The warden rises.");
  EXPECT_EQ(room->encounterExploit, "Felled the warden.");
  EXPECT_TRUE(game::isBranchBossRoom(boss, 3, 3, *room));
  EXPECT_FALSE(game::isBranchBossRoom(boss, 2, 3, *room));
  // Entering the branch again places no second copy.
  EXPECT_EQ(game::placeBranchBoss(*floor, boss), nullptr);
  EXPECT_EQ(room->guardians.size(), 1u);

  // With the only room off the stair taken, a free stair-up room is next;
  // a boss bound to the stair down waits there whatever it holds.
  game::BranchBoss next;
  EXPECT_EQ(game::branchBossRoom(*floor, next), floor->rooms[0]);
  next.anyRoom = false;
  EXPECT_EQ(game::branchBossRoom(*floor, next), floor->rooms[1]);
}

}  // namespace
