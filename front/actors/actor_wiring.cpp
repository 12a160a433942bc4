/*
 * Prepares the actor module at start in two separate steps: one builds its tables, the other hands
 * its functions to actorDeps and epitaphHooks, through which other code calls them.
 */
#include "actors/actor_wiring.h"

#include "actors/ability_classes.h"
#include "actors/actor_deps.h"
#include "actors/body_plans.h"
#include "actors/death_condition.h"
#include "actors/epitaph_hooks.h"
#include "actors/loader_tables.h"
#include "actors/monster_template.h"
#include "actors/wounds.h"
#include "content/calendar.h"

namespace actors {

void loadActorTables() {
  // The result is dropped on purpose: asking for the plans reads them now, so malformed data
  // throws here and not when the first body is built.
  bodyPlans();
  abilityClassForId();
  resetLoaderTables();
  loadJobs();
  loadRaceSkills();
  loadRaceAbilities();
  loadAbilitiesFromDatabase();
}

void wireActorDeps() {
  ActorDeps& deps = actorDeps();
  deps.monsterTemplate.set([](MonsterType type) { return monsterTemplate(type); });
  deps.today.set([] { return std::optional<core::GameDate>(core::Calendar::today()); });
  deps.isTargetDead.set([](const Actor& a) { return isTargetDead(a); });
  // A fallen hero's line in the epitaph is its death record's.
  epitaphHooks().deathSentence = [](const Actor& dead) { return deathSentence(dead); };
}

}  // namespace actors
