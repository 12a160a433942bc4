// Spells and techniques in battle: the lists, their targets, the cast or
// the use, and the stage menus a spell or technique asks for after it.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "actors/race.h"
#include "combat/encounter.h"
#include "game/exploration.h"
#include "game/game.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "menus/battle_menus.h"
#include "menus/menu.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;
using MoldPtr = std::shared_ptr<magic::AbilityMold>;
// Category ids of the target menus; castTargetCategoryChanged switches between these two values.
constexpr int32_t kFoes = 0, kParty = 1;

HeroPtr heroInAction(MenuController& c) { return c.game.encounter ? c.game.encounter->heroInAction : nullptr; }

// One row per hero, the dead left out unless asked for. The id counts the rows kept, not the place
// in the party: when the second of three heroes is dead and left out, the third gets id 1.
std::vector<MenuItem> heroRows(MenuController& c, bool includeDead) {
  std::vector<MenuItem> rows;
  if (!c.game.encounter) return rows;
  for (const auto& h : c.game.encounter->heroes) {
    if (!h || (h->dead && !includeDead)) continue;
    MenuItem row;
    row.name = h->name();
    row.id = static_cast<int32_t>(rows.size());
    row.element = MenuPayload::object(h, PayloadKind::Actor);
    rows.push_back(std::move(row));
  }
  return rows;
}

// The caller supplies rows that fit the party flag; here the flag only sets which of the two
// categories the menu starts in.
std::shared_ptr<Menu> targetMenu(std::vector<MenuItem> rows, MenuType type, bool party) {
  auto menu = std::make_shared<Menu>(std::move(rows), type);
  menu->hasCategories = true;
  menu->categoryList = {{kFoes, text::text("menus.throw.foes")}, {kParty, text::text("menus.throw.party")}};
  menu->categories = 2;
  menu->categoryId = party ? kParty : kFoes;
  return menu;
}

std::shared_ptr<Menu> moldList(const std::vector<MoldPtr>& molds, MenuType type) {
  return Menu::fromList(molds, [](const MoldPtr& m) { return m->spokenName(); }, type);
}

// The job list holds general abilities, and only those that are MagicMold can be cast, so the
// others are dropped.
std::vector<MoldPtr> combatSpells(const actors::Actor& hero) {
  std::vector<MoldPtr> out;
  for (const auto& a : actors::jobListCombatSpells(hero.job))
    if (std::dynamic_pointer_cast<magic::MagicMold>(a)) out.push_back(a);
  return out;
}

// Opens the mold's menu at its current stage over the menu open now; false
// when it gives none.
bool openStage(MenuController& c, magic::AbilityMold& mold) {
  auto stage = mold.getMenuAtStage(mold.menuCurrentStage, c.game.encounter.get());
  if (!stage) return false;
  // The link back must be taken before setActiveMenu, while activeMenu still gives the menu
  // underneath.
  stage->previousMenu = c.game.activeMenu();
  stage->active = true;
  stage->changed = true;
  c.game.setActiveMenu(stage);
  return true;
}

void backToPrevious(MenuController& c) {
  auto menu = c.game.activeMenu();
  if (!menu || !menu->previousMenu) return;
  auto previous = menu->previousMenu;
  previous->active = true;
  previous->changed = true;
  c.game.setActiveMenu(previous);
}

