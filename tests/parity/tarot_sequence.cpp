// Prints seeded tarot readings as text lines: for three tellers of
// different luck, five picks from the full deck against a foe weak to
// water, each card's score and whether it came reversed, then a reading of
// fortune; then, in a battle against two goblins, a whole five-card reading
// with every line and cue it gives and every creature's hit points after
// it, so that the cards' strikes are compared too. The native build and
// the page build must print exactly the same text.
#include <cstdio>
#include <memory>
#include <string>

#include "abilities/tarot.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/fortune_teller.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/skill.h"
#include "actors/race.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_wiring.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/numbers.h"
#include "core/random.h"
#include "items/item_wiring.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"
#include "parity_actors.h"
#include "speech/speech_manager.h"

namespace {

// A teller of rank 5 in clairvoyance reads five cards at the first of two
// goblins on its own turn.
void readingInBattle(double seed, std::string& out) {
  core::withSeed(seed, [&] {
    // The last reading's conditions end (and say so) before this one.
    magic::spellTracker().reinitialize();
    out += "reading, seed " + core::formatNumber(seed) + "\n";
    auto player = actors::newPlayer();
    actors::Player::players() = {player};
    auto teller = parity::bare(MonsterType::Human, true);
    teller->controlledBy = player;
    teller->mp = 100;
    auto rank = std::make_shared<actors::Skill>();
    rank->type = SkillType::Clairvoyance;
    rank->level = 5;
    teller->race->skills.set(SkillType::Clairvoyance, rank);
    player->hero = {teller};
    auto e = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player,
                                                 &magic::spellTracker(), nullptr, nullptr);
    e->heroes = {teller};
    e->foes = {parity::bare(MonsterType::Goblin, false), parity::bare(MonsterType::Goblin, false)};
    e->active = true;
    e->initialize();
    for (const auto& c : e->turnBasedQueue.combatants)
      if (c->fighter == teller) e->turnBasedQueue.currentCombatant = c;
    abilities::AbilityDrawCard draw;
    draw.host = teller;
    magic::AbilityAttributes at;
    at.encounter = e.get();
    at.actingActor = teller;
    at.target = e->foes.front();
    at.location = BodyLocation::None;
    draw.act(at);
    for (const auto& a : e->heroes) out += "hero " + parity::parts(*a) + "\n";
    for (const auto& a : e->foes) out += "foe " + parity::parts(*a) + (a->dead ? " dead" : "") + "\n";
  });
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  magic::wireMagicDeps();
  magic::wireConditionMakers();
  combat::wireCombatDeps();
  actors::wireDeathItemsToNothing();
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
  combat::CombatDeps listen;
  listen.speakNoAsync.set([&out](const std::string& line, const text::Params&) { out += "says " + line + "\n"; });
  listen.playCue.set([&out](const std::string& cue) { out += "cue " + cue + "\n"; });
  listen.soundManagerPlay.set([&out] {
    for (const auto& s : combat::battleSoundQueue().queued())
      out += "sound " + s.cue + " " + core::formatNumber(s.delay) + "\n";
    combat::battleSoundQueue().clear();
  });
  combat::configureCombatDeps(listen);
  auto stop = speech::speechManager().onSpeak([&out](const std::string& line) { out += "speaks " + line + "\n"; });
  for (double seed : {5.0, 20261231.0, -13.0}) readingInBattle(seed, out);
  stop();
  std::fputs(out.c_str(), stdout);
  core::resetGlobals();
  return 0;
}
