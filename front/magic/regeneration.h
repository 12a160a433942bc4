#pragma once
// Regeneration heals every usable part by a share of its maximum every 100
// time units, for 1000 units; the victim's hit points become what its
// usable parts hold.
#include <memory>

#include "magic/affliction.h"

namespace magic {

class ConditionRegeneration : public Affliction {
 public:
  static constexpr const char* saveClass = "ConditionRegeneration";

  ConditionRegeneration();

  double baseRegenerationPercentage = 0.05;
  double regeneratePercentage = 0.05;  // of each part's maximum per period
  double regenerationBaseImprovement = 0.01;  // per level of the maker's skill

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionRegeneration>(*this); }
  // Never resisted.
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const PartPtr& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override {
    (void)part, (void)tmpl;
    return apply(actor);
  }
  void actNow() override;
  void remove() override { endEffect(); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    ConditionMold::fields(v, self);
    v("baseRegenerationPercentage", self.baseRegenerationPercentage);
    v("regeneratePercentage", self.regeneratePercentage);
    v("regenerationBaseImprovement", self.regenerationBaseImprovement);
  }
};

}  // namespace magic
