#pragma once
// Lycanthropy: a wererat's bite plants the plague's unstable form in a
// hero, which turns its bearer into a wererat while the affliction lasts.
// It never expires; every 500 time units it gives back a plague form the
// bearer lost, and it leaves a bearer that can no longer carry it.
#include <memory>

#include "core/late_bound.h"
#include "magic/affliction.h"

namespace magic {

inline constexpr double LYCANTHROPY_PROC_CHANCE = 0.05;
inline constexpr double LYCANTHROPY_PERIOD = 500;

// The plague's unstable form is a technique; the technique module fills
// these with its class.
struct PlagueForms {
  // A new unstable form that turns its bearer into a wererat and is the
  // plague's.
  core::LateBound<std::shared_ptr<AbilityMold>()> make{"plagueForms", "make"};
  // Whether an ability is the plague's unstable form.
  core::LateBound<bool(const AbilityMold&)> isPlague{"plagueForms", "isPlague"};
};
PlagueForms& plagueForms();

class ConditionLycanthropy : public Affliction {
 public:
  static constexpr const char* saveClass = "ConditionLycanthropy";

  ConditionLycanthropy();

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionLycanthropy>(*this); }
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  // Only a hero that can catch it and does not resist; silent when resisted.
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const PartPtr& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override;
  void actNow() override;
  // Ends the effect and takes the plague form away.
  void remove() override;
};

// Not undead, and of a humanoid, animal or dragon species.
bool canCarryLycanthropy(const actors::Actor& actor);
// A living hero that can carry it, outside any content fence, not a
// wererat, without an unstable form of its own and not carrying it yet.
bool canCatchLycanthropy(const actors::Actor& actor);
// Adds the plague form to the species' abilities of an actor that can
// carry it, has no unstable form of any kind and is not changed in shape.
void grantPlagueForm(const ActorPtr& actor);
// Takes every plague form out of the species' abilities.
void stripPlagueForm(const actors::Actor& actor);

}  // namespace magic
