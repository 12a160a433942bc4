// The player on the floors: entering one, taking the stairs, the ground
// underfoot, and the stair cells remembered again after the floors were
// loaded.
#include "actors/player.h"

#include "dungeon/dungeon.h"

namespace actors {

namespace {

dungeon::Stair stairOf(StairDirection direction) {
  return direction == StairDirection::Up ? dungeon::Stair::Up : dungeon::Stair::Down;
}

// The room of the floor whose tiles hold the tile, when the tile is a room
// tile.
std::shared_ptr<dungeon::Room> roomHolding(const dungeon::Dungeon& floor, Point tile) {
  if (!floor.inflatedGrid.contains(tile) || !floor.inflatedGrid(tile).room) return nullptr;
  for (const auto& room : floor.rooms)
    if (room && room->holdsTile(tile)) return room;
  return nullptr;
}

bool hasStair(const dungeon::Room& room, StairDirection direction) {
  return direction == StairDirection::Up ? room.upstair : room.downstair;
}

// The index of the floor whose tile grid holds that very cell (a cell
// remembered while the floor was walked points into it), else the index it
// was remembered for.
size_t floorHolding(const std::vector<std::shared_ptr<dungeon::Dungeon>>& floors, const dungeon::Cell& cell,
                    size_t rememberedFor) {
  for (size_t i = 0; i < floors.size(); ++i) {
    const auto& floor = floors[i];
    if (floor && floor->inflatedGrid.contains(cell.x, cell.y) && &floor->inflatedGrid(cell.x, cell.y) == &cell)
      return i;
  }
  return rememberedFor;
}

std::vector<CellRef> realigned(const std::vector<CellRef>& remembered,
                               const std::vector<std::shared_ptr<dungeon::Dungeon>>& floors,
                               StairDirection direction) {
  std::vector<CellRef> out(remembered.size());
  for (size_t i = 0; i < remembered.size(); ++i) {
    const CellRef& cell = remembered[i];
    if (!cell) continue;
    size_t at = floorHolding(floors, *cell, i);
    if (at >= floors.size() || !floors[at]) continue;
    const std::shared_ptr<dungeon::Dungeon>& floor = floors[at];
    Point tile{cell->x, cell->y};
    auto room = roomHolding(*floor, tile);
    if (!room || !hasStair(*room, direction)) continue;
    if (out.size() <= at) out.resize(at + 1);
    // The very tile of the floor, which keeps the floor alive while it is
    // remembered.
    out[at] = CellRef(floor, &floor->inflatedGrid(tile));
  }
  return out;
}

}  // namespace

void Player::enterDungeon(std::shared_ptr<dungeon::Dungeon> floor) {
  currentDungeon() = floor;
  if (!floor) return;
  for (const auto& room : floor->rooms)
    if (room && !room->downstair) {
      position = room->firstTile();
      return;
    }
}

std::optional<Point> Player::arrivalPoint(const dungeon::Dungeon& floor, StairDirection direction) {
  return dungeon::arrivalPoint(floor, stairOf(direction));
}

void Player::ascend(std::shared_ptr<dungeon::Dungeon> floor) {
  currentDungeon() = floor;
  if (!floor) return;
  if (auto at = arrivalPoint(*floor, StairDirection::Up)) position = *at;
}

void Player::descend(std::shared_ptr<dungeon::Dungeon> floor) {
  currentDungeon() = floor;
  if (!floor) return;
  if (auto at = arrivalPoint(*floor, StairDirection::Down)) position = *at;
}

void Player::realignStairCells(const std::vector<std::shared_ptr<dungeon::Dungeon>>& floors) {
  upstairCells = realigned(upstairCells, floors, StairDirection::Up);
  downstairCells = realigned(downstairCells, floors, StairDirection::Down);
}

std::shared_ptr<items::Inventory> Player::getPlayerLocationInventory() {
  auto player = getPlayer();
  const auto& floor = currentDungeon();
  if (!player || !floor || !floor->ground.contains(player->position)) return nullptr;
  return floor->ground(player->position);
}

std::shared_ptr<items::Inventory> getPlayerLocationInventory() { return Player::getPlayerLocationInventory(); }

}  // namespace actors
