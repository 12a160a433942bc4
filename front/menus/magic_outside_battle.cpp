/*
 * Leads from a caster to a cast through a chain of menus, where each step reads the selected row
 * of the active menu and opens the next. The rows carry only their own step's choice, so the
 * caster and the spell are kept in the controller's activeActor and activeSpell. The steps
 * therefore depend on their order: choosing a school needs the caster, and choosing a target needs
 * both. Spell lists are drawn from the hero's job again at each step, not handed on.
 */
#include "menus/magic_outside_battle.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "core/enum_names.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
using SpellPtr = std::shared_ptr<magic::MagicMold>;

// Filters the job's non-combat list by type: entries that are not a MagicMold are dropped, and the
// job's order is kept. A job may thus have entries and still yield no spells.
std::vector<SpellPtr> spellsOutsideBattle(const actors::Actor& hero) {
  std::vector<SpellPtr> out;
  for (const auto& a : actors::jobListNonCombatSpells(hero.job))
    if (auto spell = std::dynamic_pointer_cast<magic::MagicMold>(a)) out.push_back(spell);
  return out;
}

bool silenced(const actors::Actor& hero) {
  return magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Silence, &hero);
}

std::string schoolName(SpellSchool school) {
  // A school without an enum name falls back to the General text key.
  return text::text("menus.magicSchools." + std::string(enumName(school).value_or("General")));
}

MenuItem actorRow(const HeroPtr& hero, int32_t id) {
  MenuItem item;
  item.id = id;
  item.name = hero->name();
  item.element = MenuPayload::object(hero, PayloadKind::Actor);
  return item;
}

// Changes the menu it is given and hands the same one back, so it can wrap the argument of
// openMenu.
std::shared_ptr<Menu> notReturning(std::shared_ptr<Menu> menu) {
  menu->returnToPrevious = false;
  menu->canCancel = true;
  return menu;
}

}  // namespace

// Works in two passes. Heroes who are dead, aiOnly or without spells drop out unmentioned; if none
// is left, that is said. When all the rest are silenced, their names are spoken and no menu opens.
void doMagic(MenuController& c) {
  game::Game& g = c.game;
  if (!g.player) return;
  std::vector<HeroPtr> casters;
  for (const HeroPtr& hero : g.player->hero)
    if (hero && !hero->aiOnly && !hero->dead && !spellsOutsideBattle(*hero).empty()) casters.push_back(hero);
  if (casters.empty()) return g.say("explore.magic.noCasters");
  // A silenced caster is named and left off the list.
  std::vector<HeroPtr> able;
  for (const HeroPtr& hero : casters) {
    if (silenced(*hero)) {
      g.say("explore.magic.silenced", {{"name", hero->name()}});
    } else {
      able.push_back(hero);
    }
  }
  if (able.empty()) return;
  g.say("explore.magic.menu");
  std::vector<MenuItem> rows;
  for (const HeroPtr& hero : able) rows.push_back(actorRow(hero, static_cast<int32_t>(rows.size())));
  openMenu(c, notReturning(std::make_shared<Menu>(std::move(rows), MenuType::CharactersWithMagic)));
}

void selectCaster(MenuController& c) {
  auto hero = c.game.activeMenu()->getSelectionObject().get<actors::Actor>();
  if (!hero) return;
  c.activeActor = hero;
  std::vector<SpellSchool> schools;
  // Keeps each school once, in the order its first spell appears: spells of schools A, B, A give
  // the rows A, B.
  for (const SpellPtr& s : spellsOutsideBattle(*hero))
    if (std::find(schools.begin(), schools.end(), s->school) == schools.end()) schools.push_back(s->school);
  auto menu = Menu::fromList(schools, schoolName, MenuType::ChooseMagicSchool);
  c.game.say("menus.magic.chooseSchool");
  openMenu(c, menu);
}

void selectSchool(MenuController& c) {
  auto school = c.game.activeMenu()->getSelectionObject().get<SpellSchool>();
  if (!school || !c.activeActor) return;
  std::vector<SpellPtr> spells;
  for (const SpellPtr& s : spellsOutsideBattle(*c.activeActor))
    if (s->school == *school) spells.push_back(s);
  auto menu = Menu::fromList(spells, [](const SpellPtr& s) { return s->spokenName(); }, MenuType::MagicOutsideCombat);
  c.game.say("menus.magic.chooseSpell");
  openMenu(c, menu);
}

