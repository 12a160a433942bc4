#pragma once
// Killing, once per actor: the corpse and the belongings it leaves, the
// summons it no longer leads, a hero's bones going back to the party, the
// list of actors killed and the grave that held it; and the key cards a
// foe may drop.
#include <cstdint>
#include <functional>
#include <memory>

#include "actors/later_types.h"

namespace actors {

class Actor;

// Nothing when it has been killed already.
void kill(const std::shared_ptr<Actor>& actor);
// The item leaves the actor's inventory and, unless a stack of more than
// one, every hero's.
void forgetDropped(Actor& actor, const std::shared_ptr<items::Item>& item);
// A foe dead in battle: each key card of its species not yet unlocked
// drops by its chance, to the ground with its message.
void checkForSpecialDrops(const Actor& foe, const std::function<bool(int32_t cardId)>& unlocked);

}  // namespace actors
