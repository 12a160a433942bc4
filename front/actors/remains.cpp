/*
 * Swaps a corpse between two states: holding its creature, or holding a small record from which
 * the creature can be built again. Leaving a floor turns owners into records, and asking for a
 * corpse's creature turns a record back into an owner. The links between item, owner and remains
 * all live in the object returned by deathItems().
 */
#include "actors/remains.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "magic/skeleton_refusal.h"

namespace actors {

// The refusal is worked out now, while the creature still exists, as the record alone is what
// corpseCreature() consults later. Empty job slots and jobs of type None are dropped.
std::shared_ptr<Remains> remainsOf(Actor& actor) {
  auto r = std::make_shared<Remains>();
  r->refusal = magic::skeletonRefusal(actor);
  r->monsterType = actor.race ? actor.race->monsterType() : MonsterType::Unspecified;
  r->level = actor.experienceLevel;
  for (const auto& j : actor.job)
    if (j && j->type != JobType::None) r->jobs.push_back(j->type);
  if (actor.named) r->firstName = actor.firstName_;
  r->lastName = actor.lastName;
  return r;
}

std::shared_ptr<Actor> rebuildCorpseCreature(const Remains& remains) {
  auto tmpl = actorDeps().monsterTemplate(remains.monsterType);
  if (!tmpl) return nullptr;
  auto a = newBareActor(*tmpl, false);
  // With no recorded jobs the bare actor keeps whatever it was built with.
  if (!remains.jobs.empty()) {
    a->job.clear();
    for (size_t i = 0; i < remains.jobs.size(); ++i) a->job.push_back(makeJob(remains.jobs[i], i == 0, a));
    // A second loop, so that every job is in place before the first one loads its abilities.
    for (const auto& j : a->job) j->loadJobAbilities(a);
  }
  a->finalizeAbilities();
  a->setLevel(remains.level);
  a->gold = 0;
  if (remains.firstName) {
    a->named = true;
    a->firstName_ = *remains.firstName;
    a->lastName = remains.lastName;
  }
  a->dead = true;
  return a;
}

std::shared_ptr<Actor> corpseCreature(const std::shared_ptr<items::Item>& corpse) {
  if (!corpse) return nullptr;
  DeathItems& d = deathItems();
  if (auto owner = d.corpseOwner(corpse)) return owner;
  auto remains = d.remains(corpse);
  if (!remains || remains->refusal) return nullptr;
  auto creature = rebuildCorpseCreature(*remains);
  if (!creature) return nullptr;
  // The owner replaces the record, so a later call returns this same creature instead of building
  // another.
  d.setCorpseOwner(corpse, creature);
  d.setRemains(corpse, nullptr);
  return creature;
}

void releaseCorpseOwners(const std::shared_ptr<dungeon::Dungeon>& floor,
                         const std::vector<std::shared_ptr<Actor>>& heroes) {
  if (!floor) return;
  DeathItems& d = deathItems();
  for (const auto& item : d.groundOf(floor)) {
    auto owner = d.corpseOwner(item);
    // Heroes stay tied to their corpses, so a fallen party member is never reduced to a record.
    if (!owner || std::find(heroes.begin(), heroes.end(), owner) != heroes.end()) continue;
    // The record has to be taken before the owner is let go. Items that are not corpses lose their
    // owner without one.
    if (d.isCorpse(item)) d.setRemains(item, remainsOf(*owner));
    d.setCorpseOwner(item, nullptr);
  }
}

}  // namespace actors
