// A hero's details: the coded rows, each shown only when it applies, and
// what choosing each does.
#include "actors/actor.h"
#include "actors/job_lists.h"
#include "actors/player.h"
#include "content/text_names.h"
#include "core/enum_names.h"
#include "game/game.h"
#include "magic/ability_mold.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace menus {
namespace {

using actors::Actor;
using HeroPtr = std::shared_ptr<Actor>;

void speak(const std::string& line) { speech::speechManager().speak(line); }

// The code travels as the item's id and selectDetailsRow casts it back, so a row's meaning doesn't
// depend on its position. With SecondJob and SkillPoints left out, General stands first and still
// has id 9.
MenuItem row(DetailsRow code, const std::string& name) {
  MenuItem item;
  item.id = static_cast<int32_t>(code);
  item.name = name;
  return item;
}

// Compares addresses, so it asks whether this is the very same actor, not one of the same name.
// Without a player or with an empty hero list it answers false, and detailRows then offers Rename.
bool isFirstHero(game::Game& g, const Actor& hero) {
  return g.player && !g.player->hero.empty() && g.player->hero.front().get() == &hero;
}

// A companion: a hero the player controls that does not lead the party.
bool isCompanion(const Actor& hero) {
  // A hero without a party has a null leader, which never equals the hero, so it still counts as a
  // companion when the other two conditions hold.
  auto party = hero.party();
  auto leader = party ? party->leader() : nullptr;
  return leader.get() != &hero && hero.isPlayerCharacter() && !hero.aiOnly;
}

// This and the two label functions below serve both detailRows and selectDetailsRow, so a row
// reads the same after a switch as when the menu is built afresh.
std::string battleRowLabel(const Actor& hero) {
  return text::text(hero.battleRow() == BattleRow::Back ? "menus.details.rowBack" : "menus.details.rowFront");
}
std::string actsAloneLabel(const Actor& hero) {
  return text::text(hero.fightsAlone ? "menus.details.actsAloneRow" : "menus.details.takesOrdersRow");
}
std::string boonChoiceLabel(const Actor& hero) {
  return text::text(hero.playerPicksBoons ? "menus.details.boonsChooseRow" : "menus.details.boonsBestFitRow");
}

// Reads the hero's state at the moment of the call. The rows are not kept in step afterwards: a
// switch in selectDetailsRow has to correct its own row through relabel.
std::vector<MenuItem> detailRows(game::Game& g, const Actor& hero) {
  std::vector<MenuItem> rows;
  // The second-job menu can be neither cancelled nor left, so its row is
  // offered only when that menu would list a job.
  if (hero.canChooseSecondJob && !secondJobChoices(hero).empty())
    rows.push_back(row(DetailsRow::SecondJob, text::text("explore.details.secondJob")));
  if (hero.skillPoints > 0) rows.push_back(row(DetailsRow::SkillPoints, text::text("explore.details.skillPoints")));
  rows.push_back(row(DetailsRow::General, text::text("explore.details.general")));
  rows.push_back(row(DetailsRow::Health, text::text("explore.details.health")));
  rows.push_back(row(DetailsRow::Statistics, text::text("explore.details.statistics")));
  rows.push_back(row(DetailsRow::Experience, text::text("explore.details.experience")));
  if (hero.hasJob()) rows.push_back(row(DetailsRow::Jobs, text::text("explore.details.jobs")));
  if (!isFirstHero(g, hero)) rows.push_back(row(DetailsRow::Rename, text::text("explore.details.rename")));
  if (!hero.boons.empty() || hero.callingName)
    rows.push_back(row(DetailsRow::Boons, text::text("explore.details.boons")));
  rows.push_back(row(DetailsRow::BattleRow, battleRowLabel(hero)));
  if (isCompanion(hero)) {
    rows.push_back(row(DetailsRow::ActsAlone, actsAloneLabel(hero)));
    // Nested on purpose: the boon choice needs both a companion and the Oubliette, while ActsAlone
    // needs only the companion.
    if (g.inOubliette()) rows.push_back(row(DetailsRow::BoonChoice, boonChoiceLabel(hero)));
  }
  return rows;
}

// Parts that don't apply are passed as empty strings, so one text serves every hero. The sex
// brings its own trailing space and the jobs their own leading one, which keeps an absent part
// from leaving a stray gap; keep those spaces when changing either.
void speakGeneral(const Actor& hero) {
  std::string level = hero.gainsExperience && hero.level > 0
                          ? text::text("menus.details.level", {{"level", hero.level}})
                          : std::string();
  std::string sex;
  // Spoken only for heroes that are not player characters. A gender value without an enum name
  // falls back to the key grammar.sex.Neutral.
  if (!hero.isPlayerCharacter())
    sex = text::text("grammar.sex." + std::string(enumName(hero.gender).value_or("Neutral"))) + " ";
  std::string race = hero.race ? db::monsterDisplayName(hero.race->monsterType()) : std::string();
  std::string jobs = hero.hasJob() ? " " + actors::jobListName(hero.job) : std::string();
  speak(text::text("menus.details.general",
                   {{"name", hero.name()}, {"level", level}, {"sex", sex}, {"race", race}, {"jobs", jobs}}));
  speak(text::text(hero.battleRow() == BattleRow::Back ? "menus.details.fightsFromBack"
                                                       : "menus.details.fightsFromFront",
                   {{"name", hero.name()}}));
}

// The calling comes first, then each boon as a line of its own. The line for having none is spoken
// only when both are empty, so a hero with a calling and no boons hears just the calling.
void speakBoons(const Actor& hero) {
  std::string calling = hero.describeCalling();
  if (!calling.empty()) speak(calling);
  for (const std::string& boon : hero.boons) speak(boon);
  if (calling.empty() && hero.boons.empty()) speak(text::text("menus.details.noBoons"));
}

// Renames the current row in place instead of rebuilding the menu, which leaves the other rows and
// the selection alone. Without a current row only the changed flag is set.
void relabel(Menu& menu, const std::string& name) {
  if (MenuItem* item = menu.current()) item->name = name;
  menu.changed = true;
}

// Drops null entries and jobs of type None first, because the label function dereferences each
// job. The jobs themselves are the list's objects, which selectJobListRow takes back from the
// selection.
void openJobList(MenuController& c, const HeroPtr& hero) {
  std::vector<std::shared_ptr<actors::Job>> jobs;
  for (const auto& j : hero->job)
    if (j && j->type != JobType::None) jobs.push_back(j);
  auto menu = Menu::fromList(jobs, [](const std::shared_ptr<actors::Job>& j) { return j->spokenName(); },
                             MenuType::CharacterJobList);
  menu->returnToPrevious = true;
  openMenu(c, menu);
}

}  // namespace

