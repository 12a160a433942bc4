// Prints seeded tarot readings as text lines: for three tellers of
// different luck, five picks from the full deck against a foe weak to
// water, each card's score and whether it came reversed, then a reading of
// fortune. The native build and the page build must print exactly the
// same text.
#include <cstdio>
#include <memory>
#include <string>

#include "abilities/tarot.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/fortune_teller.h"
#include "actors/monster_template.h"
#include "core/global_reset.h"
#include "core/numbers.h"
#include "core/random.h"
#include "magic/magic_wiring.h"

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  magic::wireMagicDeps();
  actors::JobFortuneTeller deck;
  deck.deck = actors::JobFortuneTeller::getInitialDeck();
  std::string out;
  for (double seed : {5.0, 20261231.0, -13.0}) {
    core::withSeed(seed, [&] {
      out += "seed " + core::formatNumber(seed) + "\n";
      for (double fortune : {0.4, 1.0, 2.7}) {
        auto foe = actors::newBareActor(*actors::monsterTemplate(MonsterType::Goblin), false);
        foe->resistances.elementResistances.set(Element::Water, 1.5);
        abilities::Reading r;
        r.target = foe;
        r.power = fortune;
        r.level = 2;
        out += "fortune " + core::formatNumber(fortune) + ":";
        for (int pick = 0; pick < 5; ++pick) {
          auto card = abilities::chooseCard(deck, r);
          out += " " + card.name() + (card.reversed ? " (reversed)" : "") + " " +
                 core::formatNumber(abilities::cardScore(card, r)) + ";";
        }
        out += " roll " + core::formatNumber(abilities::readFortuneRoll(fortune, 3)) + "\n";
      }
    });
  }
  std::fputs(out.c_str(), stdout);
  core::resetGlobals();
  return 0;
}
