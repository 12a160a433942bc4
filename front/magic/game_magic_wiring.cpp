/*
 * Hands the game two callbacks that look the player up at each call, so the player may be created
 * or replaced after wiring.
 */
#include "magic/game_magic_wiring.h"

#include "actors/player.h"
#include "game/game.h"
#include "magic/utility_spells.h"

namespace magic {

void wireGameMagic(game::Game& g) {
  g.secretKnown.fill([&g] { return g.player && g.player->knownSecretLocation && g.player->knownSecretFloor; });
  g.directionsToSecret.fill([&g](std::string label) {
    if (!g.player || !g.player->knownSecretLocation) return;
    listDirectionsToCell(g.player, *g.player->knownSecretLocation, label);
  });
}

}  // namespace magic
