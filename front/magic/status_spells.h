/*
 * Declares a family of small spell classes that differ in the row, text family and effect type
 * they pass to StatusSpell and in the condition they build. A cast runs in the base, which calls
 * back into makeCondition and, where a class overrides them, into resists, effectDuration and
 * preconditionText. The classes add no data members, so their differences lie wholly in
 * constructor arguments and overrides.
 */
#pragma once
// The status spells other than Charm: each names its effect and the
// condition it starts; the steps of the cast are StatusSpell's.
#include <memory>

#include "magic/status_spell.h"

namespace magic {

// A forward declaration is enough for the shared_ptr in the signature below; code that touches the
// condition's fields must include magic/generic_condition.h.
class GenericCondition;

// Shared maker for the spells without a condition class of their own. The family is passed in
// beside the spell because textFamily is protected in StatusSpell and cannot be read from here.
struct StatusSpellTexts {
  static std::shared_ptr<GenericCondition> generic(const StatusSpell& spell, const char* family,
                                                   const actors::Actor& target, int32_t turns);
};


// Hands its target to the AI through ConditionBerzerk, which is a ForcingCondition.
class MagicBerzerk : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicBerzerk";
  // With no actor given the spell starts without a caster. The first string picks the spell's row
  // and the second its texts, so the two must match their tables exactly; explicit keeps an actor
  // pointer from turning into a spell unasked.
  explicit MagicBerzerk(const ActorPtr& who = nullptr) : StatusSpell("Berzerk", "berzerk", SpellEffectType::Berzerk, who) {}
  // Copies the spell as this very class, with its current state. A further subclass needs its own
  // clone, or its copies would be cut down to this class.
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicBerzerk>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
  double effectDuration(int32_t power) const override {
    (void)power;
    // Replaces the base's 100000 in the effect that takeHold makes; the condition itself is set
    // never to expire.
    return 0;
  }
  std::string preconditionText() const override;
};

// Like Berzerk it starts a ForcingCondition, but keeps the base's effect duration, resistance test
// and precondition text.
class MagicConfusion : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicConfusion";
  explicit MagicConfusion(const ActorPtr& who = nullptr) : StatusSpell("Confusion", "confusion", SpellEffectType::Confusion, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicConfusion>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// The one spell here with its own resistance test, since a target may have no entry for curses.
class MagicCurse : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicCurse";
  explicit MagicCurse(const ActorPtr& who = nullptr) : StatusSpell("Curse", "curse", SpellEffectType::Curse, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicCurse>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
  // Called from cast after the payment, so a curse that is resisted has still cost its magic
  // points.
  bool resists(const actors::Actor& target, int32_t power) const override;
};

// Starts a generic condition on the target's own melee accuracy, for five turns whatever the
// power.
class MagicDistract : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicDistract";
  explicit MagicDistract(const ActorPtr& who = nullptr) : StatusSpell("Distract", "distract", SpellEffectType::Distract, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicDistract>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Raises strength through a generic condition; Enfeeble lowers it by the same amount. They have
// separate effect types, so neither counts as the other in the check for an effect already active.
class MagicEmpower : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicEmpower";
  explicit MagicEmpower(const ActorPtr& who = nullptr) : StatusSpell("Empower", "empower", SpellEffectType::Empower, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicEmpower>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

class MagicEnfeeble : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicEnfeeble";
  explicit MagicEnfeeble(const ActorPtr& who = nullptr) : StatusSpell("Enfeeble", "enfeeble", SpellEffectType::Enfeeble, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicEnfeeble>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// The intelligence counterpart of Empower, with Mystify as its opposite.
class MagicEnlighten : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicEnlighten";
  explicit MagicEnlighten(const ActorPtr& who = nullptr) : StatusSpell("Enlighten", "enlighten", SpellEffectType::Enlighten, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicEnlighten>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Changes the same accuracy field as Distract, the other way.
class MagicFocus : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicFocus";
  explicit MagicFocus(const ActorPtr& who = nullptr) : StatusSpell("Focus", "focus", SpellEffectType::Focus, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicFocus>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Shares ConditionSpeedChange with Slow. The effect types differ, so the check in cast for an
// effect already active does not stop one from being cast over the other.
class MagicHaste : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicHaste";
  explicit MagicHaste(const ActorPtr& who = nullptr) : StatusSpell("Haste", "haste", SpellEffectType::Haste, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicHaste>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

class MagicMystify : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicMystify";
  explicit MagicMystify(const ActorPtr& who = nullptr) : StatusSpell("Mystify", "mystify", SpellEffectType::Mystify, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicMystify>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Power shapes the number of missed turns, not the effect's duration, which stays the base's.
class MagicParalyze : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicParalyze";
  explicit MagicParalyze(const ActorPtr& who = nullptr) : StatusSpell("Paralyze", "paralyze", SpellEffectType::Paralyze, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicParalyze>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Uses ConditionPetrify, which comes from magic/petrify.h and not from the status conditions.
class MagicPetrify : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicPetrify";
  explicit MagicPetrify(const ActorPtr& who = nullptr) : StatusSpell("Petrify", "petrify", SpellEffectType::Petrify, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicPetrify>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Power counts in the resistance draw alone; the five turns are fixed.
class MagicSilence : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicSilence";
  explicit MagicSilence(const ActorPtr& who = nullptr) : StatusSpell("Silence", "silence", SpellEffectType::Silence, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSilence>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Power works twice here, on the missed turns drawn for the condition and on the length of the
// effect.
class MagicSleep : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicSleep";
  explicit MagicSleep(const ActorPtr& who = nullptr) : StatusSpell("Sleep", "sleep", SpellEffectType::Sleep, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSleep>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
  // At power 4 the effect lasts 400.
  double effectDuration(int32_t power) const override { return 200 + 50.0 * power; }
  std::string preconditionText() const override;
};

// Takes the same condition class as Haste with a positive speed change, which is what makes it
// report itself as Slow.
class MagicSlow : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicSlow";
  explicit MagicSlow(const ActorPtr& who = nullptr) : StatusSpell("Slow", "slow", SpellEffectType::Slow, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSlow>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

// Hampers the bearer's own attacks and may cost it turns, but unlike sleep and paralysis it
// changes nothing about attacks made against it.
class MagicWeb : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicWeb";
  explicit MagicWeb(const ActorPtr& who = nullptr) : StatusSpell("Web", "web", SpellEffectType::Web, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicWeb>(*this); }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
};

}  // namespace magic
