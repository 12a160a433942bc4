#pragma once
// Zombie rot: every 300 time units each rotting part may rot away whole
// (chance rotChance), and the rot spreads to the part beside it. It never
// expires; it ends with the victim or with the last rotting part.
#include <memory>
#include <vector>

#include "magic/affliction.h"

namespace magic {

class ConditionZombieRot : public Affliction {
 public:
  static constexpr const char* saveClass = "ConditionZombieRot";

  ConditionZombieRot();

  std::vector<PartPtr> rottenParts;
  double rotChance = 0.1;  // per part and period

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionZombieRot>(*this); }
  // Nothing while a rot is already on the actor: two would rot each part
  // twice.
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const PartPtr& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override;
  void actNow() override;
  void remove() override { endEffect(); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    ConditionMold::fields(v, self);
    v("rottenParts", self.rottenParts);
    v("rotChance", self.rotChance);
  }

 private:
  std::shared_ptr<ConditionMold> rotWith(const ActorPtr& actor, const PartPtr& start, double power, double chance);
};

}  // namespace magic
