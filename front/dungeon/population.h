#pragma once
// Which foes a random encounter brings: whether the floor still has foes
// to meet, a leader from the monster templates that belong on this floor
// and branch, and its group from the leader's allies. The labyrinth and
// the Velmound runs draw through hooks their modes fill. The population
// also keeps the roaming major encounters of each floor.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/enums.h"
#include "core/late_bound.h"
#include "dungeon/major_encounter.h"

namespace actors {
class Actor;
struct MonsterTemplate;
}  // namespace actors
namespace modes {
class ChimeraRecipe;
}

namespace dungeon {

class Dungeon;
class DungeonBranchDescription;

using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;
using TemplatePtr = std::shared_ptr<actors::MonsterTemplate>;

inline constexpr int32_t POPULATION_PER_FLOOR = 20;
inline constexpr int32_t LAST_FLOOR_POPULATION = 150;
inline constexpr int32_t POPULATION_FLOORS = 25;
inline constexpr int32_t LAST_FLOOR_INDEX = 24;

struct GetEncounterAttributes {
  static constexpr const char* saveClass = "GetEncounterAttributes";
  int32_t floor = 0;
  bool intelligentOnly = false;  // for guards, quests and captors

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("floor", self.floor);
    v("intelligentOnly", self.intelligentOnly);
  }
};

// A weighted row of the labyrinth's roster.
struct RosterRow {
  MonsterType type = MonsterType::Unspecified;
  double weight = 1;
};

// A den chimera rolled for a floor: the template its leader is made from
// and the recipe it is marked with.
struct DenChimera {
  TemplatePtr chimeraTemplate;
  std::shared_ptr<modes::ChimeraRecipe> recipe;
};

// What the modes give the population. Unwired entries mean: no roster, no
// stratum, no chimera, no Velmound group.
struct PopulationHooks {
  template <typename Signature>
  struct Entry : core::LateBound<Signature> {
    Entry(const char* name) : core::LateBound<Signature>("populationHooks", name, " is not wired (integration pass)") {}
    using core::LateBound<Signature>::operator=;
  };
  Entry<std::vector<RosterRow>(int32_t floor, bool intelligentOnly)> labyrinthRoster{"labyrinthRoster"};
  // The labyrinth's stratum of the floor (favoured and guest types, group
  // tuning), or nothing.
  Entry<std::shared_ptr<DungeonBranchDescription>(int32_t floor)> labyrinthStratum{"labyrinthStratum"};
  // A chimera of the floor's stratum replacing the leader, or nothing.
  Entry<std::optional<DenChimera>(int32_t floor)> stratumChimera{"stratumChimera"};
  // A labyrinth member's echo levels, depth boost and threat for the floor.
  Entry<void(actors::Actor&, int32_t floor)> labyrinthMember{"labyrinthMember"};
  // The campaign's den chimera for the mode and floor, when one is rolled.
  Entry<std::optional<DenChimera>(GameMode, int32_t floor)> denChimera{"denChimera"};
  // Marks a leader with its chimera recipe.
  Entry<void(actors::Actor&, const std::shared_ptr<modes::ChimeraRecipe>&)> markChimera{"markChimera"};
  // The Velmound run's foe group for the floor.
  Entry<ActorList(int32_t floor)> velmoundGroup{"velmoundGroup"};
};
PopulationHooks& populationHooks();

// The program-wide lists, one entry per floor, read and written through
// the run's instance.
class DungeonPopulation {
 public:
  static constexpr const char* saveClass = "DungeonPopulation";

  // Both lists back to 25 empty entries.
  static void createNew();
  // Grows both lists so that the floor index exists.
  static void ensureFloor(int32_t floor);
  static std::vector<ActorList>& totalPopulation();
  static std::vector<std::vector<std::shared_ptr<MajorEncounter>>>& majorEncounters();
  static std::vector<std::shared_ptr<MajorEncounter>>& majorEncountersOn(int32_t floor);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    (void)self;
    v("myPopulation", totalPopulation());
    v("majorEncounters", majorEncounters());
  }
};

// A random encounter's foes, the leader last; empty: no encounter.
ActorList getEncounter(const GetEncounterAttributes& attributes);
std::vector<MonsterType> campaignMonsterTypes(int32_t floor, bool intelligentOnly);

struct GroupOptions {
  std::optional<int32_t> size;
  TemplatePtr fill;  // the follower made when no ally qualifies
};
ActorList campaignGroup(const ActorPtr& leader, const actors::MonsterTemplate& leaderTemplate, int32_t floor,
                        const GroupOptions& options = {});

ActorList getOublietteEncounter(int32_t floor, bool intelligentOnly);
std::vector<RosterRow> oublietteLeaderRoster(int32_t floor, bool intelligentOnly);
ActorList oublietteGroup(const actors::MonsterTemplate& leaderTemplate, int32_t floor,
                         const std::shared_ptr<modes::ChimeraRecipe>& chimera, const GroupOptions& options = {});

// Each foe a zombie or a skeleton, the order of the two by a coin flip.
void makeGroupUndead(const ActorList& group);

// A dragon bound to a lair of the floor, joining the floor's list; null
// when no dragon or lair qualifies.
std::shared_ptr<MajorEncounter> createMajorEncounter(const Dungeon& floor, int32_t floorIndex);

// A fresh monster template of the type, to make a creature from.
TemplatePtr templateFor(MonsterType type);

}  // namespace dungeon
