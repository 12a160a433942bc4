// The player on the floors: where the party stands after entering a floor
// or taking a stair, the stair cells remembered again after the floors were
// loaded anew, the ground underfoot, and spent ammunition cleared from a
// whole floor.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "actors/player.h"
#include "actors/actor_deps.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_wiring.h"
#include "dungeon/floors.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "items/quiver.h"
#include "items/item_fixture.h"
#include "blueprint_fixtures.h"

namespace {

using actors::Player;
using actors::StairDirection;
using dungeon::Dungeon;
using dungeon::Point;
using items::ItemPtr;

class PlayerFloors : public ItemTest {
 protected:
  struct Stairs {
    bool up = false, down = false;
  };
  // Rooms A (1, 1), B (5, 1) and C (9, 1) in a row, with the stairs given
  // for A and C.
  static std::shared_ptr<Dungeon> row(Stairs a, Stairs c, int32_t floor = 1) {
    auto d = Dungeon::fromBlueprint(blueprint_fixtures::parse({"###########", "#A+.+B+.+C#", "###########"},
                                                              {{"A", {{"up", true}}}, {"C", {{"down", true}}}}),
                                    floor);
    d->rooms[0]->upstair = a.up;
    d->rooms[0]->downstair = a.down;
    d->rooms[2]->upstair = c.up;
    d->rooms[2]->downstair = c.down;
    return d;
  }
  static actors::CellRef copyOf(const Dungeon& floor, Point tile) {
    return std::make_shared<dungeon::Cell>(floor.inflatedGrid(tile));
  }
};

TEST_F(PlayerFloors, ThePartyArrivesWhereItsWayLeadsOrStaysPut) {
  struct Case {
    const char* what;
    Stairs a, c;
    void (Player::*move)(std::shared_ptr<Dungeon>);
    Point expected;
  };
  const Point before{3, 1};
  const Case cases[] = {
      {"entering: the first room without a stair down", {true, false}, {false, true}, &Player::enterDungeon, {1, 1}},
      {"entering a floor whose first room goes down", {false, true}, {}, &Player::enterDungeon, {5, 1}},
      {"up: at the stair down", {true, false}, {false, true}, &Player::ascend, {9, 1}},
      {"down: at the stair up", {true, false}, {false, true}, &Player::descend, {1, 1}},
      {"down: the first room with a stair up", {}, {true, true}, &Player::descend, {9, 1}},
      {"down onto a floor without a stair up", {}, {false, true}, &Player::descend, before},
      {"up onto a floor without a stair down", {true, false}, {}, &Player::ascend, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto player = party();
    player->position = before;
    auto floor = row(c.a, c.c);
    ((*player).*c.move)(floor);
    EXPECT_EQ(Player::currentDungeon(), floor);
    EXPECT_EQ(player->position, c.expected);
  }
  auto floor = row({true, false}, {});
  EXPECT_EQ(Player::arrivalPoint(*floor, StairDirection::Down), (Point{1, 1}));
  EXPECT_FALSE(Player::arrivalPoint(*floor, StairDirection::Up).has_value());
}

TEST_F(PlayerFloors, StairCellsAreRememberedAgainOnTheLoadedFloorsOrForgotten) {
  auto player = party();
  // Floor 1 goes up from A and down from C; floor 2 goes up from A only.
  std::vector<std::shared_ptr<Dungeon>> before = {nullptr, row({true, false}, {false, true}, 1),
                                                  row({true, false}, {}, 2)};
  player->rememberStairCell(StairDirection::Up, 1, copyOf(*before[1], {1, 1}));
  player->rememberStairCell(StairDirection::Down, 1, copyOf(*before[1], {9, 1}));
  // Remembered for floor 2 on a tile whose room holds no stair down.
  player->rememberStairCell(StairDirection::Down, 2, copyOf(*before[2], {9, 1}));
  // A corridor tile is in no room at all.
  player->rememberStairCell(StairDirection::Up, 2, copyOf(*before[2], {3, 1}));

  // The loaded floors are new objects; the remembered cells are copies.
  std::vector<std::shared_ptr<Dungeon>> loaded = {nullptr, row({true, false}, {false, true}, 1),
                                                  row({true, false}, {}, 2)};
  player->realignStairCells(loaded);
  EXPECT_EQ(player->stairCell(StairDirection::Up, 1).get(), &loaded[1]->inflatedGrid(1, 1));
  EXPECT_EQ(player->stairCell(StairDirection::Down, 1).get(), &loaded[1]->inflatedGrid(9, 1));
  EXPECT_EQ(player->stairCell(StairDirection::Down, 2), nullptr);
  EXPECT_EQ(player->stairCell(StairDirection::Up, 2), nullptr);
  EXPECT_EQ(player->stairCell(StairDirection::Up, 0), nullptr);

  // A cell of a floor's very tiles belongs to that floor, whatever index it
  // was remembered under; a floor that is gone forgets its cells.
  player->rememberStairCell(StairDirection::Down, 2, player->stairCell(StairDirection::Down, 1));
  player->rememberStairCell(StairDirection::Down, 1, nullptr);
  player->rememberStairCell(StairDirection::Up, 3, copyOf(*loaded[1], {1, 1}));
  player->realignStairCells(loaded);
  EXPECT_EQ(player->stairCell(StairDirection::Down, 1).get(), &loaded[1]->inflatedGrid(9, 1));
  EXPECT_EQ(player->stairCell(StairDirection::Down, 2), nullptr);
  EXPECT_EQ(player->stairCell(StairDirection::Up, 3), nullptr);
}

TEST_F(PlayerFloors, TheGroundUnderfootIsTheCurrentFloorsTile) {
  // The module's own wiring, not the fixture's stand-in ground.
  items::wireItemDeps();
  EXPECT_EQ(items::itemDeps().getPlayerLocationInventory(), nullptr);  // no player yet
  auto player = party();
  EXPECT_EQ(items::itemDeps().getPlayerLocationInventory(), nullptr);  // no floor yet
  auto floor = row({true, false}, {false, true});
  player->descend(floor);
  EXPECT_EQ(items::itemDeps().getPlayerLocationInventory(), floor->ground(1, 1));
  player->position = {7, 1};
  EXPECT_EQ(actors::getPlayerLocationInventory(), floor->ground(7, 1));
  player->position = {-1, 40};
  EXPECT_EQ(actors::getPlayerLocationInventory(), nullptr);

  // The actors reach the current floor and the run's floors through the
  // floors' wiring.
  dungeon::wireFloorServices();
  EXPECT_EQ(actors::actorDeps().currentDungeon(), floor);
  dungeon::setDungeonFloors({nullptr, floor});
  EXPECT_EQ(actors::actorDeps().dungeonFloor(1), floor);
  EXPECT_EQ(actors::actorDeps().dungeonFloor(0), nullptr);
}

TEST_F(PlayerFloors, SpentAmmunitionLeavesEveryTileOfTheFloor) {
  auto player = party();
  auto floor = row({true, false}, {false, true});
  auto arrow = [&](double quality) { return maker->weapon({WeaponType::Arrow, quality, MonsterType::Human}); };
  ItemPtr quiver = arrow(0.5);
  ASSERT_EQ(items::addToQuiver(*player, quiver, items::QuiverSpeech::None), items::QuiverResult::Added);

  // Spent arrows in both far corners and in a room, beside things that stay.
  const Point corners[] = {{0, 0}, {floor->ground.width() - 1, floor->ground.height() - 1}, {5, 1}};
  for (Point p : corners) floor->ground(p)->add(arrow(0.5));
  ItemPtr better = arrow(0.9), potion = stack(StackType::HealingPotion, 2);
  ItemPtr special = arrow(0.2);
  special->isMagic = true;
  floor->ground(5, 1)->add(better);
  floor->ground(5, 1)->add(potion);
  floor->ground(7, 1)->add(special);

  items::discardSpentAmmo(*player, floor.get());
  for (Point p : {corners[0], corners[1]}) {
    EXPECT_TRUE(floor->itemsAt(p).empty()) << p.x << "," << p.y;
  }
  EXPECT_EQ(floor->itemsAt({5, 1}), (items::ItemList{better, potion}));
  EXPECT_EQ(floor->itemsAt({7, 1}), (items::ItemList{special}));

  // Taking up the better arrows clears the old grade from the current floor.
  player->descend(floor);
  floor->ground(3, 1)->add(arrow(0.5));
  floor->ground(1, 1)->add(arrow(0.7));
  floor->ground(5, 1)->remove(*better);
  EXPECT_EQ(items::addToQuiver(*player, better, items::QuiverSpeech::None), items::QuiverResult::Upgraded);
  EXPECT_TRUE(floor->itemsAt({3, 1}).empty());
  EXPECT_TRUE(floor->itemsAt({1, 1}).empty());
  EXPECT_EQ(floor->itemsAt({5, 1}), (items::ItemList{potion}));
}

}  // namespace
