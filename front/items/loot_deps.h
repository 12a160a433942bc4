#pragma once
// What random loot asks of the floors and of a fenced run: the makers a
// content fence offers on a floor, and the ground of a random free cell.
// Each fails with "lootDeps.<entry> has not been wired up yet." until the
// floors and the run fill it.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/enums.h"
#include "core/late_bound.h"

namespace dungeon {
class Dungeon;
}

namespace items {

class Inventory;

struct LootDeps {
  // Asked only while a content fence is in force.
  core::LateBound<std::vector<MonsterType>(int32_t floor)> fenceMakers{"lootDeps", "fenceMakers"};
  // The floor's number, and the ground of a random free cell of it.
  core::LateBound<int32_t(dungeon::Dungeon& floor)> floorNumber{"lootDeps", "floorNumber"};
  core::LateBound<std::shared_ptr<Inventory>(dungeon::Dungeon& floor)> randomFreeCellGround{"lootDeps",
                                                                                             "randomFreeCellGround"};
};
LootDeps& lootDeps();

}  // namespace items
