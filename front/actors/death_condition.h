#pragma once
// How an actor died: by a condition, in battle or by a spell, who and what
// killed it, and the conditions it suffered then. It becomes the
// epitaph's death sentence; a fallen hero's sentence is fixed before the
// hero is stored (keepTold), so that the killer and its weapon need not be
// kept.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "content/calendar.h"
#include "core/enums.h"

namespace magic {
class AbilityMold;
class MagicMold;
}

namespace actors {

class Actor;
class Part;

class DeathCondition {
 public:
  static constexpr const char* saveClass = "DeathCondition";

  DeathBy deathBy = DeathBy::None;
  std::shared_ptr<Actor> killedBy;
  std::shared_ptr<magic::ConditionMold> fatalCondition;
  std::shared_ptr<magic::MagicMold> fatalSpell;
  std::shared_ptr<Part> fatalPart;
  std::shared_ptr<items::Item> weaponUsed;
  std::optional<core::GameDate> dateDied;
  bool suicide = false;
  std::vector<std::string> preconditions;  // what the victim suffered when it died
  std::optional<std::string> told;         // the finished sentence

  std::shared_ptr<DeathCondition> clone() const { return std::make_shared<DeathCondition>(*this); }
  // The preconditions of the effects on the victim when it died: those of
  // its conditions and of the spells on it that have one.
  static std::vector<std::string> getPreconditions(const Actor& victim);
  // Fixes the sentence once, then forgets the killer (unless the victim
  // itself), the weapon, the spell and the condition.
  void keepTold(const Actor& victim);
  // The death sentence; the kept one when there is one.
  std::string describe(const Actor& victim);

  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("deathBy", self.deathBy);
    v("killedBy", self.killedBy);
    v("fatalCondition", self.fatalCondition);
    v("fatalSpell", self.fatalSpell);
    v("fatalPart", self.fatalPart);
    v("weaponUsed", self.weaponUsed);
    v("dateDied", self.dateDied);
    v("suicide", self.suicide);
    v("preconditions", self.preconditions);
    v("told", self.told);
  }
};

// The actor's death record, made when it has none.
DeathCondition& deathRecord(Actor& actor);
// The death by a condition: the condition, the day, and what the victim
// suffered then.
void recordConditionDeath(Actor& victim, const std::shared_ptr<magic::ConditionMold>& condition);
// The death by a blow or a spell: the killer, the part, the spell (by a
// spell when there is one, else in battle), the day and what the victim
// suffered then. The battle may put its own in its place.
void recordDeath(const std::shared_ptr<Actor>& killer, Actor& victim, const std::shared_ptr<Part>& part,
                 const std::shared_ptr<magic::AbilityMold>& spell);

}  // namespace actors
