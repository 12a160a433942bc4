#pragma once
// Poison eats the victim's parts one by one every 100 time units and
// spreads to the part beside a lost one. A second poisoning only adds the
// struck part and can only lengthen it.
#include <memory>
#include <vector>

#include "magic/affliction.h"

namespace magic {

inline constexpr double POISON_SCALE_HP = 100;

class ConditionPoison : public Affliction {
 public:
  static constexpr const char* saveClass = "ConditionPoison";

  // A template, with its own effect (never tracked).
  ConditionPoison();

  std::vector<PartPtr> poisonedParts;  // in the order poisoned

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionPoison>(*this); }
  // Reinforces a poison already on the actor (and makes nothing), else a
  // new poison of this power for 800 units starting at the target part.
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  // The on-hit form: as apply, at the struck part for the template's own
  // duration.
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const PartPtr& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override;
  // A second poisoning: the longer duration, and the part joins when it
  // is whole and not yet poisoned.
  void reinforce(const actors::Actor& actor, const PartPtr& part, double duration);
  void actNow() override;
  void remove() override { endEffect(); }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    ConditionMold::fields(v, self);
    v("poisonedParts", self.poisonedParts);
  }

 private:
  std::shared_ptr<ConditionMold> poisonWith(const ActorPtr& actor, const PartPtr& start, double power,
                                            double duration);
};

// 1 up to POISON_SCALE_HP maximum hit points, else the square root of 100
// over them: big creatures lose a smaller share of each part.
double poisonScale(const actors::Actor& actor);
// The first poison whose effect is active, still lasts and lists the actor.
std::shared_ptr<ConditionPoison> activePoisonOn(const actors::Actor& actor);

}  // namespace magic
