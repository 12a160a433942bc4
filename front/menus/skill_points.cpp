// Spending a hero's skill points: one row per skill that can still rise,
// raised and lowered with the skill-point keys, and a confirming row.
#include <algorithm>

#include "actors/actor.h"
#include "game/game.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {
namespace {

using actors::Skill;

constexpr int32_t kConfirmRow = -1;

std::string rowLabel(const Skill& skill) {
  return text::text("explore.skills.row",
                    {{"skill", skill.spokenName()}, {"level", skill.level}, {"max", skill.maxLevel}});
}

// The level an unlearnt skill is acquired at: its table's initial level,
// and at least one, so that an acquired skill is a learnt one.
int32_t acquiredLevel(const Skill& skill) { return skill.initialLevel > 0 ? skill.initialLevel : 1; }

void relabel(Menu& menu, MenuItem& row, const Skill& skill) {
  row.name = rowLabel(skill);
  menu.changed = true;
}

void raise(MenuController& c, Menu& menu, MenuItem& row, Skill& skill) {
  game::Game& g = c.game;
  actors::Actor& hero = *c.actorHolding;
  int32_t points = hero.skillPoints;
  if (points <= 0) return g.say("explore.skills.noPoints", {{"name", hero.name()}});
  if (skill.level >= skill.maxLevel) return g.say("explore.skills.atMaximum");
  bool learnt = skill.level > 0;
  int32_t price = learnt ? skill.cost : skill.aquireCost;
  if (price > points) {
    g.say(learnt ? "explore.skills.increaseCost" : "explore.skills.acquireCost", {{"count", price}});
    return g.say("explore.skills.notEnough", {{"name", hero.name()}});
  }
  hero.skillPoints -= price;
  if (learnt) {
    skill.level += 1;
    g.say("explore.skills.increased", {{"skill", skill.spokenName()}, {"level", skill.level}});
  } else {
    skill.level = std::min(acquiredLevel(skill), skill.maxLevel);
    g.say("explore.skills.acquired", {{"name", hero.name()}, {"skill", skill.spokenName()}});
  }
  if (skill.level >= skill.maxLevel) g.say("explore.skills.reachedMaximum", {{"skill", skill.spokenName()}});
  relabel(menu, row, skill);
}

void lower(MenuController& c, Menu& menu, MenuItem& row, Skill& skill) {
  game::Game& g = c.game;
  actors::Actor& hero = *c.actorHolding;
  const int32_t* start = c.skillInitialValues.get(skill.type);
  int32_t from = start ? *start : skill.level;
  if (skill.level <= from) return g.say("explore.skills.atStart", {{"level", skill.level}});
  // A skill acquired in this menu goes back to unlearnt from its acquired
  // level, for the acquire cost: stepping down through the levels it was
  // given at once would refund more than was paid.
  if (from == 0 && skill.level <= acquiredLevel(skill)) {
    skill.level = 0;
    hero.skillPoints += skill.aquireCost;
  } else {
    skill.level -= 1;
    hero.skillPoints += skill.level == 0 ? skill.aquireCost : skill.cost;
  }
  g.say("explore.skills.decreased", {{"skill", skill.spokenName()}, {"level", skill.level}});
  if (skill.level == from) g.say("explore.skills.reachedMinimum", {{"skill", skill.spokenName()}});
  relabel(menu, row, skill);
}

}  // namespace

void spendSkillPointsMenu(MenuController& c, std::shared_ptr<actors::Actor> hero) {
  game::Game& g = c.game;
  if (!hero) return;
  std::shared_ptr<Menu> details = g.activeMenu();
  c.actorHolding = hero;
  c.skillInitialValues.clear();
  g.say("explore.skills.points", {{"name", hero->name()}, {"count", hero->skillPoints}});
  g.say("explore.skills.improvable");
  std::vector<MenuItem> rows;
  for (const auto& [type, skill] : hero->getSkills()) {
    if (!skill || skill->level >= skill->maxLevel) continue;
    MenuItem item;
    item.id = static_cast<int32_t>(rows.size());
    item.name = rowLabel(*skill);
    item.element = MenuPayload::object(skill);
    rows.push_back(std::move(item));
    c.skillInitialValues.set(type, skill->level);
  }
  MenuItem confirm;
  confirm.id = kConfirmRow;
  confirm.name = text::text("explore.skills.confirm");
  rows.push_back(std::move(confirm));
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::CharacterSkillSpend);
  menu->canCancel = false;
  menu->returnToPrevious = false;
  openMenu(c, menu);
  // Confirming goes back to the details menu, which no key may reach.
  menu->previousMenu = details;
}

void skillPointKey(MenuController& c, bool up) {
  std::shared_ptr<Menu> menu = c.game.activeMenu();
  if (!menu->active || menu->type != MenuType::CharacterSkillSpend || !c.actorHolding) return;
  MenuItem* row = menu->current();
  if (!row || row->id == kConfirmRow) return;
  auto skill = row->element.get<Skill>();
  if (!skill) return;
  up ? raise(c, *menu, *row, *skill) : lower(c, *menu, *row, *skill);
}

void selectSkillSpendRow(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  if (menu->getSelectionId() != kConfirmRow) return;
  g.say("menus.skills.saved");
  std::shared_ptr<Menu> details = menu->previousMenu;
  menu->active = false;
  if (!details) return;
  if (c.actorHolding && c.actorHolding->skillPoints <= 0) {
    for (size_t i = 0; i < details->items.size(); ++i)
      if (details->items[i].id == static_cast<int32_t>(DetailsRow::SkillPoints)) {
        details->removeItemKeepingIds(static_cast<int32_t>(i));
        break;
      }
  }
  g.setActiveMenu(details);
  details->active = true;
  details->changed = true;
}

}  // namespace menus
