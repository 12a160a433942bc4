#pragma once
// A campaign run made from a seed, without the title menus: one generated
// hero starts a new campaign and stands on its first floor, in play. The
// page tests start one under ?testing=1, as the native tests do.
namespace game {

class Game;

void startSeededRun(Game& g, double seed);

}  // namespace game
