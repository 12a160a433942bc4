// Prints seeded actors as text lines: a Goblin and a Giant Spider made as
// foes and a Dwarf Fighter made as a hero, for three seeds. The native
// build and the page build must print exactly the same text.
#include <cstdio>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "core/enum_names.h"
#include "core/numbers.h"
#include "core/random.h"

namespace {

// Puts an actor on one line. Fractional figures all go through formatNumber, so that both builds
// spell a double alike, and an enum value without a name prints as a question mark instead of
// failing.
std::string describe(const actors::Actor& a) {
  using core::formatNumber;
  std::string out = "gender " + std::string(enumName(a.gender).value_or("?"));
  out += " stats " + formatNumber(a.strength()) + "," + formatNumber(a.coordination()) + "," +
         formatNumber(a.intelligence()) + "," + formatNumber(a.creativity()) + "," + formatNumber(a.fitness()) + "," +
         formatNumber(a.speed()) + "," + formatNumber(a.morality()) + "," + formatNumber(a.fortune);
  out += " mass " + formatNumber(a.mass()) + " size " + formatNumber(a.size()) + " hp " + formatNumber(a.maxHP);
  out += " threshold " + formatNumber(a.threshold) + " level " + std::to_string(a.experienceLevel);
  out += " jobs";
  for (const auto& j : a.job) out += " " + std::string(enumName(j->type).value_or("?"));
  out += " gold " + std::to_string(a.gold) + " id " + std::to_string(a.id);
  out += " parts";
  // Parts are printed in body order without their names, so a change in that order shows up as a
  // difference too.
  for (const auto& p : a.body) out += " " + formatNumber(p->hp);
  out += " name " + a.name();
  return out;
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  std::string out;
  for (double seed : {1.0, 20261231.0, -77.0}) {
    // All the actors of a seed draw from one stream in this order; making another one earlier
    // would shift the figures of those after it.
    core::withSeed(seed, [&] {
      out += "seed " + core::formatNumber(seed) + "\n";
      auto goblin = actors::newActor(*actors::monsterTemplate(MonsterType::Goblin));
      out += "goblin " + describe(*goblin) + "\n";
      auto spider = actors::newActor(*actors::monsterTemplate(MonsterType::Spider));
      out += "spider " + describe(*spider) + "\n";
      auto dwarf = actors::newBareActor(*actors::monsterTemplate(MonsterType::Dwarf), true);
      // Replaces the job the bare dwarf came with, so its job list must already have an entry. The
      // abilities are loaded only once the new job is in place.
      dwarf->job[0] = actors::makeJob(JobType::Fighter, true, dwarf);
      dwarf->job[0]->loadJobAbilities(dwarf);
      out += "dwarf " + describe(*dwarf) + "\n";
      out += "crime " + dwarf->getCrime() + "\n";
      // Changes the goblin made above in place, so the boss line can be held against the goblin
      // line of the same seed.
      goblin->makeBoss();
      out += "boss " + describe(*goblin) + "\n";
    });
  }
  std::fputs(out.c_str(), stdout);
  return 0;
}
