#pragma once
// The thief's hunch for the nearest hidden door, a few times a run: the
// search command of exploring runs it on the hero's own ability, whose
// count of hunches left is saved with it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "abilities/technique.h"
#include "core/late_bound.h"

namespace dungeon {
class Dungeon;
}

namespace abilities {

inline constexpr int32_t LOCATE_SECRET_USES_PER_RUN = 3;

class AbilityLocateSecret : public Technique {
 public:
  static constexpr const char* saveClass = "AbilityLocateSecret";
  AbilityLocateSecret();
  // Absent until the first hunch is spent.
  std::optional<double> usesRemaining;
  // The hunches left: 3 while none was spent; a saved count that is
  // negative or not whole reads as none left.
  int32_t usesLeft() const;
  bool shouldShowUpInMenu(magic::SpellTracker& tracker) override {
    (void)tracker;
    return false;
  }
  bool shouldNotBeUsed(combat::Encounter* battle) override {
    (void)battle;
    return usesLeft() <= 0;
  }
  // With {dungeon: the floor searched, or none for the party's floor}.
  void act(const magic::AbilityAttributes& attributes) override;
  std::shared_ptr<magic::AbilityMold> clone() const override { return std::make_shared<AbilityLocateSecret>(*this); }
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("usesRemaining", self.usesRemaining);
  }
};

// The reveal of the nearest secret of a floor that the locate-secret spell
// also uses, spoken after the lead line: whether one was found. Filled by
// the magic module's wiring.
struct SecretReveal {
  core::LateBound<bool(const std::shared_ptr<dungeon::Dungeon>&, const std::shared_ptr<actors::Actor>& seeker,
                       const std::string& leadLine)>
      revealNearest{"secretReveal", "revealNearest"};
};
SecretReveal& secretReveal();

// The thief's search from the exploring command: runs the Locate Secret of
// the first hero's jobs that has one, on the hero's own object. False when
// nobody in the party has it.
bool searchWithLocateSecret(const std::shared_ptr<actors::Player>& party, const std::shared_ptr<dungeon::Dungeon>& floor);

}  // namespace abilities
