/*
 * Stores and reads resistances through two small templates shared by the maps. Magic and spell
 * values only ever rise when added, element values are overwritten, and reading an absent key
 * throws in all three cases.
 */
#include "actors/resistances.h"

#include <string>

#include "core/enum_names.h"

namespace actors {

namespace {

// Adding 0.3 and then 0.2 leaves 0.3. The first value for a key is stored whatever it is, even
// zero or a negative one.
template <typename K>
void keepLarger(core::OrderedMap<K, double>& map, K key, double value) {
  const double* old = map.get(key);
  if (!old || value > *old) map.set(key, value);
}

// Throws instead of returning 0, so a stored zero can be told from a missing entry. The kind only
// serves the message.
template <typename K>
double valueOf(const core::OrderedMap<K, double>& map, K key, const char* kind) {
  const double* v = map.get(key);
  if (!v) throw KeyNotFound(std::string("KeyNotFound: ") + kind + " " + std::to_string(enumNumber(key)));
  return *v;
}

}  // namespace

void ActorResistances::addMagicResistance(MagicType type, double value) { keepLarger(magicResistances, type, value); }
void ActorResistances::addSpellResistance(SpellEffectType type, double value) {
  keepLarger(spellResistances, type, value);
}
void ActorResistances::addElementResistance(Element element, double value) { elementResistances.set(element, value); }

double ActorResistances::getMagicResistance(MagicType type) const { return valueOf(magicResistances, type, "Magics"); }
double ActorResistances::getSpellResistance(SpellEffectType type) const {
  return valueOf(spellResistances, type, "SpellEffects");
}
double ActorResistances::getElementResistance(Element element) const {
  return valueOf(elementResistances, element, "MagicElements");
}

}  // namespace actors
