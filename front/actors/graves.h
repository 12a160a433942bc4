#pragma once
// The graves of fallen heroes: where a dead hero lies and may return as a
// revenant. The list outlives runs (the graves file reads and writes this
// same list); killing an actor takes away the grave that holds it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/enums.h"

namespace actors {

class Actor;

struct Grave {
  static constexpr const char* saveClass = "Grave";

  std::shared_ptr<Actor> body;  // the dead hero
  std::optional<int32_t> branch;  // always nothing
  int32_t level = 0;            // the floor it lies on
  GameMode mode = GameMode::Campaign;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("body", self.body);
    v("branch", self.branch);
    v("level", self.level);
    v("mode", self.mode);
  }
};

// The one list, oldest first; emptied between tests.
std::vector<std::shared_ptr<Grave>>& graves();

// Whether the grave holds this actor: a body with its id and the same first
// and last names. A revenant is a deep copy that keeps the id and names;
// ids are random and may repeat, so the id alone would let an unrelated
// foe take a grave.
bool graveHolds(const Grave& grave, const Actor& actor);
// Takes away every grave that holds the actor.
void removeGraveOf(const Actor& actor);

}  // namespace actors
