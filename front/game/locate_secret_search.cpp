/*
 * Runs Locate Secret for the game's player on the current dungeon, or returns false without a
 * player.
 */
#include "game/locate_secret_search.h"

#include "abilities/locate_secret.h"
#include "actors/player.h"
#include "game/game.h"

namespace game {

bool doLocateSecret(Game& g) {
  if (!g.player) return false;
  return abilities::searchWithLocateSecret(g.player, actors::Player::currentDungeon());
}

}  // namespace game
