// The floor a parsed blueprint draws: its tiles straight from the map (the
// map's last column and row, rock, fall outside the tiles), its rooms in
// the parse's order, its cells read back from their centre tiles, the walk
// map and the spots.
#include "dungeon/blueprint.h"
#include "dungeon/dungeon.h"

namespace dungeon {

std::shared_ptr<Dungeon> Dungeon::fromBlueprint(const ParsedBlueprint& bp, int32_t floorIndex) {
  auto d = std::make_shared<Dungeon>();
  d->allocate(bp.cellsX, bp.cellsY);
  d->floor = floorIndex;
  d->blueprint = bp.id;
  for (int32_t x = 0; x < d->inflatedGrid.width(); ++x)
    for (int32_t y = 0; y < d->inflatedGrid.height(); ++y) {
      Cell& t = d->inflatedGrid(x, y);
      TileKind k = bp.kinds(x, y);
      t.visited = k != TileKind::Rock;
      if (k == TileKind::Room) {
        t.room = true;
        t.roomID = bp.roomAt(x, y);
      }
      t.door = k == TileKind::Door || k == TileKind::Secret || k == TileKind::Sealed;
      t.hidden = k == TileKind::Secret;
      t.sealed = k == TileKind::Sealed;
    }
  for (size_t i = 0; i < bp.rooms.size(); ++i) {
    const BlueprintRoom& from = bp.rooms[i];
    auto r = std::make_shared<Room>();
    r->id = static_cast<int32_t>(i);
    r->width = (from.width + 1) / 2;
    r->height = (from.height + 1) / 2;
    r->x = (from.x - 1) / 2;
    r->y = (from.y - 1) / 2;
    r->floor = floorIndex;
    r->key = from.key;
    // A room where a new game begins has neither stair.
    r->upstair = from.def.up && !from.def.start;
    r->downstair = from.def.down && !from.def.start;
    r->secret = from.secret;
    d->rooms.push_back(std::move(r));
  }
  auto tileAt = [&](Point p) -> const Cell* { return d->inflatedGrid.contains(p) ? &d->inflatedGrid(p) : nullptr; };
  for (int32_t x = 0; x < d->grid.width(); ++x)
    for (int32_t y = 0; y < d->grid.height(); ++y) {
      Cell& c = d->grid(x, y);
      const Cell& centre = d->inflatedGrid(2 * x + 1, 2 * y + 1);
      c.visited = centre.visited;
      c.room = centre.room;
      c.roomID = centre.roomID;
      if (!c.visited) continue;
      const Point exits[4] = {{2 * x + 1, 2 * y}, {2 * x + 1, 2 * y + 2}, {2 * x + 2, 2 * y + 1}, {2 * x, 2 * y + 1}};
      for (int i = 0; i < 4; ++i) {
        const Cell* t = tileAt(exits[i]);
        if (!t || !t->visited) continue;
        c.exit(kDirections[i]) = true;
        if (t->door) c.doorOn(kDirections[i]) = true;
      }
    }
  d->fillWalkMap();
  for (const BlueprintSpot& s : bp.spots) d->spots.push_back({s.x, s.y, s.key, false});
  return d;
}

}  // namespace dungeon
