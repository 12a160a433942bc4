#pragma once
// A hand-built battle at the bottom of a branch: its foes, where they wait,
// what is said on entering and recorded on victory, and whether it is the
// last battle or one against the party's own reflections.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/enums.h"
#include "dungeon/room.h"

namespace actors {
class Actor;
}

namespace combat {

struct EncounterSpecific {
  static constexpr const char* saveClass = "EncounterSpecific";

  bool completed = false;
  bool set = false;  // placed in its room
  LocationType locationType = LocationType::None;
  std::shared_ptr<dungeon::Room> location;
  std::optional<std::string> encounterText;
  std::optional<std::string> encounterExploit;
  SpecialEncounter special = SpecialEncounter::None;
  std::vector<std::shared_ptr<actors::Actor>> actors;  // empty: none
  bool keepActorsWithMirrors = false;
  double mirrorHpScale = 3;
  int32_t mirrorLimit = 0;  // 0: every living hero
  double mirrorThreat = 1;
  double mirrorCarries = 0;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("completed", self.completed);
    v("set", self.set);
    v("locationType", self.locationType);
    v("location", self.location);
    v("encounterText", self.encounterText);
    v("encounterExploit", self.encounterExploit);
    v("special", self.special);
    v("actors", self.actors);
    v("keepActorsWithMirrors", self.keepActorsWithMirrors);
    v("mirrorHpScale", self.mirrorHpScale);
    v("mirrorLimit", self.mirrorLimit);
    v("mirrorThreat", self.mirrorThreat);
    v("mirrorCarries", self.mirrorCarries);
  }
};

}  // namespace combat
