#pragma once
// How the game starts battles and takes control back between a hero's
// actions: a room's guardians (lair, quest, rescue, branch boss, final and
// mirror battles), a roaming boss's lair, the random battle, the
// placeholder battle menu between turns, the turn after a hero's action,
// the completion hooks and the testing tools' automatic win.
#include <memory>

#include "combat/encounter_creation.h"
#include "dungeon/room.h"

namespace dungeon {
class MajorEncounter;
}
namespace menus {
class Menu;
}

namespace game {

class Game;

// Fills the hand-off's seams and the battle's and floors' hooks it owns.
void wireEncounterHandOff(Game& g);

std::shared_ptr<combat::Encounter> startRoomEncounter(Game& g, const std::shared_ptr<dungeon::Room>& room,
                                                      bool heroesFirst = false,
                                                      const std::shared_ptr<actors::Actor>& only = nullptr);
std::shared_ptr<combat::Encounter> startLairBattle(Game& g, const std::shared_ptr<dungeon::MajorEncounter>& major);
std::shared_ptr<combat::Encounter> createEncounter(Game& g, const combat::EncounterAttributes& attributes);
void autoWinIfEnabled(Game& g);
void nextTurn(Game& g, double delay, bool advance);
void doBattleTimeLine(Game& g);
// The menu that holds the time between turns while no hero may choose.
std::shared_ptr<menus::Menu> placeholderBattleMenu();

}  // namespace game
