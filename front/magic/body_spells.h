#pragma once
// The healing, size and body-repair spells. Their constructor fields come
// from the spell table; Heal and Re-Attach keep their own body rules here
// as class operations, Grow and Shrink share one size change.
#include <memory>
#include <string>
#include <vector>

#include "actors/part.h"
#include "magic/magic_mold.h"
#include "magic/spell_table.h"

namespace magic {

// Grow multiplies an actor's size and mass by a factor for a while, Shrink
// divides them; the effect on the spell object says by how much, so the
// removal undoes exactly what was done.
class SizeSpell : public MagicMold {
 public:
  SizeSpell(std::string_view name, bool grows, const ActorPtr& who);

  double baseDuration = 200;
  CastAttributes attributes;  // the cast's arguments

  CastResult cast(const CastAttributes& attributes) override;
  CastResult castOn(const CastTarget& target) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;
  // Whether the effect took hold; a refusal's text in reason.
  bool applyTo(const ActorPtr& actor, std::string& reason);
  void removeFrom(const ActorPtr& actor);
  void removeFromObject(const CastTarget& target);
  void remove() override;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("baseDuration", self.baseDuration);
    v("attributes", self.attributes);
  }

 private:
  bool grows_ = true;
  std::string familyKey() const { return grows_ ? "grow" : "shrink"; }
  void scale(actors::Actor& actor, double sizeBy, double massBy) const;
};

class MagicGrow : public SizeSpell {
 public:
  static constexpr const char* saveClass = "MagicGrow";
  explicit MagicGrow(const ActorPtr& who = nullptr) : SizeSpell("Grow", true, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicGrow>(*this); }
};

class MagicShrink : public SizeSpell {
 public:
  static constexpr const char* saveClass = "MagicShrink";
  explicit MagicShrink(const ActorPtr& who = nullptr) : SizeSpell("Shrink", false, who) {}
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicShrink>(*this); }
};

class MagicHeal : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicHeal";
  explicit MagicHeal(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Heal"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicHeal>(*this); }

  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;

  // The location a heal aims at: a named one as it is, else that of the
  // target's worst part when it has one, else None.
  static BodyLocation resolveLocation(const CastTarget& target, BodyLocation aim);
  // Sets every broken part that is still attached, speaking each.
  static void setBones(const ActorPtr& actor);
  // Shares the amount over the parts, mends them, sums the hit points.
  static void healParts(const ActorPtr& actor, const actors::Body& parts, double amount);
  // Makes a useless part usable again when nothing keeps it useless.
  static void mend(const ActorPtr& actor, const std::shared_ptr<actors::Part>& part, bool cascading);
  // Draws out what is lodged in the body and drops it here.
  void ripOutProjectiles(const ActorPtr& actor) const;

 private:
  void heal(const ActorPtr& actor, BodyLocation aimedAt);
};

class MagicReattach : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicReattach";
  explicit MagicReattach(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Re-Attach"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicReattach>(*this); }

  std::shared_ptr<actors::Actor> actor;  // the target between the stages
  std::shared_ptr<actors::Part> partBeingReattached;  // the chosen slot

  CastResult cast(const CastAttributes& attributes) override;
  // Its stages are the player's menus: never the AI's choice.
  bool shouldNotBeUsed(combat::Encounter* context) override {
    (void)context;
    return true;
  }
  std::shared_ptr<menus::Menu> getMenuAtStage(int32_t stage, combat::Encounter* battle) override;
  void updateStage(int32_t stage, const menus::MenuItem& selection) override;
  void finalize(const menus::MenuItem& selection) override;
  // Attaches the severed part item to the remembered slot; false with
  // nothing paid when there is nothing to attach.
  bool attach(const ItemPtr& item);

  // Severed limbs and heads that remember their part: on the ground here,
  // then in the party's pack.
  static ItemList availableParts();
  // The culture of the item's first piece.
  static MonsterType cultureOf(const items::Item& item);
  // A copy of the slot made of the source part, put in the slot's place.
  static std::shared_ptr<actors::Part> graft(const ActorPtr& actor, const std::shared_ptr<actors::Part>& slot,
                                             const actors::Part& source, MonsterType culture);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    MagicMold::fields(v, self);
    v("actor", self.actor);
    v("partBeingReattached", self.partBeingReattached);
  }
};

class MagicRegeneration : public MagicMold {
 public:
  static constexpr const char* saveClass = "MagicRegeneration";
  explicit MagicRegeneration(const ActorPtr& who = nullptr) : MagicMold(MagicType::Nothing, who) { applySpellRow(*this, "Regeneration"); }
  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicRegeneration>(*this); }

  CastResult cast(const CastAttributes& attributes) override;
  bool shouldNotBeUsed(combat::Encounter* context) override;
};

}  // namespace magic
