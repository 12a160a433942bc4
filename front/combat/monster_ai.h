#pragma once
// The monster AI's choices: what an actor does on its turn and whom it
// strikes. One roll against fixed thresholds picks among compound
// abilities, raising the dead, healing, damage, debuffs and buffs; an
// actor with nothing usable stands up when hurt, takes better gear from
// the party's cell, or attacks. Targets are drawn weighted by battle row.
#include <memory>
#include <vector>

#include "actors/later_types.h"
#include "combat/action.h"

namespace magic {
class AbilityMold;
}

namespace combat {

class Encounter;

using ActorList = std::vector<std::shared_ptr<actors::Actor>>;

Action chooseAction(const ActorList& enemies, const ActorList& allies, const std::shared_ptr<actors::Player>& player,
                    const std::shared_ptr<actors::Actor>& actor, const std::shared_ptr<dungeon::Dungeon>& floor,
                    bool forceAttack, magic::SpellTracker* tracker, Encounter* encounter);
// The target of an attack (or of an ability that names none): a living
// enemy, the unhidden ones preferred; the candidates become the chooser's
// threats when a chooser is given.
std::shared_ptr<actors::Actor> getTarget(const ActorList& enemies, const std::shared_ptr<actors::Actor>& chooser = nullptr);
std::shared_ptr<actors::Actor> pickByBattleRow(const ActorList& actors);
// The best item on the party's cell for the actor, or a blank item (type
// None) when nothing there is worth taking.
std::shared_ptr<items::Item> scanForBetterItems(const std::shared_ptr<dungeon::Dungeon>& floor,
                                                const std::shared_ptr<actors::Player>& player,
                                                const actors::Actor& actor);
// Points a spell's effect at the ability's preferred target.
void checkSpellTargets(magic::AbilityMold& ability);
// Whether the AI may use the ability now: active, affordable and not
// barred by a condition.
bool abilityUsable(const magic::AbilityMold& ability, const actors::Actor& actor, Encounter* encounter);

// Puts the real chooser into actionChooser().
void wireMonsterAI();

}  // namespace combat
