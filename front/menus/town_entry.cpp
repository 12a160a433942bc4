// Entering the town: the fight at the gate on the first visit, the
// arrival, the square until it closes, and where leaving it goes.
#include <utility>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "audio/ambience.h"
#include "audio/music_player.h"
#include "audio/sound_engine.h"
#include "combat/encounter_creation.h"
#include "core/flow.h"
#include "dungeon/shop.h"
#include "game/exploration.h"
#include "game/game.h"
#include "game/game_media.h"
#include "menus/menu_controller.h"
#include "menus/town_screens.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

constexpr double GATE_FOE_FACTOR = 0.9;
constexpr int32_t GATE_FOES = 2;
constexpr double ARRIVAL_PAUSE_MS = 1000;

::TownEntered recordValue(game::TownEntered from) {
  // The game and the town record each have a TownEntered enum of their own. Mapping by name means
  // the two need not agree on their numeric values.
  switch (from) {
    case game::TownEntered::FromAbove:
      return ::TownEntered::FromAbove;
    case game::TownEntered::FromBelow:
      return ::TownEntered::FromBelow;
    case game::TownEntered::Left:
      return ::TownEntered::Left;
    // None matches neither way out in mainTownForm_FormClosing, so leaving the square then moves
    // the player to no other floor.
    default:
      return ::TownEntered::None;
  }
}

void startGateBattle(game::Game& g) {
  combat::EncounterAttributes battle;
  battle.enabled = true;
  battle.notEscapable = true;
  battle.townBattle = true;
  battle.title = text::text("town.arrival.wargs");
  if (g.gameMedia) battle.encounterMusic = g.gameMedia->dramaticBattle.name;
  auto worg = actors::monsterTemplate(MonsterType::Worg);
  // Testing worg in the loop condition means a missing template gives an encounter without foes
  // instead of a null dereference. The factor is applied once to each new foe: a maxHP of 50
  // becomes 45.
  for (int32_t i = 0; worg && i < GATE_FOES; ++i) {
    auto foe = actors::newActor(*worg);
    foe->setNewHpMaximum(foe->maxHP * GATE_FOE_FACTOR);
    foe->depthDamage *= GATE_FOE_FACTOR;
    foe->baseDangerLevel *= GATE_FOE_FACTOR;
    foe->dangerLevel *= GATE_FOE_FACTOR;
    battle.foes.push_back(foe);
  }
  combat::createEncounter(g.gameContext(), battle);
}

// The square is taken by value, so the coroutine frame keeps it alive through every wait. The
// controller is a bare pointer and must outlive the whole visit.
core::Task<void> arrival(MenuController* c, std::shared_ptr<TownSquare> square) {
  game::Game& g = c->game;
  if (g.ambience) g.ambience->pauseAll();
  audio::soundEngine().play("GateOpen");
  co_await core::sleep(ARRIVAL_PAUSE_MS);
  co_await speech::speechManager().speakAndWait(text::text("town.arrival.entered"));
  if (g.player) g.player->stepsSinceLastEncounter = 0;
  game::setAmbienceLevel(g);
  if (g.gameMedia && g.preferences.backgroundMusicOff() == false)
    g.gameMedia->fadeOutAndGoto(g.gameMedia->townTheme, audio::FADE_QUICK);
  // This resumes only once the square has closed, and the state it yields decides where the player
  // goes next.
  TownLeaveState state = co_await square->show();
  mainTownForm_FormClosing(*c, square, state);
}

}  // namespace

std::shared_ptr<dungeon::TownInfo> initializeTown() {
  auto town = std::make_shared<dungeon::TownInfo>();
  town->initialized = true;
  town->shop = dungeon::newTownStore();
  return town;
}

void doTownMenu(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<dungeon::TownInfo> kept;
  // The record outlives the square that showed it: a later entry takes it from the previous
  // townScreen, shop included. A missing square, a missing record or an unset initialized flag all
  // count as a first visit.
  if (g.townScreen && g.townScreen->town && g.townScreen->town->initialized) kept = g.townScreen->town;
  auto square = std::make_shared<TownSquare>(g);
  square->town = kept ? kept : initializeTown();
  square->onEscape = [&g] {
    g.say("game.options.title");
    g.suspendTownSquare();
    g.inputDisabled = false;
    g.openOptionsMenu(g.activeMenu());
  };
  square->onF1 = [&g]() -> core::Task<void> {
    if (g.ownsTownPortal() && !g.menuOpen()) co_await g.townPortal();
  };
  // Stored before the battle branch returns, so the next call finds an initialized record and
  // takes the arrival path instead of starting the gate fight again.
  g.townScreen = square;
  if (!kept) {
    // The first visit: the gate is held; the entry runs again once won.
    TownSquare::inTown() = false;
    startGateBattle(g);
    return;
  }
  TownSquare::inTown() = true;
  square->town->townEntered = recordValue(g.townEntered);
  MenuController* controller = &c;
  g.startFlow(g.runBlocking([controller, square] { return arrival(controller, square); }));
}

void mainTownForm_FormClosing(MenuController& c, const std::shared_ptr<TownSquare>& square, TownLeaveState state) {
  game::Game& g = c.game;
  // A square that has since been replaced as townScreen must not change the music or move the
  // player.
  if (square != g.townScreen) return;
  // TownSquare::leave clears this flag before closing. A square closed without it still counts as
  // in town and keeps the town's music.
  if (!TownSquare::inTown()) {
    game::setAmbienceLevel(g);
    if (g.gameMedia && !g.preferences.backgroundMusicOff())
      g.gameMedia->fadeOutAndGoto(g.gameMedia->currentTheme, audio::FADE_STANDARD);
  }
  const ::TownEntered from = square->town ? square->town->townEntered : ::TownEntered::None;
  // Only passing through the town changes floor here. Entering FromAbove and leaving down calls
  // goDown, while entering FromAbove and leaving up matches neither branch. Both copies of the
  // entry value become Left before the move.
  if (state == TownLeaveState::LeavingDown && from == ::TownEntered::FromAbove) {
    square->town->townEntered = ::TownEntered::Left;
    g.townEntered = game::TownEntered::Left;
    game::goDown(g);
  } else if (state == TownLeaveState::LeavingUp && from == ::TownEntered::FromBelow) {
    square->town->townEntered = ::TownEntered::Left;
    g.townEntered = game::TownEntered::Left;
    game::goUp(g);
  }
}

}  // namespace menus
