#pragma once
// The run's floors, by index. An entry may be empty: a floor not made yet,
// or one forgotten so that it is made afresh when next needed.
#include <cstdint>
#include <memory>
#include <vector>

#include "dungeon/dungeon.h"

namespace dungeon {

std::vector<std::shared_ptr<Dungeon>>& gDungeon();
// Replaces the whole list.
void setDungeonFloors(std::vector<std::shared_ptr<Dungeon>> floors);
// The floor of that index, or null when there is none.
std::shared_ptr<Dungeon> dungeonFloor(int32_t index);

}  // namespace dungeon
