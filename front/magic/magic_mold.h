#pragma once
// The base of every spell. A spell keeps the state of its last cast (its
// targets, its effect, its caster); casts in battle and by the AI run on a
// copy, so that two casts never share it. A spell whose effect lasts is
// kept in the tracker under that effect, and its remove is the only way
// its change is undone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ranges.h"
#include "magic/ability_mold.h"
#include "magic/cast_records.h"
#include "magic/spell_effect.h"

namespace magic {

class MagicMold : public AbilityMold {
 public:
  static constexpr const char* saveClass = "MagicMold";

  explicit MagicMold(MagicType kind = MagicType::Nothing, const ActorPtr& who = nullptr);

  SpellSchool school = SpellSchool::General;
  MagicType magicType = MagicType::Nothing;
  std::weak_ptr<actors::Actor> caster;
  double baseAmount = 0;  // power added per skill level
  double soundDelay = 0;  // narration pause after the cue, in ms
  std::string soundCue;
  std::shared_ptr<SpellEffect> effect;
  int32_t mpCost = 0;
  CastTarget targets;  // the last target
  ActorList affectedTargets;
  Element element = Element::None;
  // The one tracker; never saved.
  SpellTracker* tracker = nullptr;
  std::string missedTurnMessage;
  bool causesMissedTurn = false;
  double scrollRarity = 1;  // a random scroll picks only spells at least as common as its draw
  std::string precondition;  // recorded in a victim's death while the effect lasts
  bool hasPrecondition = false;
  core::IntRange scrollsMade{1, 1};  // scrolls in a stack
  bool cantBeScroll = false;
  int32_t scrollLevel = 1;  // the floor of the spell's power
  std::optional<std::string> cardSource;  // the tarot card that cast it
  WorksOn worksOn = WorksOn::None;
  bool castFromScroll = false;
  BodyLocation location = BodyLocation::Random;
  bool affectsAllMatchingPartsAtLocation = false;

  std::shared_ptr<AbilityMold> clone() const override { return std::make_shared<MagicMold>(*this); }
  void setCaster(const ActorPtr& who) override { caster = who; }

  static Element getOpposingElement(Element e);
  // Spells that work on items narrow the candidates.
  virtual bool filter(const ItemPtr& item) const {
    (void)item;
    return true;
  }
  // Whether the effect may take hold: no for the first of its amounts on a
  // target that an effect already there beats. On yes every distinct
  // effect it replaces is removed.
  bool newOrOverwriteSpell(const SpellEffect& candidate);
  // True when the caster lacks the points, is silenced, or the target hides.
  bool checkStandardSpellFailures(combat::Encounter* battle) const;
  // The first active spell effect of that type on the target that decides:
  // a positive amount at least its amount (a negative one at most) replaces
  // it, else is not better; 0 never decides. Better when none decides.
  SpellEffectCompareResult newOrBetterEffect(const actors::Actor& target, SpellEffectType kind, double amount) const;
  virtual CastResult cast(const CastAttributes& attributes);
  // Yes when the caster has the points (or reads a scroll).
  virtual CastResult castOn(const CastTarget& target);
  // The start of every cast: takes the cast's caster, scroll and battle;
  // the creature aimed at, or nothing.
  std::shared_ptr<actors::Actor> beginCast(const CastAttributes& attributes);
  // The refusal of a cast at a creature: from a scroll, nothing happens
  // without one; otherwise castOn's answer, then a mismatch without one.
  std::optional<CastResult> refuseCastAtCreature(const CastAttributes& attributes,
                                                 const std::shared_ptr<actors::Actor>& target);
  void describe() const override;
  // The caster's name when named, else "the goblin".
  std::string casterPhrase() const;
  // The card that cast it, else the scroll read, else the text.
  std::string scrollOr(const std::string& otherwise) const;
  std::string spellSource() const;
  bool enoughMP() const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    AbilityMold::fields(v, self);
    v("school", self.school);
    v("magicType", self.magicType);
    v("caster", self.caster);
    v("baseAmount", self.baseAmount);
    v("soundDelay", self.soundDelay);
    v("soundCue", self.soundCue);
    v("effect", self.effect);
    v("mpCost", self.mpCost);
    v("targets", self.targets);
    v("affectedTargets", self.affectedTargets);
    v("element", self.element);
    v("missedTurnMessage", self.missedTurnMessage);
    v("causesMissedTurn", self.causesMissedTurn);
    v("scrollRarity", self.scrollRarity);
    v("precondition", self.precondition);
    v("hasPrecondition", self.hasPrecondition);
    v("scrollsMade", self.scrollsMade);
    v("cantBeScroll", self.cantBeScroll);
    v("scrollLevel", self.scrollLevel);
    v("cardSource", self.cardSource);
    v("worksOn", self.worksOn);
    v("castFromScroll", self.castFromScroll);
    v("location", self.location);
    v("affectsAllMatchingPartsAtLocation", self.affectsAllMatchingPartsAtLocation);
  }
};

}  // namespace magic