// Casts for the hero in action, with one of three outcomes. A failed cast speaks its reason and
// keeps the turn. A spell with further menus opens its stage, and selectStage ends the turn later.
// Otherwise the effect is registered and the turn ends here.
void castSpellInEncounter(MenuController& c, const std::shared_ptr<magic::MagicMold>& spell,
                          const magic::CastTarget& target) {
  game::Game& g = c.game;
  HeroPtr hero = heroInAction(c);
  if (!hero) return;
  magic::CastAttributes a;
  a.target = target;
  a.caster = hero;
  a.encounter = g.encounter.get();
  a.spellTracker = &magic::spellTracker();
  a.currentDungeon = game::partyFloor(c.game);
  BodyLocation aim = targetLocation(c);
  // Without a chosen aim the cast gets Random, so the spell does not see None as its location.
  a.location = aim == BodyLocation::None ? BodyLocation::Random : aim;
  spell->setCaster(hero);
  magic::CastResult result = spell->cast(a);
  if (!result.spellCast) {
    // Back to the list it was chosen from, the reason heard.
    if (g.activeMenu() && g.activeMenu()->type != MenuType::BattleMagic) backToPrevious(c);
    speech::speechManager().speak(result.failReason);
    return;
  }
  // When the spell gives no stage menu, the cast carries on below like any other and the turn
  // still ends.
  if (spell->needsAdditionalMenus && openStage(c, *spell)) {
    c.activeSpell = spell;
    return;
  }
  // Only an active effect is registered under its spell, and an entry the tracker already has for
  // it is not replaced.
  if (spell->effect && spell->effect->active && !magic::spellTracker().activeSpells().get(spell->effect))
    magic::spellTracker().activeSpells().set(spell->effect, spell);
  g.nextTurn(spell->delay, true);
}

}  // namespace

// A hero without combat spells gets no menu and no message; silence is tested after that, so only
// a hero with something to cast hears of it.
void doBattleMagic(MenuController& c) {
  HeroPtr hero = heroInAction(c);
  if (!hero) return;
  auto spells = combatSpells(*hero);
  if (spells.empty()) return;
  if (magic::SpellTracker::staticEffectActiveOnActor(SpellEffectType::Silence, hero.get()))
    return c.game.say("menus.magic.silenced", {{"name", hero->name()}});
  openBattleMenu(c, moldList(spells, MenuType::BattleMagic));
}

void selectBattleSpell(MenuController& c) {
  game::Game& g = c.game;
  HeroPtr hero = heroInAction(c);
  auto chosen = g.activeMenu()->getSelectionObject().get<magic::AbilityMold>();
  auto& e = g.encounter;
  if (!hero || !chosen || !e) return;
  // The hero's selectedSpell is this clone, not the spell in the list, and selectBattleCastTarget
  // clones it once more per try. Fields a failed cast sets on its own copy are therefore not
  // carried into the next try.
  auto spell = std::dynamic_pointer_cast<magic::MagicMold>(chosen->clone());
  if (!spell) return;
  hero->selectedSpell = spell;
  if (spell->doesntRequireTarget) return castSpellInEncounter(c, spell, std::monostate{});
  bool friendly = combat::Encounter::isFriendlySpell(*spell);
  std::vector<MenuItem> rows;
  if (spell->worksOn == WorksOn::Items) {
    // The pool is a copy of the inventory list, so the ground items appended below do not end up
    // in the party's pack.
    items::ItemList pool = g.player ? items::playerInventory(*g.player).items : items::ItemList{};
    auto floor = game::partyFloor(g);
    if (auto ground = floor && g.player && floor->ground.contains(g.player->position) ? floor->ground(g.player->position) : nullptr)
      pool.insert(pool.end(), ground->items.begin(), ground->items.end());
    for (const auto& i : pool) {
      // The spell's own filter decides which items are offered, whether carried or on the ground.
      if (!i || !spell->filter(i)) continue;
      MenuItem row;
      row.name = i->name();
      row.id = static_cast<int32_t>(rows.size());
      row.element = MenuPayload::object(i);
      rows.push_back(std::move(row));
    }
  } else {
    // The dead are offered only for a friendly spell that includes them.
    rows = friendly ? heroRows(c, spell->includeDeadTargets) : e->enemyMenu();
  }
  if (rows.empty()) return g.say("menus.magic.noTarget");
  openBattleMenu(c, targetMenu(std::move(rows), MenuType::BattleCast, friendly));
}