void selectSpell(MenuController& c) {
  game::Game& g = c.game;
  auto spell = g.activeMenu()->getSelectionObject().get<magic::MagicMold>();
  if (!spell || !g.player) return;
  // Stored before the target menu opens, because that menu's rows hold targets and selectTarget
  // reads the spell from here.
  c.activeSpell = spell;
  // What a spell that needs no target should do here is not settled: it
  // is only recorded as the active spell.
  if (spell->doesntRequireTarget) return;
  std::vector<MenuItem> rows;
  if (spell->worksOn == WorksOn::Items) {
    // A copy of the pack's list, so that adding the ground's items below does not put them in the
    // pack.
    std::vector<items::ItemPtr> candidates = items::playerInventory(*g.player).items;
    if (auto ground = actors::getPlayerLocationInventory())
      candidates.insert(candidates.end(), ground->items.begin(), ground->items.end());
    for (const items::ItemPtr& item : candidates) {
      // The id is the count of rows so far, not the place among the candidates: if the first of
      // three is refused, the other two get 0 and 1.
      if (!item || !spell->filter(item)) continue;
      MenuItem row;
      row.id = static_cast<int32_t>(rows.size());
      row.name = item->name();
      row.element = MenuPayload::object(item);
      rows.push_back(std::move(row));
    }
  } else {
    // Dead heroes are offered only by a spell that includes dead targets.
    for (const HeroPtr& hero : g.player->hero)
      if (hero && (!hero->dead || spell->includeDeadTargets))
        rows.push_back(actorRow(hero, static_cast<int32_t>(rows.size())));
  }
  if (rows.empty()) return g.say("menus.magic.noTarget");
  g.say("menus.magic.chooseTarget");
  openMenu(c, notReturning(std::make_shared<Menu>(std::move(rows), MenuType::ChooseMagicTarget)));
}

void selectTarget(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> targets = g.activeMenu();
  auto spell = std::dynamic_pointer_cast<magic::MagicMold>(c.activeSpell);
  HeroPtr caster = c.activeActor;
  if (!spell || !caster) return;
  magic::CastAttributes attributes;
  MenuPayload row = targets->getSelectionObject();
  // What the row holds decides the kind of target; a row with neither a hero nor an item ends here
  // without a cast.
  if (auto hero = row.get<actors::Actor>()) {
    attributes.target = hero;
  } else if (auto item = row.get<items::Item>()) {
    attributes.target = item;
  } else {
    return;
  }
  attributes.caster = caster;
  attributes.encounter = g.encounter.get();
  attributes.spellTracker = &magic::spellTracker();
  attributes.currentDungeon = game::partyFloor(g);
  attributes.location = BodyLocation::Random;
  // The caster is set on the spell as well as in the attributes, before the cast runs.
  spell->setCaster(caster);
  magic::CastResult result = spell->cast(attributes);
  if (!result.spellCast) {
    speech::speechManager().speak(result.failReason);
    // Back to the spell list the target menu was opened from.
    if (std::shared_ptr<Menu> spells = targets->previousMenu) {
      g.setActiveMenu(spells);
      spells->active = true;
      spells->changed = true;
    }
    return;
  }
  if (spell->needsAdditionalMenus) {
    if (auto stage = spell->getMenuAtStage(spell->menuCurrentStage, g.encounter.get())) {
      // setActiveMenu does not fill the previous menu, so the link back to the targets is made by
      // hand. Returning here leaves the target menu open and skips the recording of the effect
      // below.
      stage->previousMenu = targets;
      stage->active = true;
      stage->changed = true;
      g.setActiveMenu(stage);
      return;
    }
  }
  // Only an effect still active after the cast is recorded, keyed by the effect with its spell as
  // the value.
  if (spell->effect && spell->effect->active) magic::spellTracker().activeSpells().set(spell->effect, spell);
  if (!g.battleActive()) targets->active = false;
}

}  // namespace menus
