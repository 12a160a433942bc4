#pragma once
// A roaming boss bound to a lair tile of its floor, heard from afar while
// its broadcasting actor lives.
#include <memory>
#include <vector>

#include "dungeon/point.h"

namespace actors {
class Actor;
}

namespace dungeon {

class MajorEncounter {
 public:
  static constexpr const char* saveClass = "MajorEncounter";

  std::vector<std::shared_ptr<actors::Actor>> actors;
  Point lair{};
  bool broadcast = false;  // its sound is heard
  bool active = false;
  std::shared_ptr<actors::Actor> broadcastActor;

  // One actor in its lair: active, the actor in use and pointing back.
  static std::shared_ptr<MajorEncounter> fromActor(const std::shared_ptr<actors::Actor>& actor, Point lair,
                                                   bool broadcast);
  // After a death among its actors: active while one lives; the death of
  // the broadcasting actor silences it for good.
  void setActive();

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("actors", self.actors);
    v("lair", self.lair);
    v("broadcast", self.broadcast);
    v("active", self.active);
    v("broadcastActor", self.broadcastActor);
  }
};

}  // namespace dungeon