void characterDetailsMenu(MenuController& c, HeroPtr hero) {
  game::Game& g = c.game;
  if (!g.player) return;
  std::vector<HeroPtr> active = g.player->activeHeroes();
  if (!hero) {
    if (active.empty()) return;
    hero = active.front();
  }
  // The rows hold only codes, so this is how selectDetailsRow learns whose details are open. It
  // must be set each time the menu is opened for another hero.
  c.actorHolding = hero;
  g.say("explore.details.title", {{"name", hero->name()}});
  auto menu = std::make_shared<Menu>(detailRows(g, *hero), MenuType::CharacterDetailsMain);
  menu->hasCategories = true;
  menu->categories = static_cast<int32_t>(active.size());
  // A category is an index into the active heroes. With three of them and the second one shown,
  // categories is 3 and categoryId is 1. A hero who is not active matches none, and categoryId
  // keeps its initial value.
  for (size_t i = 0; i < active.size(); ++i) {
    menu->categoryList.push_back({static_cast<int32_t>(i), active[i]->name()});
    if (active[i] == hero) menu->categoryId = static_cast<int32_t>(i);
  }
  menu->returnToPrevious = g.battleActive();
  menu->canCancel = true;
  openMenu(c, menu);
}

// Turns the category back into a hero using the active heroes as they are now, not as they were
// when the menu was built. The range check covers a list that has become shorter since.
void detailsCategoryChanged(MenuController& c, Menu& menu) {
  game::Game& g = c.game;
  if (!g.player) return;
  std::vector<HeroPtr> active = g.player->activeHeroes();
  if (menu.categoryId < 0 || static_cast<size_t>(menu.categoryId) >= active.size()) return;
  // The new hero's menu takes the old one's place, with its way back.
  std::shared_ptr<Menu> back = menu.previousMenu;
  // This opens the menu through openMenu, which records the menu open now as the previous one. The
  // way back is therefore copied before this call and restored after it; otherwise each change of
  // hero would add another details menu to go back through.
  characterDetailsMenu(c, active[static_cast<size_t>(menu.categoryId)]);
  if (back) g.activeMenu()->previousMenu = back;
}

