// A hero's second job, and the key cards that a pair of jobs unlocks.
#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/fence.h"
#include "actors/job_lists.h"
#include "actors/loader_tables.h"
#include "content/lookups.h"
#include "content/text_names.h"
#include "core/flow.h"
#include "game/game.h"
#include "items/goblin_card.h"
#include "menus/character_menus.h"
#include "menus/menu_controller.h"
#include "text/text.h"

namespace menus {
namespace {

using HeroPtr = std::shared_ptr<actors::Actor>;

bool held(const actors::Actor& hero, JobType job) {
  return std::any_of(hero.job.begin(), hero.job.end(), [job](const auto& j) { return j && j->type == job; });
}

// The texts of the key cards that pairs of jobs unlock, by card.
const char* cardTexts(int32_t card) {
  // A card without a case here gives null, and unlockJobPair then unlocks nothing even if the card
  // has a row. A new case needs texts for both the ".awakens" and ".unlocked" endings.
  switch (card) {
    case 3:
      return "keyCards.sapphire";
    case 4:
      return "keyCards.nature";
    case 6:
      return "keyCards.crucible";
    default:
      return nullptr;
  }
}

// Ends silently when the pair has no card, the card has no row or texts, or its record is already
// in the list. Otherwise it records the unlock and then announces it.
core::Task<void> unlockJobPair(MenuController* c, JobType first, JobType second) {
  std::optional<int32_t> card = db::cardForJobPair(first, second);
  if (!card) co_return;
  const db::KeyItemUnlockablesRow* row = db::findKeyCard(*card);
  const char* texts = cardTexts(*card);
  if (!row || !texts) co_return;
  items::UnlockDeps& unlocks = items::unlockDeps();
  auto list = actors::actorDeps().unlockedList.wired() ? actors::actorDeps().unlockedList() : nullptr;
  if (unlocks.hasRecord.wired() && unlocks.hasRecord(list, row->id)) co_return;
  items::UnlockRecord record{row->id, db::keyCardDescription(row->name), db::keyCardName(row->name), UnlockType::Job,
                             true, MonsterType::Unspecified};
  // Recorded before the sound and the pause, so the unlock is already in place while the
  // announcement is still running.
  if (unlocks.addAndSave.wired()) unlocks.addAndSave(list, record);
  c->sounds.play("MysterySound", std::nullopt);
  co_await core::sleep(1000);
  c->game.say(std::string(texts) + ".awakens");
  c->game.say(std::string(texts) + ".unlocked");
}

}  // namespace

// Keeps the order of the species' job list and drops what the fence refuses or what is still
// locked.
std::vector<JobType> offeredJobs(MonsterType ancestry) {
  std::vector<JobType> out;
  for (JobType job : actors::jobsOfSpecies(ancestry)) {
    if (!actors::fenceAllowsJob(job)) continue;
    const db::JobMasterRow* row = db::jobRow(job);
    // Only a row can demand unlocking, so a job without one is offered.
    if (row && row->must_unlock && !actors::actorDeps().unlockedListContainsJob(job)) continue;
    out.push_back(job);
  }
  return out;
}

// Jobs the hero holds in any slot are left out. A hero without a race gets an empty list, which
// secondJobMenu takes as nothing to ask.
std::vector<JobType> secondJobChoices(const actors::Actor& hero) {
  std::vector<JobType> out;
  if (!hero.race) return out;
  for (JobType job : offeredJobs(hero.race->monsterType()))
    if (!held(hero, job)) out.push_back(job);
  return out;
}

// Works on the hero in actorHolding, which selectSecondJobRow reads again when a row is chosen, so
// it must stay the same while the menu is open.
void secondJobMenu(MenuController& c) {
  HeroPtr hero = c.actorHolding;
  if (!hero) return;
  std::vector<JobType> jobs = secondJobChoices(*hero);
  // The menu below cannot be cancelled, so it is opened only when there is at least one job to
  // pick.
  if (jobs.empty()) return;
  std::string race = hero->race ? db::monsterDisplayName(hero->race->monsterType()) : std::string();
  std::string first = hero->hasJob() ? hero->job.front()->spokenName() : std::string();
  c.game.say("explore.details.chooseSecondJob", {{"race", race}, {"job", first}, {"name", hero->name()}});
  auto menu = Menu::fromList(
      jobs,
      [](JobType job) {
        const db::JobMasterRow* row = db::jobRow(job);
        return row ? db::jobName(row->job_name) : std::string();
      },
      MenuType::SelectSecondJob);
  menu->canCancel = false;
  menu->returnToPrevious = false;
  openMenu(c, menu);
}

void selectSecondJobRow(MenuController& c) {
  auto job = c.game.activeMenu()->getSelectionObject().get<JobType>();
  HeroPtr hero = c.actorHolding;
  if (!job || !hero) return;
  // The lambda holds copies and its own share of the hero, so it does not depend on this call's
  // locals.
  MenuController* controller = &c;
  JobType chosen = *job;
  c.blocking([controller, hero, chosen] { return chooseSecondJob(controller, hero, chosen); });
}

core::Task<void> chooseSecondJob(MenuController* c, HeroPtr hero, JobType job) {
  // Taken before the wait in unlockJobPair, since another menu may be active afterwards and this
  // is the one to switch off at the end.
  std::shared_ptr<Menu> menu = c->game.activeMenu();
  auto second = actors::makeJob(job, false, hero);
  // A hero with two jobs has the second replaced at index 1 rather than gaining a third; the first
  // job stays as it is.
  if (hero->job.size() > 1) {
    hero->job[1] = second;
  } else {
    hero->job.push_back(second);
  }
  second->loadJobAbilities(hero);
  // An empty first slot counts as JobType::None in the pair lookup.
  JobType first = hero->job.front() ? hero->job.front()->type : JobType::None;
  co_await unlockJobPair(c, first, job);
  c->game.say("menus.secondJob.chosen", {{"name", hero->name()}, {"jobs", actors::jobListName(hero->job)}});
  hero->canChooseSecondJob = false;
  if (menu) menu->active = false;
}

}  // namespace menus
