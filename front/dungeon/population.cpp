/*
 * Chooses the monsters a party meets and keeps the actors and major encounters of each floor.
 * getEncounter first decides whether anything comes at all, then turns to the Oubliette functions,
 * the Velmound hook or the campaign rules according to the game mode. Campaign and Oubliette
 * groups are built alike: a leader species is chosen, followers come from its allies, and the
 * leader goes in last. Lists and hooks share one State, and each hook is checked with wired()
 * before it is called. The order of the random draws matters, since moving one changes every
 * result after it.
 */
#include "dungeon/population.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/race.h"
#include "actors/undeath.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/branches.h"
#include "dungeon/placement.h"

namespace dungeon {
namespace {

// total and majors are both indexed by floor.
struct State {
  std::vector<ActorList> total = std::vector<ActorList>(POPULATION_FLOORS);
  std::vector<std::vector<std::shared_ptr<MajorEncounter>>> majors =
      std::vector<std::vector<std::shared_ptr<MajorEncounter>>>(POPULATION_FLOORS);
  PopulationHooks hooks;
};
State& state() {
  // Built on first use, so code that runs during static initialisation can call state() in any
  // order.
  static State s;
  return s;
}
// A reset replaces the hooks as well, so they have to be wired again afterwards; createNew renews
// only the two lists.
const core::ResetHook kReset([] { state() = State{}; });

constexpr MonsterType kMoundTypes[] = {MonsterType::Troll, MonsterType::Ettin, MonsterType::HalfGiant,
                                       MonsterType::Minotaur};

// Null means no player or no branch found, which eligible treats as the main dungeon.
std::shared_ptr<DungeonBranchDescription> currentBranch() {
  auto player = actors::getPlayer();
  return player ? chosenBranchOf(player->currentDungeonBranch) : nullptr;
}

bool lists(const std::vector<DungeonBranchType>& list, DungeonBranchType type) {
  return std::find(list.begin(), list.end(), type) != list.end();
}

// The floor and branch rule every leader and follower meets, read from the
// species' row (building a template draws).
bool eligible(const db::MonsterTemplateRow& t, int32_t floor, const DungeonBranchDescription* branch) {
  if (!t.isImplemented) return false;
  // Both ends count: a range of 3 to 6 admits floors 3 and 6. A row without a range fails here.
  bool inRange = t.floorRange && t.floorRange->lower <= floor && floor <= t.floorRange->upper;
  // The exemption lifts only the floor range; the branch lists below still have to admit the
  // species.
  if (!inRange && branch && branch->branchType == DungeonBranchType::OgmoksMound)
    inRange = std::find(std::begin(kMoundTypes), std::end(kMoundTypes), t.type) != std::end(kMoundTypes);
  if (!inRange) return false;
  if (!branch) return lists(t.dungeonBranchTypeList, DungeonBranchType::Main);
  return lists(t.dungeonBranchTypeList, branch->branchType) ||
         (branch->includeMainBranchMonsters && lists(t.dungeonBranchTypeList, DungeonBranchType::Main));
}

// The size includes the leader. A given size is used without a draw; otherwise the + 1 makes the
// upper bound inclusive, so a range of 2.0 to 4.7 draws from 2, 3 and 4.
int32_t groupSize(const actors::MonsterTemplate& t, const GroupOptions& options) {
  if (options.size) return *options.size;
  return core::randomInt(static_cast<int32_t>(std::trunc(t.groupRange.lower)),
                         static_cast<int32_t>(std::trunc(t.groupRange.upper)) + 1);
}

// A weighted pick: x in [0, total), the first row that takes it below 0.
std::optional<RosterRow> weightedPick(const std::vector<RosterRow>& rows) {
  if (rows.empty()) return std::nullopt;
  double total = 0;
  for (const auto& r : rows) total += std::max(0.0, r.weight);
  double x = core::randomFloat(0, total);
  // With weights 1, 0.5 and 0.1 and x = 1.2, the first row leaves 0.2 and the second goes below 0,
  // so the second is taken. A zero or negative weight leaves x unchanged and cannot be hit here.
  for (const auto& r : rows) {
    x -= std::max(0.0, r.weight);
    if (x < 0) return r;
  }
  // Reached when all weights count as 0, or when rounding keeps x from falling below 0.
  return rows.back();
}

}  // namespace

PopulationHooks& populationHooks() { return state().hooks; }

void DungeonPopulation::createNew() {
  state().total = std::vector<ActorList>(POPULATION_FLOORS);
  state().majors = std::vector<std::vector<std::shared_ptr<MajorEncounter>>>(POPULATION_FLOORS);
}

// Only ever grows the lists, so entries already there survive; a negative floor is ignored.
void DungeonPopulation::ensureFloor(int32_t floor) {
  if (floor < 0) return;
  auto need = static_cast<size_t>(floor) + 1;
  if (state().total.size() < need) state().total.resize(need);
  if (state().majors.size() < need) state().majors.resize(need);
}

std::vector<ActorList>& DungeonPopulation::totalPopulation() { return state().total; }
std::vector<std::vector<std::shared_ptr<MajorEncounter>>>& DungeonPopulation::majorEncounters() {
  return state().majors;
}
std::vector<std::shared_ptr<MajorEncounter>>& DungeonPopulation::majorEncountersOn(int32_t floor) {
  // A negative floor is read as 0. The returned reference lasts only until the outer vector grows
  // or is replaced, so it should not be kept across calls that may do either.
  ensureFloor(std::max(floor, 0));
  return state().majors[static_cast<size_t>(std::max(floor, 0))];
}

TemplatePtr templateFor(MonsterType type) { return actors::monsterTemplate(type); }

std::vector<MonsterType> campaignMonsterTypes(int32_t floor, bool intelligentOnly) {
  auto branch = currentBranch();
  std::vector<MonsterType> out;
  for (MonsterType type : actors::allMonsterTypes()) {
    const db::MonsterTemplateRow* t = actors::monsterTemplateRow(type);
    if (!t || (intelligentOnly && !t->isIntelligent)) continue;
    if (eligible(*t, floor, branch.get())) out.push_back(type);
  }
  return out;
}

ActorList campaignGroup(const ActorPtr& leader, const actors::MonsterTemplate& leaderTemplate, int32_t floor,
                        const GroupOptions& options) {
  ActorList group;
  if (!leader) return group;
  int32_t size = groupSize(leaderTemplate, options);
  auto branch = currentBranch();
  std::vector<MonsterType> candidates;
  // A lone leader needs no candidates, so the search through the species is skipped.
  if (size > 1)
    for (GroupType ally : leaderTemplate.allies)
      for (MonsterType type : actors::allMonsterTypes()) {
        const db::MonsterTemplateRow* t = actors::monsterTemplateRow(type);
        if (t && t->groupType == ally && eligible(*t, floor, branch.get())) candidates.push_back(type);
      }
  for (int32_t i = 0; i < size - 1; ++i) {
    // options.fill serves only when no allied species is eligible; with neither, the group stays
    // smaller than the size drawn.
    TemplatePtr chosen = candidates.empty() ? options.fill : templateFor(*core::pick(candidates));
    if (!chosen) break;
    group.push_back(actors::newActor(*chosen, false));
  }
  // The leader is at the back even when it is alone, so a group made from a non-null leader is
  // never empty.
  group.push_back(leader);
  return group;
}

std::vector<RosterRow> oublietteLeaderRoster(int32_t floor, bool intelligentOnly) {
  auto& hooks = state().hooks;
  std::vector<RosterRow> rows;
  if (hooks.labyrinthRoster.wired()) rows = hooks.labyrinthRoster(floor, intelligentOnly);
  auto stratum = hooks.labyrinthStratum.wired() ? hooks.labyrinthStratum(floor) : nullptr;
  // Without a stratum or favoured types the hook's weights stand as they are.
  if (!stratum || stratum->favouredTypes.empty()) return rows;
  auto has = [](const std::vector<MonsterType>& list, MonsterType t) {
    return std::find(list.begin(), list.end(), t) != list.end();
  };
  // Species are reweighted, not removed: a weight of 2 stays 2 if favoured, becomes 1 for a guest
  // and 0.2 for the others. A type in both lists counts as favoured.
  for (auto& r : rows)
    r.weight *= has(stratum->favouredTypes, r.type) ? 1.0 : has(stratum->guestTypes, r.type) ? 0.5 : 0.1;
  return rows;
}

ActorList oublietteGroup(const actors::MonsterTemplate& leaderTemplate, int32_t floor,
                         const std::shared_ptr<modes::ChimeraRecipe>& chimera, const GroupOptions& options) {
  auto& hooks = state().hooks;
  auto stratum = hooks.labyrinthStratum.wired() ? hooks.labyrinthStratum(floor) : nullptr;
  double sizeScale = stratum ? stratum->groupSizeMultiplier : 1;
  // Leader and followers all pass through these steps. The hook comes first, so the level bonus is
  // added to whatever level it leaves.
  auto member = [&](const actors::MonsterTemplate& t) {
    auto a = actors::newActor(t, false);
    int32_t bonus = stratum ? stratum->groupLevelOffset : 0;
    if (hooks.labyrinthMember.wired()) hooks.labyrinthMember(*a, floor);
    if (bonus > 0) a->setLevel(a->experienceLevel + bonus);
    if (stratum) {
      // The fraction is dropped: 15 gold times 1.5 gives 22.
      a->gold = static_cast<int32_t>(std::trunc(a->gold * stratum->goldMultiplier));
      a->dangerLevel *= stratum->dangerMultiplier;
    }
    return a;
  };
  int32_t size = groupSize(leaderTemplate, options);
  // Rounds to the nearest whole number but keeps room for the leader: 3 * 1.5 = 4.5 becomes 5, and
  // 3 * 0.1 = 0.3 becomes 0 and then 1.
  size = std::max(1, static_cast<int32_t>(std::round(size * sizeScale)));
  std::vector<RosterRow> allies;
  // Asks for the full roster, so followers need not be intelligent even when the leader had to be.
  for (const auto& r : oublietteLeaderRoster(floor, false)) {
    const db::MonsterTemplateRow* t = actors::monsterTemplateRow(r.type);
    if (t && std::find(leaderTemplate.allies.begin(), leaderTemplate.allies.end(), t->groupType) !=
                 leaderTemplate.allies.end())
      allies.push_back(r);
  }
  ActorList group;
  for (int32_t i = 0; i < size - 1; ++i) {
    // Drawn anew for each follower, so one species can appear several times.
    auto row = weightedPick(allies);
    TemplatePtr t = row ? templateFor(row->type) : options.fill;
    if (!t) break;
    group.push_back(member(*t));
  }
  auto leader = member(leaderTemplate);
  if (chimera && hooks.markChimera.wired()) hooks.markChimera(*leader, chimera);
  group.push_back(leader);
  return group;
}

ActorList getOublietteEncounter(int32_t floor, bool intelligentOnly) {
  auto roster = oublietteLeaderRoster(floor, intelligentOnly);
  if (roster.empty()) return {};
  // A species passes when its spawnRarity is at most the draw, so 0.7 needs a draw of 0.7 or more
  // while 0 passes every time.
  double i = core::randomFloat(0, 1);
  std::vector<RosterRow> rare;
  for (const auto& r : roster) {
    const db::MonsterTemplateRow* t = actors::monsterTemplateRow(r.type);
    if (t && t->spawnRarity <= i) rare.push_back(r);
  }
  // If the draw excludes every species, the whole roster takes part again.
  auto row = weightedPick(rare.empty() ? roster : rare);
  TemplatePtr leader = row ? templateFor(row->type) : nullptr;
  if (!leader) return {};
  std::shared_ptr<modes::ChimeraRecipe> recipe;
  auto& hooks = state().hooks;
  if (!intelligentOnly && hooks.stratumChimera.wired())
    if (auto chimera = hooks.stratumChimera(floor); chimera && chimera->chimeraTemplate) {
      // The chimera replaces the leader already drawn, so its template also sets the group size
      // and the allies.
      leader = chimera->chimeraTemplate;
      recipe = chimera->recipe;
    }
  return oublietteGroup(*leader, floor, recipe);
}

ActorList getEncounter(const GetEncounterAttributes& attributes) {
  auto player = actors::getPlayer();
  GameMode mode = player ? player->mode : GameMode::Campaign;
  // 1. The floor runs out of foes as the party kills them.
  int32_t here = player ? player->floor() : attributes.floor;
  int32_t kills = 0;
  if (player && here >= 0 && static_cast<size_t>(here) < player->killsPerFloor.size())
    kills = player->killsPerFloor[static_cast<size_t>(here)];
  // Keeps the division below from dividing by zero.
  if (kills <= 0) kills = 1;
  int32_t population =
      here == LAST_FLOOR_INDEX && mode != GameMode::Oubliette ? LAST_FLOOR_POPULATION : POPULATION_PER_FLOOR;
  // Truncation makes this a cutoff, not a slope: with a population of 30, 20 kills give 1, which
  // the draw does not exceed, while 31 kills give 0 and any draw above 0 brings nobody.
  double r = std::trunc(static_cast<double>(population) / kills);
  if (core::randomFloat(0, 1) > r) {
    // The step count starts over even though no foe appears.
    if (player) player->stepsSinceLastEncounter = 0;
    return {};
  }
  // 2.
  if (mode == GameMode::Oubliette) return getOublietteEncounter(attributes.floor, attributes.intelligentOnly);
  auto& hooks = state().hooks;
  if (mode == GameMode::Velmound) return hooks.velmoundGroup.wired() ? hooks.velmoundGroup(attributes.floor) : ActorList{};
  // 3.
  auto types = campaignMonsterTypes(attributes.floor, attributes.intelligentOnly);
  if (types.empty()) return {};
  double h = core::randomFloat(0, 1);
  std::vector<MonsterType> rare;
  double lowest = 0;
  bool first = true;
  for (MonsterType t : types) {
    // The row needs no null check, as campaignMonsterTypes lists only types that have one.
    double rarity = actors::monsterTemplateRow(t)->spawnRarity;
    if (rarity <= h) rare.push_back(t);
    if (first || rarity < lowest) lowest = rarity, first = false;
  }
  // No type rare enough for the draw: the least rare ones.
  if (rare.empty())
    for (MonsterType t : types)
      if (actors::monsterTemplateRow(t)->spawnRarity == lowest) rare.push_back(t);
  TemplatePtr leaderTemplate = templateFor(*core::pick(rare));
  std::shared_ptr<modes::ChimeraRecipe> recipe;
  if (!attributes.intelligentOnly && hooks.denChimera.wired())
    if (auto chimera = hooks.denChimera(mode, attributes.floor); chimera && chimera->chimeraTemplate) {
      // Set before the actor is made, so the leader, the group size and the allies all follow the
      // chimera's template.
      leaderTemplate = chimera->chimeraTemplate;
      recipe = chimera->recipe;
    }
  auto leader = actors::newActor(*leaderTemplate, false);
  if (recipe && hooks.markChimera.wired()) hooks.markChimera(*leader, recipe);
  return campaignGroup(leader, *leaderTemplate, attributes.floor);
}

void makeGroupUndead(const ActorList& group) {
  // One draw serves the whole group, so its members share a first choice and only those that
  // cannot take it try the other.
  bool zombieFirst = core::randomFloat(0, 1) < 0.5;
  UndeadType first = zombieFirst ? UndeadType::Zombie : UndeadType::Skeleton;
  UndeadType second = zombieFirst ? UndeadType::Skeleton : UndeadType::Zombie;
  for (const auto& foe : group) {
    if (!foe) continue;
    // The call with true is the trial, and the one with false follows only if it succeeds; a foe
    // that fails both trials is left alone.
    if (actors::turnIntoUndead(foe, first, true)) actors::turnIntoUndead(foe, first, false);
    else if (actors::turnIntoUndead(foe, second, true)) actors::turnIntoUndead(foe, second, false);
  }
}

std::shared_ptr<MajorEncounter> createMajorEncounter(const Dungeon& floor, int32_t floorIndex) {
  std::vector<MonsterType> dragons;
  for (MonsterType type : actors::allMonsterTypes()) {
    const db::MonsterTemplateRow* t = actors::monsterTemplateRow(type);
    if (t && t->isImplemented && t->creatureType == CreatureType::Dragon &&
        t->defaultChallengeType == ChallengeType::MajorEncounter)
      dragons.push_back(type);
  }
  if (dragons.empty()) return nullptr;
  auto chosen = templateFor(*core::pick(dragons));
  // The lair comes before the actor, so no dragon is made for a floor without a place for it.
  auto lair = getRandomLairCell(floor, false);
  if (!lair) return nullptr;
  auto m = MajorEncounter::fromActor(actors::newActor(*chosen, false), *lair, true);
  // The floor's list and the caller share the same encounter object.
  DungeonPopulation::majorEncountersOn(floorIndex).push_back(m);
  return m;
}

}  // namespace dungeon
