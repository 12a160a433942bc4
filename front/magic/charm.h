#pragma once
// Charm: a foe (or a hero) fights for the caster's side while the spell's
// own effect lasts. The caller tracks the effect among the active spells;
// the tracker's call of remove hands the target back.
#include <memory>

#include "magic/status_spell.h"

namespace magic {

class MagicCharm : public StatusSpell {
 public:
  static constexpr const char* saveClass = "MagicCharm";
  explicit MagicCharm(const ActorPtr& who = nullptr)
      : StatusSpell("Charm", "charm", SpellEffectType::Charmed, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicCharm>(*this); }

  bool tookControl = false;  // this cast put the target under forced AI

  void remove() override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("tookControl", self.tookControl);
  }

 protected:
  std::shared_ptr<ConditionMold> makeCondition(int32_t power) override;
  void takeHold(const ActorPtr& target, int32_t power, SpellTracker& tracker) override;
  std::string preconditionText() const override;
};

}  // namespace magic
