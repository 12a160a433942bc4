#pragma once
// The game's seams that magic answers: whether the party knows a secret
// and the way to it.
namespace game {
class Game;
}

namespace magic {

void wireGameMagic(game::Game& g);

}  // namespace magic
