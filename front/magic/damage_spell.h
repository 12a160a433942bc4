#pragma once
// What the damaging spells share: the checks and payment, the cue, the
// power, and one magic attack of the battle per target with the range
// grown by baseAmount x power at both ends. Each spell says whom it
// strikes, where, and whether it can miss.
#include <memory>
#include <string_view>

#include "magic/magic_mold.h"

namespace magic {

class DamageSpell : public MagicMold {
 public:
  DamageSpell(std::string_view name, const ActorPtr& who);

  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;

  // The range at that power.
  core::FloatRange rangeAt(int32_t power) const;

 protected:
  bool strikesEveryEnemy = false;
  bool aimed = false;  // strikes the cast's location, else locationStruck
  BodyLocation locationStruck = BodyLocation::Random;
  SkillType powerSkill = SkillType::None;

  // The attacks once the cast is paid for and its cue played.
  virtual void strike(const CastAttributes& attributes, const ActorPtr& target, int32_t power);
  void attackOne(const CastAttributes& attributes, const ActorPtr& target, int32_t power);
  virtual void playCue(int32_t power) const;
};

class MagicBlizzard : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicBlizzard";
  explicit MagicBlizzard(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicBlizzard>(*this); }
};

// Bolts one after another, as many as the power, while the target lives.
class MagicFireBolt : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicFireBolt";
  explicit MagicFireBolt(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicFireBolt>(*this); }

 protected:
  void strike(const CastAttributes& attributes, const ActorPtr& target, int32_t power) override;
  void playCue(int32_t power) const override;
};

// Also the spell of the harm that healing potions do to the undead and of
// acid flasks.
class MagicHarm : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicHarm";
  explicit MagicHarm(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicHarm>(*this); }
};

class MagicIceBlast : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicIceBlast";
  explicit MagicIceBlast(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicIceBlast>(*this); }
};

// Spends the caster's Primed effect; offered only while it lasts.
class MagicRayOfDestruction : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicRayOfDestruction";
  explicit MagicRayOfDestruction(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicRayOfDestruction>(*this); }
  bool shouldNotBeUsed(combat::Encounter* context) override;

 protected:
  void strike(const CastAttributes& attributes, const ActorPtr& target, int32_t power) override;
};

class MagicRockFall : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicRockFall";
  explicit MagicRockFall(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicRockFall>(*this); }
};

class MagicSurge : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicSurge";
  explicit MagicSurge(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicSurge>(*this); }
};

class MagicUnholyLight : public DamageSpell {
 public:
  static constexpr const char* saveClass = "MagicUnholyLight";
  explicit MagicUnholyLight(const ActorPtr& who = nullptr);
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicUnholyLight>(*this); }
};

}  // namespace magic