// The row's payload decides the target: an actor is tried first, then an item, and a row holding
// neither casts nothing.
void selectBattleCastTarget(MenuController& c) {
  HeroPtr hero = heroInAction(c);
  auto row = c.game.activeMenu()->getSelectionObject();
  auto selected = hero ? std::dynamic_pointer_cast<magic::MagicMold>(hero->selectedSpell) : nullptr;
  if (!selected) return;
  magic::CastTarget target;
  if (auto who = row.get<actors::Actor>()) {
    target = who;
  } else if (auto item = row.get<items::Item>()) {
    target = item;
  } else {
    return;
  }
  auto spell = std::dynamic_pointer_cast<magic::MagicMold>(selected->clone());
  if (spell) castSpellInEncounter(c, spell, target);
}

// The category keys move a spell's or technique's target list between the
// foes and the party.
void castTargetCategoryChanged(MenuController& c, Menu& menu) {
  auto& e = c.game.encounter;
  if (!e) return;
  // The present category decides the direction: from 1, the party, the list moves to the foes, and
  // from 0 to the party.
  bool toParty = menu.categoryId != kParty;
  auto rows = toParty ? heroRows(c, false) : e->enemyMenu();
  // With nobody to show on the other side, the category and the old rows stay as they are.
  if (rows.empty()) return;
  menu.categoryId = toParty ? kParty : kFoes;
  c.game.say(toParty ? "menus.throw.party" : "menus.throw.foes");
  menu.items = std::move(rows);
  // The old index could lie past the end of the new list.
  menu.setSelection(0);
  menu.changed = true;
}

// Gathers the techniques of the hero's jobs and the active abilities of the race, then offers
// those that say they belong in the menu now.
void doBattleTechniques(MenuController& c) {
  game::Game& g = c.game;
  HeroPtr hero = heroInAction(c);
  if (!hero) return;
  std::vector<MoldPtr> all = actors::jobListTechniques(hero->job);
  if (hero->race)
    for (const auto& a : hero->race->activeAbilities()) all.push_back(a);
  if (all.empty()) return;
  std::vector<MoldPtr> offered;
  for (const auto& a : all)
    if (a && a->shouldShowUpInMenu(magic::spellTracker())) offered.push_back(a);
  if (offered.empty()) {
    // An alchemist without potions hears that as the reason for the empty list; anyone else, or an
    // alchemist who has some, hears the general message.
    bool alchemist = std::any_of(hero->job.begin(), hero->job.end(),
                                 [](const auto& j) { return j && j->type == JobType::Alchemist; });
    bool potions = false;
    if (g.player)
      for (const auto& i : items::playerInventory(*g.player).items)
        potions = potions || dynamic_cast<const items::ItemPotion*>(i.get()) != nullptr;
    return g.say(alchemist && !potions ? "menus.techniques.noPotions" : "menus.techniques.none",
                 {{"name", hero->name()}});
  }
  openBattleMenu(c, moldList(offered, MenuType::Tech));
}

namespace {

// Racial techniques are not held to the points. For others the exact cost is enough: with a cost
// of 5, 5 points pass and 4 are refused aloud.
bool tooFewPoints(MenuController& c, const actors::Actor& hero, const magic::AbilityMold& technique) {
  if (technique.racial || hero.abilityPoints >= technique.abilityPointCost) return false;
  c.game.say("menus.techniques.notEnoughPoints", {{"name", hero.name()}, {"technique", technique.spokenName()}});
  return true;
}

magic::AbilityAttributes useOn(MenuController& c, const HeroPtr& hero, const HeroPtr& target) {
  magic::AbilityAttributes a;
  a.encounter = c.game.encounter.get();
  BodyLocation aim = targetLocation(c);
  a.location = aim == BodyLocation::None ? BodyLocation::Random : aim;
  a.actingActor = hero;
  a.target = target;
  a.dungeon = game::partyFloor(c.game);
  return a;
}

}  // namespace

