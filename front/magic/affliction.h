#pragma once
// What the afflictions share: conditions that work on the victim's body
// over time, keep acting outside battle (their effects never fade after
// it) and run their periods on the exploration clock too.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "magic/condition_mold.h"

namespace actors {
class Part;
}

namespace magic {

using PartPtr = std::shared_ptr<actors::Part>;

// Neither useless nor severed.
bool usable(const actors::Part& part);
// Whether the part is still one of the actor's (a change of shape gives a
// new body).
bool inBody(const actors::Actor& actor, const actors::Part* part);

class Affliction : public ConditionMold {
 protected:
  // Sets the name and the weapon adjective from the texts of the family.
  Affliction(const char* family, bool hasAdjective);

  // Resisted when the victim resists the effect type or a draw falls below
  // the general resistance; says so when resists is given.
  bool resisted(const actors::Actor& victim, SpellEffectType kind, const char* resists) const;
  // A new effect on the victim: one amount, never fading after battle.
  std::shared_ptr<SpellEffect> effectOn(const ActorPtr& victim, SpellEffectType kind, double amount,
                                        double duration, bool announceFade) const;
  // The family's text about the victim: {the} (its definite article, empty
  // for a named victim), {name} and, when given, {part}.
  std::string line(const char* key, const actors::Actor& victim, const std::string& part = {}) const;
  void say(const char* key, const actors::Actor& victim, const std::string& part = {}) const;

  struct EatingTexts {
    const char* severs;  // a severable part lost
    const char* wastes;  // any other part lost
    const char* dies;
    const char* spreads;
  };
  // One period of an affliction that eats parts: the listed parts (the
  // start part, or a random one, first) are bitten in order; a part whose
  // hit points are gone is lost, and then the victim dies of it or the
  // affliction spreads to the part at the same place; lost parts and parts
  // no longer in the body leave the list, and an empty list or a dead
  // victim ends the affliction. bite answers whether it hurt the part.
  void eatParts(std::vector<PartPtr>& list, const EatingTexts& texts, const char* firstBitten,
                const std::function<bool(actors::Actor&, actors::Part&)>& bite);

  // The text family, a class constant, never saved (and not the family
  // every ability saves).
  const char* textFamily;
};

}  // namespace magic
