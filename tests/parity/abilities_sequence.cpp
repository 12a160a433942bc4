// Prints seeded techniques as text lines: six goblins of drawn health
// combined into one entity, its figures, and its split back with each
// member's share of health and returning delay; then an alchemist's
// distilling over eighty steps. The native build and the page build must
// print exactly the same text.
#include <cstdio>
#include <memory>
#include <string>

#include "abilities/alchemy.h"
#include "abilities/combine.h"
#include "actors/actor.h"
#include "actors/actor_wiring.h"
#include "actors/death_items.h"
#include "actors/player.h"
#include "actors/skill.h"
#include "combat/encounter.h"
#include "core/global_reset.h"
#include "core/numbers.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_wiring.h"
#include "items/party_items.h"
#include "magic/condition_mold.h"
#include "magic/magic_wiring.h"
#include "magic/spell_tracker.h"
#include "parity_actors.h"

using parity::bare;

namespace {

std::string number(double v) { return core::formatNumber(v); }

// Builds a battle by hand, lets the first goblin combine with the others, then ends the resulting
// condition to force the split. The order of the random draws is part of the result: six healths
// first, one for the entity later.
std::string combineAndSplit(const std::shared_ptr<actors::Player>& player) {
  std::string out;
  auto hero = bare(MonsterType::Human, true);
  combat::ActorList goblins;
  for (int i = 0; i < 6; ++i) {
    auto g = bare(MonsterType::Goblin, false);
    abilities::setHealthAboveThreshold(*g, core::randomFloat(0.2, 1));
    goblins.push_back(g);
  }
  combat::Encounter battle(EncounterType::None, nullptr, nullptr, player, &magic::spellTracker(), nullptr, nullptr);
  battle.heroes = {hero};
  // Both sides must be in place before initialize, since the enemy combatants read just below come
  // from it.
  battle.foes = goblins;
  battle.active = true;
  battle.initialize();
  // Makes it the first enemy's turn, so the ability acts for the goblin that hosts it.
  battle.turnBasedQueue.currentCombatant = battle.enemyCombatants.front();
  abilities::AbilityCombine combine;
  combine.host = goblins.front();
  goblins.front()->abilityPoints = 3;
  magic::AbilityAttributes at;
  at.encounter = &battle;
  at.actingActor = goblins.front();
  combine.act(at);
  const auto& e = combine.entity;
  if (!e) return "no entity\n";
  out += "entity size " + number(e->size()) + " hp " + number(e->maxHP) + " strength " + number(e->currentStrength) +
         " speed " + number(e->speed()) + " health " + number(abilities::healthAboveThreshold(*e)) + " delay " +
         number(battle.enemyCombatants.front()->delay) + "\n";
  // The entity's health is drawn anew, so the shares printed after the split come from a changed
  // total and not simply from what each goblin brought in.
  abilities::setHealthAboveThreshold(*e, core::randomFloat());
  for (const auto& [effect, c] : magic::SpellTracker::conditions())
    if (effect && effect->active && c && c->target == e) {
      // Removing the condition is what splits the entity. The loop ends right after it, as the
      // removal may change the collection being walked.
      c->remove();
      break;
    }
  out += "split";
  for (const auto& entry : battle.enemyCombatants)
    out += " " + number(abilities::healthAboveThreshold(*entry->fighter)) + "@" + number(entry->delay);
  out += "\n";
  // The tracker is shared by the whole program; clearing it keeps one seed's conditions out of the
  // next seed's battle.
  magic::spellTracker().activeConditions().clear();
  return out;
}

std::string distill(const std::shared_ptr<actors::Player>& player) {
  std::string out;
  auto alchemist = bare(MonsterType::Human, true);
  alchemist->controlledBy = player;
  // The link is made both ways: the alchemist knows its player, and the player's party holds the
  // alchemist.
  player->hero = {alchemist};
  auto alchemy = std::make_shared<actors::Skill>();
  alchemy->type = SkillType::Alchemy;
  alchemy->level = 2;
  alchemist->race->skills.set(SkillType::Alchemy, alchemy);
  abilities::AbilityDistill still;
  still.host = alchemist;
  for (int step = 1; step <= 80; ++step) {
    still.act({});
    // A count back at zero after a step marks a potion finished on that step. The potions
    // themselves are listed once, after all the steps.
    if (still.stepsTowardPotion == 0) out += "step " + std::to_string(step) + ":";
  }
  for (const auto& item : items::playerInventory(*player).items)
    out += " " + item->singularName() + " x" + std::to_string(item->inStack);
  return out + "\n";
}

}  // namespace

int main() {
  actors::loadActorTables();
  actors::wireActorDeps();
  items::loadItemTables();
  items::wireItemDeps();
  magic::wireMagicDeps();
  actors::wireDeathItemsToNothing();
  std::string out;
  for (double seed : {5.0, 20261231.0, -7.0}) {
    core::withSeed(seed, [&] {
      // Each seed gets a new player, so potions in one inventory cannot show up under the next
      // seed.
      auto player = std::make_shared<actors::Player>();
      actors::Player::players() = {player};
      out += "seed " + number(seed) + "\n";
      // Both parts draw from the same seeded stream, so swapping them or adding a draw to the
      // first changes the text of the second.
      out += combineAndSplit(player);
      out += distill(player);
    });
  }
  std::fputs(out.c_str(), stdout);
  core::resetGlobals();
  return 0;
}
