#pragma once
// A condition configured wholly by its maker: its name and messages, what
// it changes, and what happens when it ends (another condition the battle
// starts after the turn, an operation of the maker).
#include <functional>
#include <memory>

#include "magic/condition_mold.h"

namespace magic {

class GenericCondition : public ConditionMold {
 public:
  static constexpr const char* saveClass = "GenericCondition";

  GenericCondition();

  bool appliesConditionOnCompletion = false;
  std::shared_ptr<ConditionMold> conditionToApply;
  // Run when it ends; an operation is not saved, so a loaded one has none.
  std::function<void()> removeMethod;

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<GenericCondition>(*this); }
  // Takes the name (the effect's, while it has the generic one) and the
  // messages of condition, and speaks its applied message.
  std::shared_ptr<ConditionMold> applyCondition(const ActorPtr& actor,
                                                const std::shared_ptr<ConditionMold>& condition) override;
  // Once, while its effect is active: the removed message, a charm undone,
  // the condition to follow handed to the battle, the maker's operation.
  void remove() override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    ConditionMold::fields(v, self);
    v("appliesConditionOnCompletion", self.appliesConditionOnCompletion);
    v("conditionToApply", self.conditionToApply);
  }
};

}  // namespace magic
