// The random floors: the standard table's bounds and the shape every
// seeded floor keeps. Draw-order slips show up here as floors that break
// one of these rules for some seed.
#include <gtest/gtest.h>

#include <string>

#include "core/random.h"
#include "dungeon/standard_floors.h"
#include "dungeon/tuning.h"
#include "floor_checks.h"

namespace {

using dungeon::Dungeon;

TEST(StandardFloors, TableBoundsOverSeeds) {
  for (int seed = 1; seed <= 40; ++seed) {
    auto floors = core::withSeed(seed, [] { return dungeon::createStandardDungeonFloors(); });
    ASSERT_EQ(floors.size(), 25u);
    for (int32_t i = 0; i < 25; ++i) {
      const Dungeon& d = *floors[static_cast<size_t>(i)];
      SCOPED_TRACE("seed " + std::to_string(seed) + " floor " + std::to_string(i));
      const dungeon::StandardFloorRow* row = nullptr;
      for (const auto& r : dungeon::standardFloorTable())
        if (i >= r.first && i <= r.last) row = &r;
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(d.floor, i);
      EXPECT_EQ(d.maxSizeX, row->size.lower);
      EXPECT_EQ(d.inflatedGrid.width(), 2 * row->size.lower);
      EXPECT_EQ(d.inflatedGrid.height(), 2 * row->size.upper);
      EXPECT_EQ(d.walkmap.width, 2 * row->size.lower + 1);
      // Upper bounds are excluded: "4 to 5" rooms is always four.
      EXPECT_GE(static_cast<int32_t>(d.rooms.size()), row->roomCount.lower);
      EXPECT_LT(static_cast<int32_t>(d.rooms.size()), row->roomCount.upper);
      int ups = 0, downs = 0;
      for (const auto& r : d.rooms) {
        EXPECT_GE(r->width, row->roomSide.lower);
        EXPECT_LT(r->width, row->roomSide.upper);
        EXPECT_GE(r->height, row->roomSide.lower);
        EXPECT_LT(r->height, row->roomSide.upper);
        ups += r->upstair;
        downs += r->downstair;
        EXPECT_FALSE(r->upstair && r->downstair);
      }
      EXPECT_EQ(ups, i == 0 ? 0 : 1);
      EXPECT_EQ(downs, i == 24 ? 0 : 1);
    }
  }
}

TEST(StandardFloors, FixedRowsGiveFixedCounts) {
  // Floors 1 and 3 to 23 always have four rooms; floor 0's rooms are all
  // two cells a side; floor 24 is 40 by 40 tiles.
  for (int seed = 100; seed < 110; ++seed) {
    auto floors = core::withSeed(seed, [] { return dungeon::createStandardDungeonFloors(); });
    for (int32_t i : {1, 3, 9, 23}) EXPECT_EQ(floors[static_cast<size_t>(i)]->rooms.size(), 4u) << i;
    for (const auto& r : floors[0]->rooms) EXPECT_EQ(r->width * 10 + r->height, 22);
    EXPECT_EQ(floors[24]->inflatedGrid.width(), 40);
    EXPECT_EQ(floors[24]->inflatedGrid.height(), 40);
  }
}

TEST(StandardFloors, SameSeedSameFloors) {
  auto a = core::withSeed(77, [] { return dungeon::createStandardDungeonFloors(3); });
  auto b = core::withSeed(77, [] { return dungeon::createStandardDungeonFloors(3); });
  auto c = core::withSeed(78, [] { return dungeon::createStandardDungeonFloors(3); });
  bool anyDiffers = false;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(a[i]->inflatedGrid, b[i]->inflatedGrid);
    anyDiffers = anyDiffers || !(a[i]->inflatedGrid == c[i]->inflatedGrid);
  }
  EXPECT_TRUE(anyDiffers);
}

// The stair up is drawn again until it differs from the down stair's room;
// a floor of one room puts both in it instead of drawing for ever.
TEST(StandardFloors, OneRoomHoldsBothStairs) {
  for (int seed = 1; seed <= 20; ++seed) {
    Dungeon d = core::withSeed(seed, [] { return Dungeon({10, 10}, {2, 3}, {1, 2}, 30, 7, 3, true); });
    ASSERT_EQ(d.rooms.size(), 1u);
    EXPECT_TRUE(d.rooms[0]->upstair && d.rooms[0]->downstair);
  }
}

// Several hundred floors of every row of the table keep the floor's rules.
TEST(StandardFloors, SeededFloorsKeepTheirShape) {
  for (const auto& row : dungeon::standardFloorTable()) {
    const int32_t floor = row.first == 25 ? 30 : row.last;
    for (int seed = 1; seed <= 300; ++seed) {
      auto d = core::withSeed(seed * 7919 + floor, [&] { return dungeon::makeStandardFloor(floor); });
      SCOPED_TRACE("floor " + std::to_string(floor) + " seed " + std::to_string(seed));
      ASSERT_EQ(floor_checks::unreachedTile(*d), "");
      ASSERT_EQ(floor_checks::corridorIntoRoom(*d), "");
      for (const auto& r : d->rooms) {
        int32_t doors = d->numberOfDoors(*r);
        ASSERT_GE(doors, 1) << "room " << r->id << " has no door";
        if (!r->secret) continue;
        EXPECT_NE(floor, 0);
        EXPECT_EQ(doors, 1);
        EXPECT_FALSE(r->upstair || r->downstair);
        EXPECT_TRUE(d->inflatedGrid(d->doorTiles(*r).front()).hidden);
      }
      for (int32_t x = 0; x < d->inflatedGrid.width(); ++x)
        for (int32_t y = 0; y < d->inflatedGrid.height(); ++y)
          ASSERT_EQ(d->walkmap.at(x, y), d->inflatedGrid(x, y).visited ? 1 : 0);
    }
  }
}

}  // namespace
