#pragma once
// The character menus of the menu controller: the party's status and
// quests, a hero's details with its coded rows, its jobs, the skill-point
// menu, the second job and renaming. Each acts on the controller's game;
// a menu opened here is made active at once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/task.h"
#include "menus/menu.h"

namespace actors {
class Actor;
}

namespace menus {

class MenuController;

// The details menu's row codes.
enum class DetailsRow : int32_t {
  Health = 0,
  Statistics = 1,
  Experience = 2,
  Jobs = 3,
  SkillPoints = 6,
  SecondJob = 7,
  Rename = 8,
  General = 9,
  BattleRow = 10,
  Boons = 11,
  ActsAlone = 12,
  BoonChoice = 13,
};

// A quest as its list speaks it.
struct QuestRow {
  std::string name;
  std::string description;
  int32_t floor = 0;
  bool completed = false;
};
// The party's quests, as the game reads them from its quest records; no
// quests while unset.
using QuestSource = std::function<std::vector<QuestRow>()>;

void characterStatusMenu(MenuController& c);
void selectStatusRow(MenuController& c);
void questsMenu(MenuController& c, const QuestSource& quests);
// Quest, ability and skill lists: the selected row's description.
void speakSelectionDescription(MenuController& c);

// The details of a hero, the first active one when none is given.
void characterDetailsMenu(MenuController& c, std::shared_ptr<actors::Actor> hero = nullptr);
void selectDetailsRow(MenuController& c);
void detailsCategoryChanged(MenuController& c, Menu& menu);

void selectJobListRow(MenuController& c);
void selectJobMainRow(MenuController& c);

void spendSkillPointsMenu(MenuController& c, std::shared_ptr<actors::Actor> hero);
// The skill-point actions (and the sideways keys) on the skill-point menu.
void skillPointKey(MenuController& c, bool up);
void selectSkillSpendRow(MenuController& c);

// The jobs the hero could take as its second job, in the table's order.
std::vector<JobType> secondJobChoices(const actors::Actor& hero);
void secondJobMenu(MenuController& c);
void selectSecondJobRow(MenuController& c);
core::Task<void> chooseSecondJob(MenuController* c, std::shared_ptr<actors::Actor> hero, JobType job);

core::Task<void> renameCharacter(MenuController* c, std::shared_ptr<actors::Actor> hero);

// Opens a menu made by a builder: active, to be spoken, with the menu open
// now as its previous one.
void openMenu(MenuController& c, const std::shared_ptr<Menu>& menu);
// A choice over the list it was opened from, which Escape returns to.
void openOver(MenuController& c, const std::shared_ptr<Menu>& list, const std::shared_ptr<Menu>& menu);

}  // namespace menus

namespace menus {

// The jobs an ancestry offers a hero: its jobs in the job-race table, those
// this edition allows and that are not locked (or have been unlocked).
std::vector<JobType> offeredJobs(MonsterType ancestry);

}  // namespace menus
