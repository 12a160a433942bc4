#include "game/seeded_run.h"

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/random.h"
#include "game/game.h"
#include "game/game_media.h"
#include "game/game_runs.h"

namespace game {

void startSeededRun(Game& g, double seed) {
  core::withSeed(seed, [&] {
    g.createPlayer();
    auto tmpl = actors::monsterTemplate(MonsterType::Human);
    if (!tmpl) return;
    g.player->hero = {actors::newActor(*tmpl, true)};
    g.player->hero.front()->controlledBy = g.player;
    g.player->hero.front()->inUse = true;
    // As the character creation makes it: the player's own hero.
    g.player->hero.front()->setIsPlayerCharacter(true);
    startNewGame(g);
  });
  // Straight into play: the intro, if still playing, is over.
  g.playingIntro = false;
  g.gameActive = true;
  g.activeMenu()->active = false;
  // As a run begun from the title: the upper dungeon's theme, playing.
  g.setUpperDungeonTheme();
  if (g.gameMedia) g.gameMedia->play(g.gameMedia->currentTheme);
}

}  // namespace game
