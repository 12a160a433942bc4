#pragma once
// The summoning, transformation and utility spells: their constructor
// fields from the table. Their casts are not built yet: they answer the
// base's refusal.
#include <memory>

#include "magic/magic_mold.h"
#include "magic/spell_table.h"

namespace magic {

class MagicBanishUndead : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicBanishUndead";
  explicit MagicBanishUndead(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Banish Undead"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicBanishUndead>(*this); }
};

class MagicIdentify : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicIdentify";
  explicit MagicIdentify(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Identify"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicIdentify>(*this); }
};

class MagicLightning : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicLightning";
  explicit MagicLightning(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Lightning"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicLightning>(*this); }
};

class MagicLocateSecret : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicLocateSecret";
  explicit MagicLocateSecret(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Locate Secret"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicLocateSecret>(*this); }
};

class MagicPolymorph : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicPolymorph";
  explicit MagicPolymorph(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Polymorph"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicPolymorph>(*this); }
};

class MagicReincarnate : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicReincarnate";
  explicit MagicReincarnate(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Reincarnate"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicReincarnate>(*this); }
};

class MagicSummonAnimal : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicSummonAnimal";
  explicit MagicSummonAnimal(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Summon Animal"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSummonAnimal>(*this); }
};

class MagicSummonSkeleton : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicSummonSkeleton";
  explicit MagicSummonSkeleton(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Summon Bones"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSummonSkeleton>(*this); }
};

}  // namespace magic
