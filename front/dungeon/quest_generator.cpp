// Generating a kill quest: the room and the leader from the seeded source,
// the group, its difficulty, the notice kind and the branch's rules.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "dungeon/quest.h"
#include "dungeon/quest_generator.h"
#include "items/blanks.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace dungeon {

namespace {

// Builds a kill quest around one shared record, whose source is seeded afresh for each generation
// that gets past the first checks. The room is drawn first, then the leader's rarity roll, and the
// rewards go on drawing from the same source, so an added or moved draw shifts every later one.
// The level bonus, the notice kind and the labyrinth's weighted pick use the core random functions
// instead. Rosters, groups and branch rules come from the population's hooks, most of which may be
// unset.
QuestGenerator& generatorRecord() {
  static QuestGenerator record;
  return record;
}

const core::ResetHook kReset([] { generatorRecord() = QuestGenerator{}; });

// Rooms that already hold guardians or friendlies are passed over, because the quest overwrites
// the guardians and the encounter text. The upstair room is barred only in the labyrinth.
bool candidateRoom(const Room& r, bool labyrinth) {
  return r.guardians.empty() && r.friendlies.empty() && !r.secret && !r.isShop && !r.downstair &&
         !(labyrinth && r.upstair);
}

GroupType groupOf(MonsterType type) {
  auto tmpl = actors::monsterTemplate(type);
  return tmpl ? tmpl->groupType : GroupType{};
}

// A type without a template rates 0, the easiest value to pass in the leader draws.
double rarityOf(MonsterType type) {
  auto tmpl = actors::monsterTemplate(type);
  return tmpl ? tmpl->spawnRarity : 0;
}

std::optional<MonsterType> campaignLeader(const QuestAttributes& a, SeededRandom& seeded) {
  const QuestPopulation* pop = a.dungeonPopulation;
  if (!pop || !pop->campaignMonsterTypes) return std::nullopt;
  std::vector<MonsterType> types;
  for (MonsterType t : pop->campaignMonsterTypes(a.floor, a.branch))
    if (questGroupAllowed(groupOf(t))) types.push_back(t);
  // Avoidance comes after the group test, so the types it brings back when all were avoided are
  // still allowed ones.
  types = avoiding(types, a.avoid);
  if (types.empty()) return std::nullopt;
  double d = seeded.nextDouble();
  std::vector<MonsterType> within;
  for (MonsterType t : types)
    if (rarityOf(t) <= d) within.push_back(t);
  // The roll can fall below every rarity. With rarities 0.4, 0.4 and 0.7 and a roll of 0.2, the
  // two at 0.4 become the choices.
  if (within.empty()) {
    double lowest = rarityOf(types.front());
    for (MonsterType t : types) lowest = std::min(lowest, rarityOf(t));
    for (MonsterType t : types)
      if (rarityOf(t) == lowest) within.push_back(t);
  }
  return within[static_cast<size_t>(seeded.next(0, static_cast<int32_t>(within.size())))];
}

std::optional<MonsterType> labyrinthLeader(const QuestAttributes& a, SeededRandom& seeded) {
  const QuestPopulation* pop = a.dungeonPopulation;
  if (!pop || !pop->labyrinthRoster) return std::nullopt;
  std::vector<QuestPopulation::RosterRow> rows;
  for (const auto& row : pop->labyrinthRoster(a.floor))
    if (questGroupAllowed(groupOf(row.type))) rows.push_back(row);
  std::vector<MonsterType> types;
  for (const auto& row : rows) types.push_back(row.type);
  types = avoiding(types, a.avoid);
  // Avoidance works on bare types, so the rows are matched back to them to keep their weights.
  std::erase_if(rows, [&](const auto& row) { return std::find(types.begin(), types.end(), row.type) == types.end(); });
  if (rows.empty()) return std::nullopt;
  double d = seeded.nextDouble();
  std::vector<QuestPopulation::RosterRow> within;
  for (const auto& row : rows)
    if (rarityOf(row.type) <= d) within.push_back(row);
  // Unlike the campaign, a roll below every rarity brings back all the rows, not just those of
  // lowest rarity.
  if (within.empty()) within = rows;
  double total = 0;
  for (const auto& row : within) total += std::max(0.0, row.weight);
  // With weights 1 and 3 and a random value of 0.5, the start is 2; the first row leaves 1, the
  // second goes below zero and is taken. If all weights are zero, nothing goes below zero and the
  // last row is returned.
  double at = core::nextRandom() * total;
  for (const auto& row : within) {
    at -= std::max(0.0, row.weight);
    if (at < 0) return row.type;
  }
  return within.back().type;
}

std::string foeWithArticle(const actors::Actor& foe) {
  std::string article = items::trimBlanks(text::definiteArticle(foe.named));
  if (article.empty()) return foe.name();
  // Mid-sentence, the article is not capitalised.
  if (article[0] >= 'A' && article[0] <= 'Z') article[0] = static_cast<char>(article[0] - 'A' + 'a');
  return article + " " + foe.name();
}

}  // namespace

QuestGenerator& questGenerator() { return generatorRecord(); }

bool questGroupAllowed(GroupType group) {
  return group == GroupType::EvilHumanoid || group == GroupType::AnimalK9 || group == GroupType::EvilAnimal ||
         group == GroupType::MythicSynthetic;
}

