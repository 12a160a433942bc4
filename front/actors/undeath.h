#pragma once
// Undeath: skeletons and zombies raised from the dead, and a hero's bones
// raised by its own party, which keep what the hero was so that the party
// gets its hero back.
#include <memory>

#include "actors/resistances.h"
#include "core/enums.h"

namespace actors {

class Actor;

// What a hero raised as a skeleton by its own party was.
struct RaisedFromParty {
  static constexpr const char* saveClass = "RaisedFromParty";

  bool isPlayerCharacter = false;
  bool aiOnly = false;
  bool targetNPC = false;
  double threshold = 0;
  ActorResistances resistances;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("isPlayerCharacter", self.isPlayerCharacter);
    v("aiOnly", self.aiOnly);
    v("targetNPC", self.targetNPC);
    v("threshold", self.threshold);
    v("resistances", self.resistances);
  }
};

// Whether the actor can become that undead and, unless testOnly, makes it
// so. Never for an actor that is undead already.
bool turnIntoUndead(const std::shared_ptr<Actor>& actor, UndeadType kind, bool testOnly);
// Raised by its own party as a skeleton, dead, and one of the party's.
bool heroBones(const Actor& actor);
// Keeps the party's flags, threshold and resistances before a fallen hero
// is raised.
void rememberParty(Actor& actor);
// Bones brought back after a battle: alive, at the skeleton's threshold,
// with hp at least the hero's death line.
void reassembleBones(Actor& actor);
// A hero restored to life: the undeath ends, what it was comes back.
void restoreFromBones(Actor& actor);

}  // namespace actors
