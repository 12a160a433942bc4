#pragma once
// What an actor withstands: resistances to kinds of magic, to spell
// effects and to elements, each a value by key.
#include <stdexcept>

#include "core/enums.h"
#include "core/ordered_map.h"

namespace actors {

// Asking for a resistance the actor does not have. Callers read it as no
// resistance.
class KeyNotFound : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ActorResistances {
  static constexpr const char* saveClass = "ActorResistances";

  core::OrderedMap<MagicType, double> magicResistances;
  core::OrderedMap<SpellEffectType, double> spellResistances;
  core::OrderedMap<Element, double> elementResistances;

  // Keep the larger of the old and the new value.
  void addMagicResistance(MagicType type, double value);
  void addSpellResistance(SpellEffectType type, double value);
  // Replaces the value.
  void addElementResistance(Element element, double value);

  // The value; a missing key throws KeyNotFound ("KeyNotFound: Magics 3").
  double getMagicResistance(MagicType type) const;
  double getSpellResistance(SpellEffectType type) const;
  double getElementResistance(Element element) const;

  ActorResistances clone() const { return *this; }

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("magicResistances", self.magicResistances);
    v("spellResistances", self.spellResistances);
    v("elementResistances", self.elementResistances);
  }
};

}  // namespace actors
