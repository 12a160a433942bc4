// Captives to rescue: a hero-to-be of an allied, intelligent species, held
// in a room under guard.
#include <algorithm>

#include "actors/actor.h"
#include "actors/fence.h"
#include "actors/job.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/race.h"
#include "content/names.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/quest.h"
#include "items/inventory.h"
#include "text/text.h"

namespace dungeon {

namespace {

// Placement settles the species, actor, name, job, gear and level before it looks for a room. The
// species list is narrowed first by the party leader's allies, and the job by what the species and
// the fence allow. The captive then joins the room's friendlies, and the population's encounter
// hook supplies the guardians. Null means that no species was left, while a captive without a room
// is still returned.
constexpr JobType kAcceptedJobs[] = {JobType::Druid,     JobType::Adventurer, JobType::Ranger,  JobType::Assassin,
                                     JobType::Barbarian, JobType::Bard,       JobType::Brawler, JobType::Monk,
                                     JobType::Paladin,   JobType::Shaman,     JobType::Trickster, JobType::Thief,
                                     JobType::Fighter,   JobType::Mage,       JobType::Healer,  JobType::Necromancer};

bool accepted(JobType j) { return std::find(std::begin(kAcceptedJobs), std::end(kAcceptedJobs), j) != std::end(kAcceptedJobs); }

// A null list lifts only the ally test; the other conditions still hold.
std::vector<MonsterType> captiveSpecies(const std::vector<GroupType>* allies) {
  std::vector<MonsterType> out;
  for (MonsterType t : actors::allMonsterTypes()) {
    auto tmpl = actors::monsterTemplate(t);
    if (!tmpl || !tmpl->isImplemented || !tmpl->isIntelligent || !tmpl->canBePC) continue;
    if (tmpl->defaultChallengeType == ChallengeType::MajorEncounter || !actors::fenceAllowsAncestry(t)) continue;
    if (allies && std::find(allies->begin(), allies->end(), tmpl->groupType) == allies->end()) continue;
    out.push_back(t);
  }
  return out;
}

std::shared_ptr<Room> captiveRoom(Dungeon& floor) {
  // A random room tile: each room weighs as many tiles as it has.
  std::vector<std::pair<std::shared_ptr<Room>, int32_t>> rooms;
  int32_t total = 0;
  for (const auto& r : floor.rooms) {
    if (!r || r->upstair || r->secret) continue;
    // A room of width 3 and height 2 counts (2*3-1) * (2*2-1) = 15 tiles.
    int32_t tiles = (2 * r->width - 1) * (2 * r->height - 1);
    if (tiles <= 0) continue;
    rooms.push_back({r, tiles});
    total += tiles;
  }
  if (total == 0) return nullptr;
  // With rooms of 15 and 5 tiles, a draw of 17 passes the first, drops to 2 and lands in the
  // second. A draw equal to the total runs off the loop and takes the last room.
  int32_t at = core::randomInt(0, total);
  for (const auto& [room, tiles] : rooms) {
    if (at < tiles) return room;
    at -= tiles;
  }
  return rooms.back().first;
}

}  // namespace

// Returns None when nothing but None and All is possible, and the caller then leaves the captive
// without a real job.
JobType captiveJob(const std::vector<JobType>& possible, bool anyJob) {
  std::vector<JobType> any;
  for (JobType j : possible)
    if (j != JobType::None && j != JobType::All) any.push_back(j);
  if (any.empty()) return JobType::None;
  // A species that can take none of the accepted jobs would draw forever:
  // it takes any job it can, as with anyJob.
  bool someAccepted = std::any_of(any.begin(), any.end(), accepted);
  if (anyJob || !someAccepted) return *core::pick(any);
  // The draw is from the unfiltered list, but None and All are not accepted jobs and so are drawn
  // again. The loop ends because the list holds at least one accepted job.
  for (;;) {
    JobType j = *core::pick(possible);
    if (accepted(j)) return j;
  }
}

std::shared_ptr<actors::Actor> placeSomeoneNeedingRescue(const QuestPopulation& population, Dungeon& floor,
                                                         int32_t floorIndex, const RescueOptions& options) {
  (void)floorIndex;
  auto player = actors::getPlayer();
  auto leader = player ? player->leader() : nullptr;
  // 1.
  std::vector<MonsterType> species = captiveSpecies(leader ? &leader->allies : nullptr);
  if (species.empty()) species = captiveSpecies(nullptr);
  auto chosen = core::pick(species);
  if (!chosen) return nullptr;
  auto tmpl = actors::monsterTemplate(*chosen);
  auto captive = actors::newActor(*tmpl, true);
  // 2.
  captive->firstName_ = core::NameGenerator::getName();
  captive->lastName = core::NameGenerator::getLastNameOfType(tmpl->nameType);
  captive->named = true;
  // Slot 0 must exist, since a drawn job replaces this placeholder instead of being added.
  captive->job = {std::make_shared<actors::Job>(JobType::None, false, captive)};
  // 3.
  std::vector<JobType> possible;
  for (JobType j : actors::jobsOfSpecies(*chosen))
    if (actors::fenceAllowsJob(j)) possible.push_back(j);
  JobType job = captiveJob(possible, options.anyJob);
  // 4.
  if (job != JobType::None) {
    captive->job[0] = actors::makeJob(job, true, captive);
    captive->job[0]->loadJobAbilities(captive);
  }
  captive->skillPoints = 1;
  // The body lets go of its template gear and the inventory is emptied before any kit is given, or
  // the new outfit would be cleared too.
  for (const auto& part : captive->body) {
    if (!part) continue;
    part->equipped = nullptr;
    part->wielding = false;
    part->worn = nullptr;
    part->wearing = false;
  }
  captive->gainsExperience = true;
  if (captive->inv) captive->inv->items.clear();
  if (options.kit && job != JobType::None) captive->outfitForJob(job);
  // The level is only ever raised: asking for 2 leaves a captive of level 3 as it is.
  if (options.level && *options.level > captive->experienceLevel) captive->setLevel(*options.level);
  // 5.
  auto room = options.room ? options.room : captiveRoom(floor);
  // The captive is complete but stands in no room, so a result that is not null doesn't prove it
  // was placed.
  if (!room) return captive;
  room->friendlies.push_back(captive);
  if (population.encounter) room->guardians = population.encounter(floor, true);
  room->encounterText =
      text::text("dungeon.quests.captive", {{"race", captive->race ? captive->race->name : std::string()}});
  room->isShop = false;
  return captive;
}

}  // namespace dungeon
