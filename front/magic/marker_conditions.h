#pragma once
// Conditions that mark a state rather than act: hidden in the shadows,
// already split, combined into one entity. Their ends are silent.
#include <memory>

#include "magic/condition_mold.h"

namespace magic {

// A hidden actor is left out of target lists and strikes from the shadows;
// any action or hit of its own ends it, and so does the end of the battle.
class ConditionHidden : public ConditionMold {
 public:
  static constexpr const char* saveClass = "ConditionHidden";
  ConditionHidden();
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionHidden>(*this); }
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const std::shared_ptr<actors::Part>& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override {
    (void)part, (void)tmpl;
    return apply(actor);
  }
  void remove() override { endEffect(); }
};

// An actor that has already split off a copy of itself.
class ConditionMultiplied : public ConditionMold {
 public:
  static constexpr const char* saveClass = "ConditionMultiplied";
  ConditionMultiplied();
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionMultiplied>(*this); }
  std::shared_ptr<ConditionMold> apply(const ActorPtr& actor) override;
  std::shared_ptr<ConditionMold> applyToPart(const ActorPtr& actor, const std::shared_ptr<actors::Part>& part,
                                             const std::shared_ptr<ConditionMold>& tmpl) override {
    (void)part, (void)tmpl;
    return apply(actor);
  }
  void remove() override { endEffect(); }
};

// A side combined into one entity; ending it splits the entity through the
// ability that made it.
class ConditionCombine : public ConditionMold {
 public:
  static constexpr const char* saveClass = "ConditionCombine";
  ConditionCombine();
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionCombine>(*this); }
  void remove() override;
};

}  // namespace magic
