#pragma once
// Quests: a named target on a deeper floor with a reward rolled in
// advance, and the request the notice board and the labyrinth make for
// one. Generating one draws its key choices from a source seeded per run
// and floor, so a floor's notices stay the same within one run.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "dungeon/cell.h"
#include "dungeon/world_refs.h"
#include "items/item.h"

namespace actors {
class Actor;
class Player;
struct MonsterTemplate;
}

namespace dungeon {

class Dungeon;
struct Room;

class Quest {
 public:
  static constexpr const char* saveClass = "Quest";

  int32_t difficulty = 0;
  int32_t rawDifficulty = 0;
  bool completed = false;
  QuestType type = QuestType::None;
  int32_t roomID = 0;
  int32_t floor = 0;
  int32_t bonusFoeLevel = 0;
  std::string name;  // the short title
  bool accepted = false;
  int32_t encountersToComplete = 0;
  std::string completionText;
  ActorList foes;  // the last is the target
  ActorList foes2;
  std::shared_ptr<actors::Actor> foes3;
  std::shared_ptr<Cell> cell;
  ActorList rescuees, escorts;
  items::ItemList collection;
  std::string description;  // the notice
  items::ItemList itemReward;
  bool active = false;
  int32_t goldReward = 0;

  std::shared_ptr<actors::Actor> target() const { return foes.empty() ? nullptr : foes.back(); }
  // Speaks the notice.
  void describe() const;
  // The quest's room on its floor gives up its encounter, texts, captives
  // and guardians.
  void deallocate(Dungeon& floor) const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("difficulty", self.difficulty);
    v("rawDifficulty", self.rawDifficulty);
    v("completed", self.completed);
    v("type", self.type);
    v("roomID", self.roomID);
    v("floor", self.floor);
    v("bonusFoeLevel", self.bonusFoeLevel);
    v("name", self.name);
    v("accepted", self.accepted);
    v("encountersToComplete", self.encountersToComplete);
    v("completionText", self.completionText);
    v("foes", self.foes);
    v("foes2", self.foes2);
    v("foes3", self.foes3);
    v("cell", self.cell);
    v("rescuees", self.rescuees);
    v("escorts", self.escorts);
    v("collection", self.collection);
    v("description", self.description);
    v("itemReward", self.itemReward);
    v("active", self.active);
    v("goldReward", self.goldReward);
  }
};

// What the quest generator needs of the floors' populations, which are
// built elsewhere.
struct QuestPopulation {
  // The monster types eligible for the floor (and branch) in the campaign.
  std::function<std::vector<MonsterType>(int32_t floor, std::optional<int32_t> branch)> campaignMonsterTypes;
  // The campaign group around a leader, of that size, filled with the
  // fill type; the leader is the last.
  std::function<ActorList(const std::shared_ptr<actors::Actor>& leader, int32_t size, MonsterType fill,
                          std::optional<int32_t> branch)>
      campaignGroup;
  // The labyrinth's roster for the floor: types with their weights, and its
  // group of a size around a leader type.
  struct RosterRow {
    MonsterType type;
    double weight = 1;
  };
  std::function<std::vector<RosterRow>(int32_t floor)> labyrinthRoster;
  std::function<ActorList(MonsterType leader, int32_t size, MonsterType fill, int32_t floor)> labyrinthGroup;
  // The branch's rules: its level boost, boss leaders and forced undead.
  std::function<int32_t(std::optional<int32_t> branch)> branchLevelBoost;
  std::function<bool(std::optional<int32_t> branch)> branchBossLeaders;
  std::function<void(ActorList&, std::optional<int32_t> branch)> branchUndead;
  // Affixes and enchanted gear for the group.
  std::function<void(ActorList&, int32_t floor)> affixesAndGear;
  // A foe of an affix raises the difficulty.
  std::function<bool(const actors::Actor&)> hasAffix;
  // The population's group for the floor (captive guards, intelligent only).
  std::function<ActorList(const Dungeon& floor, bool intelligentOnly)> encounter;
};

class QuestAttributes {
 public:
  static constexpr const char* saveClass = "QuestAttributes";
  int32_t floor = 0;
  QuestType type = QuestType::None;
  std::shared_ptr<Dungeon> dungeon;  // the target floor
  const QuestPopulation* dungeonPopulation = nullptr;  // not saved
  int32_t difficulty = 0;
  std::optional<int32_t> branch;  // absent: the party's current one
  std::vector<MonsterType> avoid;  // most recent last

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("floor", self.floor);
    v("type", self.type);
    v("dungeon", self.dungeon);
    v("difficulty", self.difficulty);
    v("branch", self.branch);
    v("avoid", self.avoid);
  }
};

// The groups a quest's target may come from.
bool questGroupAllowed(GroupType group);

// A kill quest, or null (no room, no leader, or another type).
std::shared_ptr<Quest> generate(const QuestAttributes& attributes);
// The rewards, under the quest floor's material context.
void generateQuestRewards(Quest& quest);
// The notice (and the quest's title) for the notice kind.
std::string getQuestDescription(Quest& quest, int32_t kind);
// The spoken list of the rewards.
std::string rewardText(const Quest& quest);
int32_t noticeKind();
void crownQuarry(Quest& quest, int32_t kind);

struct RescueOptions {
  std::optional<int32_t> level;
  bool kit = false;
  bool anyJob = false;
  std::shared_ptr<Room> room;
};
// A captive placed in a room of the floor; null when no species qualifies.
std::shared_ptr<actors::Actor> placeSomeoneNeedingRescue(const QuestPopulation& population, Dungeon& floor,
                                                         int32_t floorIndex, const RescueOptions& options);

// The captive's job, accepted or drawn again; the fallback when its species
// can take no accepted job (see quest_captives.cpp).
JobType captiveJob(const std::vector<JobType>& possible, bool anyJob);

}  // namespace dungeon
