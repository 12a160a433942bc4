#pragma once
// What the floors answer for other modules, filled once at start: the
// floor number and a random free cell's ground that random loot asks for.
namespace dungeon {

void wireFloorServices();

}  // namespace dungeon
