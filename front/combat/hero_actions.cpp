// What a hero's choices at the battle menu cost and do: each adds its delay
// to the hero's entry, ends the hero's turn and fires takenAction, as the
// AI's turns do.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/constants.h"
#include "combat/encounter.h"

namespace combat {

ActorPtr Encounter::heroAtMenu() const {
  if (!active || !heroInAction || !heroInAction->ready || heroInAction->dead)
    return nullptr;
  const auto &entry = currentCombatant();
  if (!entry || entry->fighter != heroInAction)
    return nullptr;
  return heroInAction;
}

void Encounter::chargeHeroAction(int32_t base) {
  ActorPtr hero = heroAtMenu();
  if (!hero)
    return;
  currentCombatant()->delay += computeDelay(hero->speed(), base);
  hero->ready = false;
  hero->advanceTurnForAbilityPoints();
  fireOnTakenAction(hero);
}

bool Encounter::heroFight(const ActorPtr &defender, BodyLocation location) {
  ActorPtr hero = heroAtMenu();
  if (!hero)
    return false;
  ActorPtr struck = defender;
  if (!struck || struck->dead) {
    auto living = std::find_if(foes.begin(), foes.end(),
                               [](const ActorPtr &f) { return f && !f->dead; });
    if (living == foes.end())
      return false;
    struck = *living;
  }
  if (location != BodyLocation::None)
    location = confirmAim(*hero, *struck, location);
  AttackAttributes a = newAttackAttributes();
  a.attacker = hero;
  a.defender = struck;
  a.location = location;
  a.aimed = location != BodyLocation::None;
  a.encounter = this;
  fight(a);
  chargeHeroAction(BASE_ATTACK_DELAY_PENALTY + turnAttributes.totalDelay);
  return true;
}

bool Encounter::heroThrow(const ActorPtr& target, BodyLocation location) {
  ActorPtr hero = heroAtMenu();
  if (!hero || !hero->itemToThrow || !target) return false;
  throwItem(hero, target, location, _player, _dungeon);
  chargeHeroAction(BASE_THROW_DELAY_PENALTY);
  return true;
}

bool Encounter::heroDefend() {
  ActorPtr hero = heroAtMenu();
  if (!hero)
    return false;
  changeStance(*hero, Stance::Defensive);
  chargeHeroAction(BASE_DEFEND_DELAY_PENALTY);
  return true;
}

bool Encounter::heroFlee(const std::shared_ptr<actors::Player> &player) {
  ActorPtr hero = heroAtMenu();
  if (!hero)
    return false;
  flee(player);
  // A failed attempt costs the turn; a flight that worked ended the battle.
  if (active)
    chargeHeroAction(BASE_FLEE_DELAY_PENALTY);
  return true;
}

// The other choices cost their delay; what they do is done by the menu
// that offers them (spells, techniques, items, equipment).
bool Encounter::heroCast(int32_t spellDelay) { return chargeIfAtMenu(spellDelay); }
bool Encounter::heroTechnique(int32_t techniqueDelay) { return chargeIfAtMenu(techniqueDelay); }
bool Encounter::heroUseItem() { return chargeIfAtMenu(BASE_ITEM_USE_DELAY_PENALTY); }
bool Encounter::heroPickUp() { return chargeIfAtMenu(BASE_PICKUPDROP_DELAY_PENALTY); }
bool Encounter::heroEquip() { return chargeIfAtMenu(BASE_INVENTORY_DELAY_PENALTY); }

bool Encounter::heroStand() {
  ActorPtr hero = heroAtMenu();
  if (!hero)
    return false;
  standUp(*hero);
  chargeHeroAction(BASE_DEFEND_DELAY_PENALTY);
  return true;
}

bool Encounter::chargeIfAtMenu(int32_t base) {
  if (!heroAtMenu())
    return false;
  chargeHeroAction(base);
  return true;
}

} // namespace combat
