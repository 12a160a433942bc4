#pragma once
// The healing, size and body-repair spells: their constructor fields from
// the table. Their casts are not built yet: they answer the base's refusal.
#include <memory>

#include "magic/magic_mold.h"
#include "magic/spell_table.h"

namespace magic {

class MagicGrow : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicGrow";
  explicit MagicGrow(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Grow"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicGrow>(*this); }
};

class MagicHeal : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicHeal";
  explicit MagicHeal(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Heal"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicHeal>(*this); }
};

class MagicReattach : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicReattach";
  explicit MagicReattach(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Re-Attach"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicReattach>(*this); }
};

class MagicRegeneration : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicRegeneration";
  explicit MagicRegeneration(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Regeneration"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicRegeneration>(*this); }
};

class MagicShrink : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicShrink";
  explicit MagicShrink(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Shrink"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicShrink>(*this); }
};

}  // namespace magic
