#pragma once
// One active effect of a spell or a condition: what it changes by how
// much, on whom, for how long, and how its end is announced. The tracker's
// maps are keyed by the effect object itself.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/enums.h"
#include "core/ordered_map.h"

namespace actors {
class Actor;
}

namespace magic {

// A record the spell that made an effect keeps on it (the form a
// polymorphed actor had, for one); each such spell derives its own.
struct SpellSpecial {
  virtual ~SpellSpecial() = default;
};

struct SpellEffect {
  static constexpr const char* saveClass = "SpellEffect";

  int32_t id = 0;  // from nextSpellId
  std::string name;  // spoken
  core::OrderedMap<SpellEffectType, double> effects;
  double duration = 0;  // time units left
  std::vector<std::shared_ptr<actors::Actor>> targets;
  std::shared_ptr<actors::Actor> caster;
  bool announceFade = false;
  bool announceFadeOnlyInBattle = false;
  bool fadesAfterBattle = false;
  bool active = true;
  std::shared_ptr<SpellSpecial> special;
  bool fadesOnHit = false;

  // The first effect type; None without any.
  SpellEffectType firstType() const { return effects.empty() ? SpellEffectType::None : effects.begin()->first; }
  bool holds(SpellEffectType type) const { return effects.contains(type); }
  bool lists(const actors::Actor* actor) const;
  // Speaks that the effect has faded: from its first target, or from
  // everyone when it had several.
  void speakFade() const;

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("id", self.id);
    v("name", self.name);
    v("effects", self.effects);
    v("duration", self.duration);
    v("targets", self.targets);
    v("caster", self.caster);
    v("announceFade", self.announceFade);
    v("announceFadeOnlyInBattle", self.announceFadeOnlyInBattle);
    v("fadesAfterBattle", self.fadesAfterBattle);
    v("active", self.active);
    v("special", self.special);
    v("fadesOnHit", self.fadesOnHit);
  }
};

// What comparing a new amount with the effects already on a target found.
struct SpellEffectCompareResult {
  std::shared_ptr<SpellEffect> effect;  // the effect compared with, if any
  bool replace = false;
  bool isBetter = false;
};

// The next effect id: 0, 1, 2 ... from the page's start. Ids are not saved
// and may repeat after a load; nothing looks effects up by id.
int32_t nextSpellId();

}  // namespace magic
