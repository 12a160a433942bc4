#pragma once
// Petrification counts the victim's turns (in battle) or steps (outside)
// down; when they run out the victim becomes a stone statue that lies
// where the party stands, and leaves no corpse.
#include <memory>

#include "magic/affliction.h"

namespace magic {

class ConditionPetrify : public Affliction {
 public:
  static constexpr const char* saveClass = "ConditionPetrify";

  ConditionPetrify();

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionPetrify>(*this); }
  // The inverted potion's form: silent at its end, lasting 100000 units.
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  // The on-hit form; nothing while a petrification is on the actor.
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const PartPtr& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override;
  // Turns a living victim to stone.
  void actNow() override;
  void remove() override;
};

}  // namespace magic
