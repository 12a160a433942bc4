#pragma once
// What the floors answer for other modules, filled once at start: the
// current floor and a floor by index for the actors, and the floor number
// and a random free cell's ground that random loot asks for.
namespace dungeon {

void wireFloorServices();

}  // namespace dungeon
