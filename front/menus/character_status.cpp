// The party's status list, its quest list, and the lists whose rows speak
// what they stand for.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/skill.h"
#include "game/game.h"
#include "magic/ability_mold.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

void speak(const std::string& line) { speech::speechManager().speak(line); }

}  // namespace

// Lists all of the player's heroes, whereas the details menu steps through the active ones only.
// Each row's object is the hero itself, which selectStatusRow takes back.
void characterStatusMenu(MenuController& c) {
  game::Game& g = c.game;
  if (!g.player) return;
  g.say("explore.status.title");
  auto menu = Menu::fromList(g.player->hero, [](const std::shared_ptr<actors::Actor>& h) { return h->name(); },
                             MenuType::CharacterStatus);
  menu->returnToPrevious = g.battleActive();
  menu->canCancel = true;
  openMenu(c, menu);
}

void selectStatusRow(MenuController& c) {
  if (auto hero = c.game.activeMenu()->getSelectionObject().get<actors::Actor>()) hero->healthStatus();
}

void questsMenu(MenuController& c, const QuestSource& quests) {
  game::Game& g = c.game;
  std::vector<QuestRow> open;
  // An unset source leaves the list empty and ends in the same spoken line as having no open
  // quests, without a menu.
  if (quests)
    for (QuestRow& q : quests())
      if (!q.completed) open.push_back(std::move(q));
  if (open.empty()) {
    g.say("explore.quests.none");
    return;
  }
  // Stable, so quests of one floor keep the order the source gave them: floors 3, 1, 3 become 1,
  // 3, 3 with the first 3 still ahead of the second.
  std::stable_sort(open.begin(), open.end(), [](const QuestRow& a, const QuestRow& b) { return a.floor < b.floor; });
  g.say("explore.quests.title");
  auto menu = Menu::fromList(open, [](const QuestRow& q) { return q.name; }, MenuType::QuestList);
  menu->returnToPrevious = false;
  menu->canCancel = true;
  openMenu(c, menu);
}

// Asks the selected object for each type in turn and speaks the first that fits. A selection of
// another kind, or none, stays silent.
void speakSelectionDescription(MenuController& c) {
  MenuPayload row = c.game.activeMenu()->getSelectionObject();
  if (auto quest = row.get<QuestRow>()) return speak(quest->description);
  if (auto ability = row.get<magic::AbilityMold>()) return speak(ability->description());
  if (auto skill = row.get<actors::Skill>()) return speak(skill->description());
}

}  // namespace menus