std::vector<MonsterType> avoiding(const std::vector<MonsterType>& candidates, const std::vector<MonsterType>& avoid) {
  std::vector<MonsterType> kept;
  for (MonsterType t : candidates)
    if (std::find(avoid.begin(), avoid.end(), t) == avoid.end()) kept.push_back(t);
  if (!kept.empty() || candidates.empty()) return kept;
  // Every one was avoided: those avoided longest ago come back.
  auto lastPlace = [&](MonsterType t) {
    // Searching from the end finds the latest mention. If A and B are the candidates and the avoid
    // list is A, B, A, their places are 2 and 1, so B comes back.
    for (size_t i = avoid.size(); i-- > 0;)
      if (avoid[i] == t) return static_cast<int64_t>(i);
    return static_cast<int64_t>(-1);
  };
  int64_t oldest = lastPlace(candidates.front());
  for (MonsterType t : candidates) oldest = std::min(oldest, lastPlace(t));
  for (MonsterType t : candidates)
    if (lastPlace(t) == oldest) kept.push_back(t);
  return kept;
}

std::shared_ptr<Quest> generate(const QuestAttributes& a) {
  if (a.type != QuestType::Kill || !a.dungeon) return nullptr;
  auto player = actors::getPlayer();
  double questSeed = player ? player->questSeed : 0;
  int32_t lowest = player ? player->lowestLevel : 0;
  bool labyrinth = player && player->mode == GameMode::Oubliette;
  // 1.
  auto& gen = generatorRecord();
  // Quest seed 100, lowest level 3 and floor 0 give 100 + 3 + 7919 = 8022; floor 1 gives 15941. A
  // new lowest level therefore changes the seed as well.
  gen.questSeed = questSeed + lowest + (a.floor + 1) * 7919.0;
  gen.random = std::make_shared<SeededRandom>(gen.questSeed);
  SeededRandom& seeded = *gen.random;
  for (int32_t i = 0; i < gen.startingSeedLocation; ++i) seeded.nextDouble();
  // 2.
  std::vector<std::shared_ptr<Room>> candidates;
  for (const auto& r : a.dungeon->rooms)
    if (r && candidateRoom(*r, labyrinth)) candidates.push_back(r);
  if (candidates.empty()) return nullptr;
  auto room = candidates[static_cast<size_t>(seeded.next(0, static_cast<int32_t>(candidates.size())))];
  // 3 and 4.
  auto leaderType = labyrinth ? labyrinthLeader(a, seeded) : campaignLeader(a, seeded);
  if (!leaderType) return nullptr;
  auto tmpl = actors::monsterTemplate(*leaderType);
  if (!tmpl) return nullptr;
  // 5.
  int32_t size = static_cast<int32_t>(std::trunc(tmpl->groupRange.upper * 1.2));
  // This can't be null here, since both leader functions return nothing without a population.
  const QuestPopulation* pop = a.dungeonPopulation;
  ActorList foes;
  if (labyrinth) {
    if (pop->labyrinthGroup) foes = pop->labyrinthGroup(*leaderType, size, *leaderType, a.floor);
  } else {
    auto leader = actors::newActor(*tmpl);
    foes = pop->campaignGroup ? pop->campaignGroup(leader, size, *leaderType, a.branch) : ActorList{leader};
  }
  // Nulls go before the target is read, as the target is simply the last foe.
  std::erase(foes, nullptr);
  if (foes.empty()) return nullptr;
  auto quest = std::make_shared<Quest>();
  // 6.
  int32_t e = core::randomInt(1, 4);
  int32_t boost = pop->branchLevelBoost ? pop->branchLevelBoost(a.branch) : 0;
  for (const auto& foe : foes) {
    // The branch boost is a minimum for the base level, not an addition. With base 5 and a bonus
    // roll of 2, a labyrinth foe becomes level 7 and a campaign foe 5 + 4 - 1 = 8.
    int32_t base = std::max(foe->experienceLevel, boost);
    foe->setLevel(labyrinth ? base + e : base + 2 * e - 1);
  }
  quest->difficulty = e;
  quest->rawDifficulty = e;
  quest->foes = foes;
  // 7.
  int32_t kind = noticeKind();
  crownQuarry(*quest, kind);
  // 8.
  if (pop->branchBossLeaders && pop->branchBossLeaders(a.branch)) quest->target()->makeBoss();
  // The hooks may change the quest's own list, so the steps from here on read that and not the
  // local copy.
  if (pop->branchUndead) pop->branchUndead(quest->foes, a.branch);
  if (pop->affixesAndGear) pop->affixesAndGear(quest->foes, a.floor);
  // Checked once affixes are given and before the rewards, which scale with difficulty. Several
  // such foes still add just 1, and the raw difficulty keeps the roll.
  if (!labyrinth && pop->hasAffix &&
      std::any_of(quest->foes.begin(), quest->foes.end(), [&](const auto& f) { return f && pop->hasAffix(*f); }))
    quest->difficulty += 1;
  // 9.
  room->guardians = quest->foes;
  room->encounterText = text::text("dungeon.quests.found", {{"foe", foeWithArticle(*quest->target())}});
  room->encounterActive = false;
  // 10.
  quest->type = a.type;
  quest->encountersToComplete = 1;
  quest->roomID = room->id;
  quest->floor = a.floor;
  generateQuestRewards(*quest);
  quest->description = getQuestDescription(*quest, kind);
  return quest;
}

int32_t noticeKind() { return core::randomInt(0, 3); }

// Must get the same kind as the notice text, so that the foes match what it says. Kind 1 crowns
// the target, kind 2 the whole group, and other kinds nobody.
void crownQuarry(Quest& quest, int32_t kind) {
  if (kind == 1) {
    if (auto target = quest.target()) target->makeBoss();
  } else if (kind == 2) {
    for (const auto& foe : quest.foes)
      if (foe) foe->makeBoss();
  }
}

}  // namespace dungeon
