#include "game/engine_wiring.h"

#include "abilities/ability_wiring.h"
#include "actors/actor_wiring.h"
#include "combat/combat_wiring.h"
#include "core/global_reset.h"
#include "dungeon/dungeon_wiring.h"
#include "dungeon/themed_rooms.h"
#include "game/busy_delay.h"
#include "game/save_classes.h"
#include "game/world_serializer.h"
#include "items/consumable_deps.h"
#include "items/death_item_wiring.h"
#include "items/item_wiring.h"
#include "items/recipe_item_maker.h"
#include "magic/ability_factory.h"
#include "magic/magic_wiring.h"
#include "magic/spell_wiring.h"

namespace game {
namespace {

struct Page {
  EngineState state;
  WiringSeams seams;
  bool wired = false;
};

Page& page() {
  static Page p;
  return p;
}

const core::ResetHook kReset([] {
  page().state = EngineState{};
  page().seams.wireModules.fill({});
  page().wired = false;
});

}  // namespace

EngineState& engineState() { return page().state; }
WiringSeams& wiringSeams() { return page().seams; }

void engineWiring() {
  if (page().wired) return;
  page().wired = true;
  // No save is read or written before every class a save may name is known.
  registerSaveClasses();
  installWorldSerializer();
  // The entries the actor module answers itself: species templates, today.
  actors::wireActorDeps();
  // And those the item module answers itself: the player, species, the
  // ground underfoot.
  items::wireItemDeps();
  // The real item maker: foes are outfitted and heroes get their staff.
  items::wireItemMaker();
  // The magic module's answers from the actors, and the conditions that
  // creatures and items carry.
  magic::wireMagicDeps();
  magic::wireConditionMakers();
  // Jobs and species get their abilities by id through the saved classes.
  magic::wireAbilityFactory();
  // The techniques' answers: the plague's unstable form, the battle's Combine.
  abilities::wireAbilities();
  // The spells: the random scroll's choice, the Harm of potions, scrolls read.
  magic::wireSpells();
  // A drink or a read holds the player's next command as long as its cues.
  items::consumableDeps().addBusyDelay.set([](double ms) { addBusyDelay(ms); });
  // The battle's entries that the actors, items and magic answer.
  combat::wireCombatDeps();
  // And what the floors answer for random loot.
  dungeon::wireFloorServices();
  // The room features, defined once: a duplicate id fails here.
  dungeon::defineThemedRooms();
  // What items, the party and magic answer for each other: the items that
  // wounds and deaths leave, and the tracker, cures and statues.
  items::wireDeathItems();
  magic::wireItemAnswers();
  page().seams.wireModules();
}

}  // namespace game
