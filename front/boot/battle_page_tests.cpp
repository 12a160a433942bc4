/*
 * Turns a comma-separated list of names into foes and starts an encounter between them and the
 * first player's party. Page tests reach it through the "battle" action, which may be used
 * repeatedly, or through the page's query parameter, which counts once until a global reset. The
 * heroes are switched to the monster AI before the encounter is made, and callbacks on its
 * completion and defeat lists switch them back.
 */
#include "boot/battle_page_tests.h"

#include <memory>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "boot/boot.h"
#include "combat/branch_bosses.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "core/enum_names.h"
#include "core/global_reset.h"
#include "game/game.h"
#include "page/console.h"
#include "page/document.h"
#include "page/testing.h"

namespace boot {
namespace {

bool queryBattleStarted = false;
const core::ResetHook kReset([] { queryBattleStarted = false; });

combat::ActorList foesNamed(const std::string& names) {
  combat::ActorList foes;
  size_t at = 0;
  while (at <= names.size()) {
    size_t end = names.find(',', at);
    if (end == std::string::npos) end = names.size();
    std::string name = names.substr(at, end - at);
    // For "Goblin,Goblin" the cuts are 0 to 6 and 7 to 13; then at is 14, past the size of 13, and
    // the loop ends.
    at = end + 1;
    if (name.empty()) continue;
    // A branch boss's factory name brings its whole court.
    if (auto boss = combat::branchEncounter(name)) {
      for (const auto& a : boss->actors)
        if (a) foes.push_back(a);
      continue;
    }
    auto type = EnumTraits<MonsterType>::table().valueOf(name);
    auto tmpl = type ? actors::monsterTemplate(static_cast<MonsterType>(*type)) : nullptr;
    if (!tmpl) {
      page::consoleWarn("battle: no monster named " + name);
      continue;
    }
    foes.push_back(actors::newActor(*tmpl));
  }
  return foes;
}

}  // namespace

bool startTestBattle(game::Game& game, const std::string& names) {
  auto player = actors::getPlayer();
  if (!player || player->hero.empty()) return false;
  combat::ActorList foes = foesNamed(names);
  // Checked before any hero is touched, so a list without usable names leaves the party as it was.
  if (foes.empty()) return false;
  // Every hero fights on its own, the leader too, so the battle needs no
  // key, through the monster AI; they are the party's own again when it
  // ends.
  combat::ActorList heroes = player->hero;
  for (const auto& h : heroes) h->aiOnly = h->forcedAI = true;
  combat::EncounterAttributes request;
  request.enabled = true;
  request.notEscapable = true;
  request.foes = foes;
  auto battle = combat::createEncounter(game.gameContext(), request);
  if (!battle) return false;
  // The copied list keeps to these same heroes, whatever happens to the party's own list during
  // the battle.
  auto giveBack = [heroes](combat::Encounter&, const combat::EncounterEventArgs&) {
    for (const auto& h : heroes) h->aiOnly = h->forcedAI = false;
  };
  // Put ahead of the handlers already in the list.
  battle->encounterCompleted.insert(battle->encounterCompleted.begin(), giveBack);
  battle->playerDefeated.insert(battle->playerDefeated.begin(), giveBack);
  return true;
}

void startQueryBattle(game::Game& game) {
  if (queryBattleStarted) return;
  auto names = page::queryParameter("battle");
  if (!names || names->empty()) return;
  // Set before the attempt, so a battle that could not start is not tried again.
  queryBattleStarted = true;
  startTestBattle(game, *names);
}

void exposeBattleToPageTests() {
  page::setTestingAction("battle", [](const std::string& names) {
    if (auto g = bootPage().currentGame) page::setTestingValue("battleStarted", startTestBattle(*g, names) ? 1 : 0);
  });
}

}  // namespace boot
