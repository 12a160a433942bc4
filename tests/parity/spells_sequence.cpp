// Prints a seeded series of casts as text lines: Heal's amounts on hurt
// heroes, Grow's size and mass through a battle's cast and its removal,
// and the species Polymorph draws. The native build and the page build
// must print exactly the same text.
#include <cstdio>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "core/enum_names.h"
#include "core/global_reset.h"
#include "core/numbers.h"
#include "core/random.h"
#include "magic/body_spells.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"
#include "magic/utility_spells.h"
#include "parity_actors.h"

using parity::bare;
using parity::parts;

// Tables are loaded before the wiring, and both come before the first creature is made. The parts
// of one seed share one random sequence, so a draw added or removed in one of them shifts the
// numbers printed after it.
int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  magic::wireMagicDeps();
  actors::wireDeathItemsToNothing();
  std::string out;
  for (double seed : {5.0, 20261231.0, -41.0}) {
    core::withSeed(seed, [&] {
      out += "seed " + core::formatNumber(seed) + "\n";
      auto healer = bare(MonsterType::Human, true);
      auto patient = bare(MonsterType::Human, true);
      healer->mp = 1000;
      for (int power = 1; power <= 3; ++power) {
        // Each power starts with every part at a quarter of its maxHP (5 for a maxHP of 20), so
        // what the last power healed does not add to the next line.
        for (const auto& p : patient->body) p->hp = p->maxHP / 4;
        magic::MagicHeal heal;
        heal.scrollLevel = power;
        magic::CastAttributes at;
        at.caster = healer;
        at.target = patient;
        at.location = BodyLocation::None;
        heal.cast(at);
        out += "heal " + std::to_string(power) + " " + parts(*patient) + "\n";
      }
      for (int power = 1; power <= 3; ++power) {
        // A new goblin for each power keeps one growth from adding to another.
        auto grown = bare(MonsterType::Goblin, true);
        magic::MagicGrow grow;
        grow.scrollLevel = power;
        magic::CastAttributes at;
        at.caster = grown;
        at.target = grown;
        at.castFromScroll = false;
        grown->mp = 100;
        auto made = std::make_shared<magic::MagicGrow>(grow);
        made->cast(at);
        out += "grow " + std::to_string(power) + " " + core::formatNumber(grown->size()) + " " +
               core::formatNumber(grown->mass());
        // The effect is read from the copy that was cast, since grow itself never is. Without an
        // effect nothing is removed, and the back figures are simply read again.
        if (made->effect) magic::spellTracker().removeEffect(made->effect);
        out += " back " + core::formatNumber(grown->size()) + " " + core::formatNumber(grown->mass()) + "\n";
      }
      for (int i = 0; i < 4; ++i) {
        // Kept in a variable so that the printed number is the one the species list was made from.
        const double r = core::randomFloat();
        auto species = magic::speciesForChange(r, false);
        auto chosen = core::pick(species);
        out += "polymorph " + core::formatNumber(r) + " " + std::to_string(species.size()) + " " +
               std::string(chosen ? enumName(*chosen).value_or("?") : "none") + "\n";
      }
      // The tracker outlives the seed's block, so spells left in it would still be there for the
      // next seed.
      magic::spellTracker().activeSpells().clear();
    });
  }
  std::fputs(out.c_str(), stdout);
  core::resetGlobals();
  return 0;
}
