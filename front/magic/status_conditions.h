#pragma once
// The status conditions: states an actor is put in by spells, songs and
// techniques, each with its texts under magic.conditions.<family> and a
// class default duration. Their start notice is spoken only on a living
// target that no active effect of the condition's type holds yet; their
// removal ends the effect and, when it was active and the target lives,
// says so. What a status does in battle is read by the turn loop and the
// attack resolution from the condition's fields.
#include <memory>
#include <string>

#include "magic/condition_mold.h"

namespace magic {

class StatusCondition : public ConditionMold {
 public:
  // family: the text family under magic.conditions; the name is its "name".
  StatusCondition(const char* family, double duration);

  std::shared_ptr<ConditionMold> applyCondition(const ActorPtr& actor,
                                                const std::shared_ptr<ConditionMold>& condition) override;
  void remove() override;

 protected:
  // The text of key in the family, about the target.
  std::string notice(const char* key, const actors::Actor& about) const;
  void say(const char* key, const actors::Actor& about) const;

  // The text family, a class constant, never saved (and not the family
  // every ability saves).
  const char* textFamily;
};

// Berserk and confusion hand a target that is not already AI-controlled to
// the AI, and hand it back when they end.
class ForcingCondition : public StatusCondition {
 public:
  using StatusCondition::StatusCondition;

  bool tookControl = false;  // this condition put the target under forced AI

  std::shared_ptr<ConditionMold> applyCondition(const ActorPtr& actor,
                                                const std::shared_ptr<ConditionMold>& condition) override;
  void remove() override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    ConditionMold::fields(v, self);
    v("tookControl", self.tookControl);
  }
};

class ConditionBerzerk : public ForcingCondition {
 public:
  static constexpr const char* saveClass = "ConditionBerzerk";
  ConditionBerzerk() : ForcingCondition("berzerk", 3000) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionBerzerk>(*this); }
};

class ConditionConfusion : public ForcingCondition {
 public:
  static constexpr const char* saveClass = "ConditionConfusion";
  ConditionConfusion() : ForcingCondition("confusion", 3000) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionConfusion>(*this); }
};

class ConditionCurse : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionCurse";
  ConditionCurse() : StatusCondition("curse", 3000) { neverExpires = true; }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionCurse>(*this); }
};

// Slows (a change above 0) or hastens its bearer's turns through
// actionSpeedChange, and is named Slow or Haste after it.
class ConditionSpeedChange : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionSpeedChange";
  ConditionSpeedChange() : StatusCondition("speedChange", 200) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionSpeedChange>(*this); }
  std::shared_ptr<ConditionMold> applyCondition(const ActorPtr& actor,
                                                const std::shared_ptr<ConditionMold>& condition) override;
  void remove() override;

 private:
  bool slows() const { return actionSpeedChange > 0; }
};

class ConditionParalysis : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionParalysis";
  ConditionParalysis() : StatusCondition("paralysis", 200) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionParalysis>(*this); }
};

class ConditionSilence : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionSilence";
  ConditionSilence() : StatusCondition("silence", 3000) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionSilence>(*this); }
};

class ConditionSleep : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionSleep";
  ConditionSleep() : StatusCondition("sleep", 200) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionSleep>(*this); }
};

class ConditionWeb : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionWeb";
  ConditionWeb() : StatusCondition("web", 200) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionWeb>(*this); }
};

// A brawler's hold; its lost-turn text is the maker's.
class ConditionGrapple : public StatusCondition {
 public:
  static constexpr const char* saveClass = "ConditionGrapple";
  ConditionGrapple() : StatusCondition("grapple", 200) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<ConditionGrapple>(*this); }
};

}  // namespace magic
