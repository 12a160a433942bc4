#pragma once
// A battle in the real game on the simulated page: heroes made to order
// in the corridor of the two-room floor, foes that strike back with the
// first-enemy chooser, the game's next turn recorded instead of run, and
// each spoken line heard with the page time it was spoken at.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../game/exploration_fixture.h"
#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "combat/action_chooser.h"
#include "combat/encounter.h"
#include "combat/encounter_creation.h"
#include "core/random.h"
#include "items/item.h"
#include "items/party_items.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "page/clock.h"

class BattleMenusTest : public ExplorationTest {
 public:
  struct Turn {
    double delay = 0;
    bool advance = false;
  };

  void SetUp() override {
    ExplorationTest::SetUp();
    game->nextTurn.fill([this](double delay, bool advance) { turns.push_back({delay, advance}); });
    // The party is only the heroes each test makes.
    p().hero.clear();
    actors::Player::currentDungeon() = floor;
    speech::speechManager().onSpeak([this](const std::string& l) { saidAt.emplace_back(l, page::now()); });
  }

  std::shared_ptr<actors::Actor> hero(const std::string& name) {
    auto h = actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Human), true);
    h->setIsPlayerCharacter(true);
    h->setFirstName(name);
    h->named = true;
    p().hero.push_back(h);
    return h;
  }
  static std::shared_ptr<actors::Actor> goblin() {
    return actors::newBareActor(*actors::actorDeps().monsterTemplate(MonsterType::Goblin));
  }
  static items::ItemPtr thing(const std::string& name, ItemType type = ItemType::Treasure) {
    auto i = std::make_shared<items::Item>();
    i->setName(name);
    i->type = type;
    return i;
  }
  // The pack holds this many ordinary things more.
  void fillPack(int count) {
    for (int i = 0; i < count; ++i) p().hero.front()->inv->add(thing("pebble " + std::to_string(i)));
  }
  items::Inventory& groundHere() { return *floor->ground(p().position); }

  // Starts the battle and steps until the first hero's battle menu is up.
  std::shared_ptr<combat::Encounter> battleWith(std::vector<std::shared_ptr<actors::Actor>> foes,
                                                bool escapable = true) {
    combat::EncounterAttributes request;
    request.enabled = true;
    request.title = "Goblins!";
    request.foes = std::move(foes);
    request.notEscapable = !escapable;
    auto e = combat::createEncounter(game->gameContext(), request);
    if (!e) return nullptr;
    e->heroesStrikeFirst();
    atHeroMenu();
    said.clear();
    saidAt.clear();
    return e;
  }
  bool atHeroMenu() {
    for (int i = 0; i < 3000; ++i) {
      auto& e = game->encounter;
      const auto& m = game->activeMenu();
      if (e && e->heroAtMenu() && m->active && m->type == MenuType::Battle && !m->placeholder) return true;
      step();
    }
    return false;
  }
  // Selects the row carrying the code (or at the index) in the active menu.
  void chooseCode(int32_t code) {
    auto& m = *game->activeMenu();
    for (size_t i = 0; i < m.items.size(); ++i)
      if (m.items[i].id == code) m.setSelection(static_cast<int32_t>(i));
    ASSERT_EQ(m.getSelectionId(), code);
    game->doMenus();
  }
  void chooseRow(int32_t index) {
    game->activeMenu()->setSelection(index);
    game->doMenus();
  }
  MenuType menuType() const { return game->activeMenu()->type; }
  int32_t heroDelay() const { return game->encounter->currentCombatant()->delay; }
  // Steps while a blocking flow holds the input.
  void settle() {
    for (int i = 0; i < 2000 && game->inputDisabled; ++i) step();
  }
  bool heardKey(std::string_view key, const text::Params& params = {}) const { return heard(line(key, params)) > 0; }
  double timeOf(const std::string& text) const {
    for (const auto& [l, t] : saidAt)
      if (l == text) return t;
    return -1;
  }

  std::vector<Turn> turns;
  std::vector<std::pair<std::string, double>> saidAt;
};
