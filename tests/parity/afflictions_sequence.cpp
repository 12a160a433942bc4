// Prints a seeded course of afflictions as text lines: a hero poisoned at
// a drawn part, a foe rotting from an arm and a hero regenerating, twelve
// periods of 100 units each, with every part's hit points after each
// period. The native build and the page build must print exactly the same
// text.
#include <cstdio>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "core/global_reset.h"
#include "core/numbers.h"
#include "core/random.h"
#include "magic/magic_wiring.h"
#include "magic/poison.h"
#include "magic/regeneration.h"
#include "magic/spell_tracker.h"
#include "magic/zombie_rot.h"
#include "parity_actors.h"

using parity::parts;

namespace {

std::shared_ptr<actors::Actor> human(bool hero) { return parity::bare(MonsterType::Human, hero); }

std::shared_ptr<actors::Part> part(const actors::Actor& a, const std::string& name) {
  for (const auto& p : a.body)
    if (p->name == name) return p;
  return nullptr;
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  magic::wireMagicDeps();
  // Parts lost and the dead leave nothing: their items belong to the party.
  actors::wireDeathItemsToNothing();
  std::string out;
  for (double seed : {3.0, 20261231.0, -77.0}) {
    core::withSeed(seed, [&] {
      out += "seed " + core::formatNumber(seed) + "\n";
      auto ann = human(true), foe = human(false), cara = human(true);
      for (const auto& p : cara->body) p->hp = p->maxHP / 3;
      auto poison = std::make_shared<magic::ConditionPoison>();
      poison->basePower = 0.3;
      auto rot = std::make_shared<magic::ConditionZombieRot>();
      rot->rotChance = 0.5;
      magic::SpellTracker& t = magic::spellTracker();
      // Poisoned where the first period's draw strikes.
      if (auto c = poison->applyToPart(ann, nullptr, poison)) t.trackCondition(c);
      if (auto c = rot->applyToPart(foe, part(*foe, "Right Arm"), rot)) t.trackCondition(c);
      if (auto c = magic::ConditionRegeneration().apply(cara)) t.trackCondition(c);
      for (int period = 1; period <= 12; ++period) {
        t.update(false, 100);
        out += std::to_string(period) + " poisoned " + parts(*ann) + "\n";
        out += std::to_string(period) + " rotting " + parts(*foe) + "\n";
        out += std::to_string(period) + " mending " + parts(*cara) + "\n";
      }
      t.activeConditions().clear();
    });
  }
  std::fputs(out.c_str(), stdout);
  // The speech the afflictions spoke is let go while the page's clock
  // still stands.
  core::resetGlobals();
  return 0;
}