// Acts on the hero in actorHolding according to the row's code. Some rows speak, some open a
// further menu, and the switches change the hero, announce the new state and relabel their own
// row.
void selectDetailsRow(MenuController& c) {
  game::Game& g = c.game;
  std::shared_ptr<Menu> menu = g.activeMenu();
  HeroPtr hero = c.actorHolding;
  if (!hero) return;
  switch (static_cast<DetailsRow>(menu->getSelectionId())) {
    case DetailsRow::Health:
      hero->healthStatus();
      menu->changed = true;
      return;
    case DetailsRow::Statistics:
      hero->describeStats();
      menu->changed = true;
      return;
    case DetailsRow::Experience:
      hero->describeExperience();
      menu->changed = true;
      return;
    case DetailsRow::General:
      return speakGeneral(*hero);
    case DetailsRow::Boons:
      return speakBoons(*hero);
    case DetailsRow::Jobs:
      return openJobList(c, hero);
    case DetailsRow::SkillPoints:
      return spendSkillPointsMenu(c, hero);
    case DetailsRow::SecondJob:
      return secondJobMenu(c);
    case DetailsRow::Rename: {
      // The lambda holds the hero by shared pointer, which keeps the actor alive as long as the
      // lambda exists. The controller is only a raw pointer and has to outlive the renaming.
      MenuController* controller = &c;
      return c.blocking([controller, hero] { return renameCharacter(controller, hero); });
    }
    case DetailsRow::BattleRow:
      // Refused before anything is changed, so the row and its label stay as they were during a
      // battle.
      if (g.battleActive()) return g.say("menus.details.rowLocked");
      // Everything after this line reads the hero again, so the announcement and the label both
      // tell the new row. From Back the hero moves to Front, and from any other value to Back.
      hero->battleRow_ = hero->battleRow() == BattleRow::Back ? BattleRow::Front : BattleRow::Back;
      g.say(hero->battleRow() == BattleRow::Back ? "menus.details.movedBack" : "menus.details.movedFront",
            {{"name", hero->name()}});
      return relabel(*menu, battleRowLabel(*hero));
    case DetailsRow::ActsAlone:
      if (g.battleActive()) return g.say("menus.details.lockedInBattle");
      hero->fightsAlone = !hero->fightsAlone;
      g.say(hero->fightsAlone ? "menus.details.actsAlone" : "menus.details.takesOrders", {{"name", hero->name()}});
      return relabel(*menu, actsAloneLabel(*hero));
    case DetailsRow::BoonChoice:
      // Unlike the two switches above, this one also works during a battle.
      hero->playerPicksBoons = !hero->playerPicksBoons;
      g.say(hero->playerPicksBoons ? "menus.details.boonsChosen" : "menus.details.boonsBestFit",
            {{"name", hero->name()}});
      return relabel(*menu, boonChoiceLabel(*hero));
  }
}

void selectJobListRow(MenuController& c) {
  auto job = c.game.activeMenu()->getSelectionObject().get<actors::Job>();
  if (!job) return;
  // The next menu's rows carry only numbers, so the job is left here for selectJobMainRow to pick
  // up.
  c.activeObject = job;
  std::vector<MenuItem> rows;
  const char* keys[] = {"explore.jobMenu.description", "explore.jobMenu.abilities", "explore.jobMenu.skills"};
  // The ids are the positions in keys, and selectJobMainRow tests for the same numbers: 0
  // description, 1 abilities, 2 skills. Reordering keys means changing both places.
  for (int32_t i = 0; i < 3; ++i) {
    MenuItem item;
    item.id = i;
    item.name = text::text(keys[i]);
    rows.push_back(std::move(item));
  }
  auto menu = std::make_shared<Menu>(std::move(rows), MenuType::CharacterJobMain);
  menu->returnToPrevious = false;
  menu->canCancel = true;
  openMenu(c, menu);
}

// The description is spoken with this menu left open, while abilities and skills open lists of
// their own. Those lists hold the ability and skill objects, whose descriptions
// speakSelectionDescription can speak.
void selectJobMainRow(MenuController& c) {
  std::shared_ptr<actors::Job> job = c.activeObject;
  if (!job) return;
  int32_t choice = c.game.activeMenu()->getSelectionId();
  if (choice == 0) return speak(job->description());
  std::shared_ptr<Menu> menu;
  if (choice == 1) {
    menu = Menu::fromList(job->abilities, [](const std::shared_ptr<magic::AbilityMold>& a) { return a->spokenName(); },
                          MenuType::CharacterAbilitiesSelect);
  } else if (choice == 2) {
    // Gathers the values of the job's skill container in its own order, leaving out null ones
    // because the label function dereferences each skill.
    std::vector<std::shared_ptr<actors::Skill>> skills;
    for (const auto& [type, skill] : job->skills)
      if (skill) skills.push_back(skill);
    menu = Menu::fromList(skills, [](const std::shared_ptr<actors::Skill>& s) { return s->spokenName(); },
                          MenuType::CharacterSkillSelect);
  }
  // Still null for any id other than 1 or 2, in which case nothing opens.
  if (!menu) return;
  menu->returnToPrevious = true;
  openMenu(c, menu);
}

}  // namespace menus
