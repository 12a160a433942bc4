#include "game/engine_wiring.h"

#include "actors/actor_wiring.h"
#include "combat/combat_wiring.h"
#include "core/global_reset.h"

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
  // The entries the actor module answers itself: species templates, today.
  actors::wireActorDeps();
  // The battle's entries that the actors, items and magic answer.
  combat::wireCombatDeps();
  page().seams.wireModules();
}

}  // namespace game