// Checks points and usability first, so a refused technique leaves selectedAbility untouched. A
// clone then acts at once, opens its stage menus or asks for a target.
void selectTechnique(MenuController& c) {
  game::Game& g = c.game;
  HeroPtr hero = heroInAction(c);
  auto chosen = g.activeMenu()->getSelectionObject().get<magic::AbilityMold>();
  if (!hero || !chosen || !g.encounter) return;
  if (tooFewPoints(c, *hero, *chosen)) return;
  if (auto reason = chosen->unusableReason()) return speech::speechManager().speak(*reason);
  MoldPtr technique = chosen->clone();
  // The clone gets its host and encounter here, before act or a stage menu can run.
  technique->host = hero;
  technique->encounter = g.encounter.get();
  hero->selectedAbility = technique;
  if (technique->doesntRequireTarget) {
    // The clone may carry this flag from the technique it was copied from. If act sets it, the
    // turn is not spent.
    technique->aborted = false;
    technique->act(useOn(c, hero, nullptr));
    if (technique->aborted) return;
    return g.nextTurn(0, true);
  }
  if (technique->needsAdditionalMenus) {
    // Remembered only once a menu is open, because selectStage takes the technique from here.
    if (openStage(c, *technique)) c.activeAbility = technique;
    return;
  }
  bool beneficial = technique->disposition == Disposition::Beneficial;
  auto rows = beneficial ? heroRows(c, technique->includeDeadTargets) : g.encounter->enemyMenu();
  openBattleMenu(c, targetMenu(std::move(rows), MenuType::TechUse, beneficial));
}

void selectTechniqueTarget(MenuController& c) {
  game::Game& g = c.game;
  HeroPtr hero = heroInAction(c);
  HeroPtr target = g.activeMenu()->getSelectionObject().get<actors::Actor>();
  MoldPtr technique = hero ? hero->selectedAbility : nullptr;
  if (!technique || !target) return;
  if (tooFewPoints(c, *hero, *technique)) return backToPrevious(c);
  // The same clone serves every try from this target list, so an abort of the last try has to be
  // cleared before the next.
  technique->aborted = false;
  technique->act(useOn(c, hero, target));
  if (technique->aborted) return backToPrevious(c);
  // Fractions of the delay are dropped: 7.9 counts as 7.
  g.nextTurn(std::trunc(technique->delay), true);
}

// Takes the row chosen in a stage menu of the active spell or technique. With menuStages at 2, a
// choice at stage 1 goes to updateStage and opens stage 2; the choice there goes to finalize and
// ends the turn.
void selectStage(MenuController& c, bool spell) {
  game::Game& g = c.game;
  auto menu = g.activeMenu();
  MoldPtr mold = spell ? c.activeSpell : c.activeAbility;
  const MenuItem* row = menu ? menu->current() : nullptr;
  if (!mold || !row) return;
  // A copy, so the selection does not depend on the menu's rows while the mold and the turn change
  // do their work.
  MenuItem selection = *row;
  if (menu->spellMenuStage >= mold->menuStages) {
    mold->finalize(selection);
    // A spell keeps the fraction of its delay, a technique loses it.
    double delay = spell ? mold->delay : std::trunc(mold->delay);
    g.nextTurn(delay, true);
    // The last choice may have ended the battle, and then the menu still open is closed.
    if (!g.battleActive() && g.activeMenu()) g.activeMenu()->active = false;
    return;
  }
  mold->updateStage(menu->spellMenuStage, selection);
  // Asked for after updateStage, so the next menu can depend on the choice just made. Without one,
  // the present menu stays open.
  auto next = mold->getMenuAtStage(menu->spellMenuStage + 1, g.encounter.get());
  if (!next) return;
  next->previousMenu = menu;
  next->active = true;
  next->changed = true;
  g.setActiveMenu(next);
}

}  // namespace menus
