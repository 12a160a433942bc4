#pragma once
// Corpses across floors. A corpse holds its creature while its floor is
// walked; when the party leaves the floor the corpse keeps a small record
// of the creature instead (its remains), from which a raising spell can
// build the creature again later.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "core/enums.h"

namespace actors {

class Actor;

struct Remains {
  static constexpr const char* saveClass = "Remains";

  std::optional<std::string> refusal;  // why its bones cannot rise
  MonsterType monsterType = MonsterType::Unspecified;
  int32_t level = 1;  // its experience level
  std::vector<JobType> jobs;
  std::optional<std::string> firstName;  // when named
  std::string lastName;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("refusal", self.refusal);
    v("monsterType", self.monsterType);
    v("level", self.level);
    v("jobs", self.jobs);
    v("firstName", self.firstName);
    v("lastName", self.lastName);
  }
};

std::shared_ptr<Remains> remainsOf(Actor& actor);
// The creature again: bare, of the species, given its jobs, raised to its
// level, without gold, named as it was, dead. Nothing for a species
// without a template.
std::shared_ptr<Actor> rebuildCorpseCreature(const Remains& remains);
// The corpse's creature: its owner, else one rebuilt from remains whose
// bones may rise (which becomes the owner); else nothing.
std::shared_ptr<Actor> corpseCreature(const std::shared_ptr<items::Item>& corpse);
// Leaving a floor: every item on its ground lets go of an owner that is not
// one of the heroes; a corpse keeps the owner's remains first.
void releaseCorpseOwners(const std::shared_ptr<dungeon::Dungeon>& floor,
                         const std::vector<std::shared_ptr<Actor>>& heroes);

}  // namespace actors
