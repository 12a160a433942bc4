// Prints seeded battles as text lines: two heroes whose every turn is a
// swing at the first living foe, against two goblins, each line of speech
// and each cue as the battle gives them. The native build and the page
// build must print exactly the same text.
#include <cstdio>
#include <memory>
#include <string>

#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/monster_ai.h"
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
#include "speech/speech_manager.h"

namespace {

// Kept at file level because the callbacks set in listen and main append to it while a battle
// runs; their lines fall in the order things happened.
std::string out;

std::shared_ptr<actors::Actor> fighter(MonsterType type, bool hero) {
  auto a = actors::newBareActor(*actors::monsterTemplate(type), hero);
  a->setIsPlayerCharacter(hero);
  return a;
}

// Routes the battle's speech, cues and sounds into the text instead of to a player's ears.
void listen() {
  combat::CombatDeps d;
  d.speakNoAsync.set([](const std::string& line, const text::Params&) { out += "says " + line + "\n"; });
  d.playCue.set([](const std::string& cue) { out += "cue " + cue + "\n"; });
  d.soundManagerPlay.set([] {
    for (const auto& s : combat::battleSoundQueue().queued())
      out += "sound " + s.cue + " " + core::formatNumber(s.delay) + "\n";
    // The queue is emptied once written, or the next play would print the same sounds again.
    combat::battleSoundQueue().clear();
  });
  combat::configureCombatDeps(d);
}

void battle(double seed) {
  core::withSeed(seed, [&] {
    out += "seed " + core::formatNumber(seed) + "\n";
    auto player = actors::newPlayer();
    actors::Player::players() = {player};
    auto ann = fighter(MonsterType::Human, true), bo = fighter(MonsterType::Human, true);
    for (const auto& h : {ann, bo}) h->controlledBy = player;
    player->hero = {ann, bo};
    auto e = std::make_shared<combat::Encounter>(EncounterType::None, nullptr, nullptr, player,
                                                 &magic::spellTracker(), nullptr, nullptr);
    e->heroInAction = ann;
    // Heroes, foes and the queue are filled in before initialize, which sets up the fight from
    // them.
    e->battleQueue = e->heroes = player->hero;
    e->foes = {fighter(MonsterType::Goblin, false), fighter(MonsterType::Goblin, false)};
    e->active = true;
    e->initialize();
    int turns = 0;
    // The cap of 5000 steps ends the program even when a battle does not finish; the summary line
    // is then printed all the same.
    for (int step = 0; step < 5000 && e->active; ++step) {
      // A hero at the menu would wait for the player's choice, so the loop makes it: always a
      // plain attack, with no target or body part named.
      if (e->heroAtMenu()) {
        ++turns;
        e->heroFight(nullptr, BodyLocation::None);
      }
      e->update(0, player, nullptr, nullptr);
    }
    // Each negated flag adds 1 for a hero still alive, giving 0 to 2.
    out += "hero turns " + std::to_string(turns) + ", heroes standing " +
           std::to_string(!ann->dead + !bo->dead) + "\n";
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
  combat::wireMonsterAI();
  // Comes after the combat wiring, so that these handlers are the ones in place when the battles
  // start.
  listen();
  // Lines through the speech manager are marked speaks and those through the combat hook says, so
  // a line that changes its route shows up as a difference.
  speech::speechManager().onSpeak([](const std::string& line) { out += "speaks " + line + "\n"; });
  for (double seed : {5.0, 20261231.0, -3.0}) battle(seed);
  std::fputs(out.c_str(), stdout);
  core::resetGlobals();
  return 0;
}
