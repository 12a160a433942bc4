#include "dungeon/major_encounter.h"

#include "actors/actor.h"

namespace dungeon {

std::shared_ptr<MajorEncounter> MajorEncounter::fromActor(const std::shared_ptr<actors::Actor>& actor, Point lair,
                                                          bool broadcast) {
  auto m = std::make_shared<MajorEncounter>();
  m->lair = lair;
  m->broadcast = broadcast;
  m->active = true;
  if (actor) {
    m->actors = {actor};
    m->broadcastActor = actor;
    actor->inUse = true;
    actor->majorEncounter = m;
  }
  return m;
}

void MajorEncounter::setActive() {
  active = false;
  for (const auto& a : actors)
    if (a && !a->dead) active = true;
  if (broadcastActor && broadcastActor->dead) broadcast = false;
}

}  // namespace dungeon
