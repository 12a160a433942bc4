/*
 * Sets up the Alchemist's four passives through one shared helper and gives two of them an effect
 * on the party's potions. Both effects need a living host in a party and otherwise return without
 * a change. They work on the same party inventory: one identifies the potions in it, the other
 * adds to it until a cap is reached.
 */
#include "abilities/alchemy.h"

#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "core/random.h"
#include "items/party_items.h"
#include "items/potions.h"
#include "magic/skill_levels.h"
#include "text/text.h"

namespace abilities {

// Leaves abilityID to the calling constructor, which must set it itself.
void alchemistMarker(magic::AbilityMold& a, const char* name, AbilityActivation activation) {
  a.name = name;
  a.type = AbilityType::Passive;
  a.abilityClass = AbilityClass::Technique;
  a.activation = activation;
  a.usedBy.set(JobType::Alchemist, 1);
  a.abilityPointCost = 0;
  a.doesntRequireTarget = true;
  a.usableIn = UsableIn::None;
}

AbilityAnalyzeMixture::AbilityAnalyzeMixture() {
  alchemistMarker(*this, "Analyze Mixture", AbilityActivation::OnMove);
  abilityID = AbilityId::AnalyzeMixture;
}

void AbilityAnalyzeMixture::act(const magic::AbilityAttributes& attributes) {
  (void)attributes;
  auto h = self();
  if (!h || h->dead) return;
  auto party = h->party();
  if (!party) return;
  for (const auto& item : items::playerInventory(*party).items) {
    if (!item || !items::isPotion(*item)) continue;
    item->setIdentified(true);
    party->identifyGroup(item->stackType);
  }
}

AbilityPracticedHand::AbilityPracticedHand() {
  alchemistMarker(*this, "Practiced Hand", AbilityActivation::None);
  abilityID = AbilityId::PracticedHand;
}

AbilityCatalysis::AbilityCatalysis() {
  alchemistMarker(*this, "Catalysis", AbilityActivation::None);
  abilityID = AbilityId::Catalysis;
  relatedSkills = {SkillType::Alchemy};
}

AbilityDistill::AbilityDistill() {
  alchemistMarker(*this, "Distill", AbilityActivation::OnMove);
  abilityID = AbilityId::Distill;
}

void AbilityDistill::act(const magic::AbilityAttributes& attributes) {
  (void)attributes;
  auto h = self();
  if (!h || h->dead) return;
  auto party = h->party();
  if (!party) return;
  // Written as a negated comparison so that NaN is caught as well: NaN, -2 and 3.5 all restart at
  // 0.
  if (!(stepsTowardPotion >= 0) || stepsTowardPotion != std::floor(stepsTowardPotion)) stepsTowardPotion = 0;
  // At the cap progress is dropped, not held: a count of 39 goes back to 0, and a full forty steps
  // are needed once there is room again.
  if (items::alchemistPotionUnits(items::playerInventory(*party).items) >= DISTILL_POTION_CAP) {
    stepsTowardPotion = 0;
    return;
  }
  stepsTowardPotion += 1;
  // A count of 39 becomes 40 here and brews; the reset that follows starts the next cycle.
  if (stepsTowardPotion < DISTILL_STEPS) return;
  stepsTowardPotion = 0;
  const bool healing = core::nextRandom() < 0.5;
  items::ItemPtr potion = items::potionOfStackType(healing ? StackType::HealingPotion : StackType::AcidFlask);
  // An unskilled host still brews at rank 1; the same rank goes into the potion's level and its
  // name.
  const int32_t rank = std::max(1, magic::skillLevel(*h, SkillType::Alchemy));
  potion->level = rank;
  potion->alchemistMade = true;
  potion->identifiedName =
      text::text(healing ? "magic.abilities.distill.healingPotion" : "magic.abilities.distill.acidFlask",
                 {{"rank", rank}});
  potion->setIdentified(true);
  party->identifyGroup(potion->stackType);
  items::playerItemAdd(*party, potion);
  speak("magic.abilities.distill.distills", {{"name", h->name()}, {"potion", potion->singularName()}});
}

}  // namespace abilities
