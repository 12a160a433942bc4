// What the game does after a battle: the ending after a won game, the
// floor's corpses kept in bounds, the auto-save, the town menu after a
// town battle and the music; and the end of the run after a defeat.
#include <vector>

#include "actors/player.h"
#include "combat/combat_deps.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "core/task.h"
#include "dungeon/dungeon.h"
#include "game/game_context.h"
#include "items/inventory.h"
#include "items/item.h"
#include "menus/menu.h"

namespace combat {
namespace {

constexpr int32_t MAXIMUM_CORPSES = 20;
constexpr double FADE_QUICK = 0.03;

void restoreMusic() {
  if (encounterHooks().restoreMusic.wired())
    encounterHooks().restoreMusic(FADE_QUICK);
}

} // namespace

int32_t capCorpses(dungeon::Dungeon &floor, const dungeon::Point &partyCell) {
  struct Lying {
    dungeon::Point at;
    std::shared_ptr<items::Item> item;
  };
  std::vector<Lying> corpses;
  for (int32_t x = 0; x < floor.ground.width(); ++x)
    for (int32_t y = 0; y < floor.ground.height(); ++y)
      for (const auto &item : floor.itemsAt({x, y}))
        if (item && item->type == ItemType::Corpse)
          corpses.push_back({{x, y}, item});
  int32_t excess = static_cast<int32_t>(corpses.size()) - MAXIMUM_CORPSES;
  int32_t removed = 0;
  for (const auto &c : corpses) {
    if (removed >= excess)
      break;
    if (c.at == partyCell)
      continue;
    if (const auto &pile = floor.ground(c.at))
      pile->remove(*c.item);
    ++removed;
  }
  return removed;
}

void encounter_EncounterCompleted(const game::GameContext &context,
                                  Encounter &encounter) {
  // 1. After the ending nothing else happens.
  if (encounter.wonGame) {
    restoreMusic();
    sayBlocking("combat.ending.thanks");
    context.endGame();
    return;
  }
  auto player = actors::getPlayer();
  // 2.
  if (auto floor = actors::Player::currentDungeon(); floor && player)
    capCorpses(*floor, player->position);
  // 3.
  if (auto menu = context.activeMenu())
    menu->active = false;
  double rate = context.autoSaveRate();
  if (rate != 0 && player && player->battlesSinceLastAutoSave >= rate) {
    player->battlesSinceLastAutoSave = 0;
    core::detach(context.doAutoSave());
  }
  if (encounter.type == EncounterType::TownBattle)
    context.doTownMenu();
  restoreMusic();
}

void encounter_PlayerDefeated(const game::GameContext &context) {
  context.endGame();
}

} // namespace combat
