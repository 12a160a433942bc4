#include "dungeon/floors.h"

#include <utility>

#include "core/global_reset.h"

namespace dungeon {

std::vector<std::shared_ptr<Dungeon>>& gDungeon() {
  static std::vector<std::shared_ptr<Dungeon>> floors;
  return floors;
}

namespace {
const core::ResetHook kReset([] { gDungeon().clear(); });
}

void setDungeonFloors(std::vector<std::shared_ptr<Dungeon>> floors) { gDungeon() = std::move(floors); }

std::shared_ptr<Dungeon> dungeonFloor(int32_t index) {
  auto& floors = gDungeon();
  if (index < 0 || static_cast<size_t>(index) >= floors.size()) return nullptr;
  return floors[static_cast<size_t>(index)];
}

}  // namespace dungeon
