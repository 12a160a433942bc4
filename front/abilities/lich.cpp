/*
 * Gives the lich its change into a last form that fights by spells, and the ash attack it gains
 * there. Transform heals and renames the host, strips its body weapons, then empties the race's
 * ability list and refills it with five abilities, Decrepit Ash among them. Those abilities live
 * on the race object the host points to, and each is bound back to that host. Both techniques do
 * nothing without a host and finish by adding the turn delay.
 */
#include "abilities/lich.h"

#include <algorithm>

#include "abilities/battle_changes.h"
#include "actors/actor.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/damage_spell.h"
#include "magic/magic_deps.h"
#include "magic/spell_cues.h"
#include "magic/spell_tracker.h"
#include "magic/zombie_rot.h"
#include "text/text.h"

namespace abilities {

// ------------------------------------------------------------ Transform

AbilityLich::AbilityLich() {
  activeTechnique(*this, "Transform", AbilityId::None, JobType::None, Disposition::Beneficial,
                  EffectFamily::RaiseDead);
  abilityPointCost = 0;
  doesntRequireTarget = true;
}

bool AbilityLich::shouldNotBeUsed(combat::Encounter* battle) {
  (void)battle;
  auto h = self();
  return !h || h->healthRatio() < LICH_TRANSFORM_DAMAGE;
}

void AbilityLich::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  h->completeRestore();
  h->setNewHpMaximum(LICH_FINAL_HP);
  h->setFirstName("Lich");
  // The final form fights with spells alone.
  for (const auto& p : h->body) {
    p->canWield = false;
    // Just body weapons are taken out of a part; another equipped item stays in place. The lookup
    // needs the body weapon list still filled, so the list is cleared only after the loop.
    if (p->equipped && std::find(h->bodyWeapons.begin(), h->bodyWeapons.end(), p->equipped) != h->bodyWeapons.end()) {
      p->equipped.reset();
      p->wielding = false;
    }
  }
  h->bodyWeapons.clear();
  if (a.encounter)
    if (auto entry = combatantOf(*a.encounter, *h)) entry->battleName = "Lich";
  h->combatName = "Lich";
  magic::playSpellCue("LichTransform", 4000);
  speak("magic.abilities.transform.revealed");
  magic::magicDeps().playFinalBattleMusic();
  h->race->abilities.clear();
  if (!h->job.empty() && h->job.front()) h->job.front()->skills = {};
  // Ties an ability to this host before it joins the race's list. The list was emptied above, so
  // what is added from here on is the whole set.
  auto racialOn = [&](std::shared_ptr<magic::AbilityMold> ability) {
    ability->racial = true;
    ability->host = h;
    ability->setCaster(h);
    h->race->abilities.push_back(std::move(ability));
  };
  racialOn(std::make_shared<AbilityAsh>());
  auto gather = std::make_shared<AbilityCountDown>();
  gather->name = "Gather Departed Souls";
  gather->countDownTurns = 2;
  gather->countDownMessage = text::text("magic.abilities.transform.stillFocusing", {{"name", h->name()}});
  gather->appliedMessage = text::text("magic.abilities.transform.beginsFocusing", {{"name", h->name()}});
  gather->removedMessage = text::text("magic.abilities.transform.charged", {{"name", h->name()}});
  racialOn(gather);
  racialOn(std::make_shared<magic::MagicBlizzard>(h));
  racialOn(std::make_shared<magic::MagicUnholyLight>(h));
  racialOn(std::make_shared<magic::MagicRayOfDestruction>(h));
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

// ------------------------------------------------------------ Decrepit Ash

AbilityAsh::AbilityAsh() {
  activeTechnique(*this, "Decrepit Ash", AbilityId::None, JobType::None, Disposition::Harmful, EffectFamily::Debuff);
  abilityPointCost = 0;
  doesntRequireTarget = true;
  generalResistance = 0.6;
  useChance = 0.5;
}

void AbilityAsh::act(const magic::AbilityAttributes& a) {
  auto h = self();
  if (!h) return;
  magic::playSpellCue("GhostlyPass", 800);
  for (const auto& foe : livingEnemies(a.encounter)) {
    if (foe->undead != UndeadType::None) continue;
    // A draw of 0.7 goes on, a draw of 0.6 or less spares the foe. The draw comes before the check
    // for existing rot, so a foe that already rots uses one up too.
    if (!(core::nextRandom() > ASH_STRIKE_DRAW)) continue;
    if (combat::effectOn(SpellEffectType::ZombieRot, *foe)) continue;
    std::vector<std::shared_ptr<actors::Part>> usable;
    for (const auto& p : foe->body)
      if (p && !p->useless && !p->severed) usable.push_back(p);
    // With no usable part the pick is empty and a null part is handed on; a condition is tracked
    // only if one comes back.
    auto part = core::pick(usable);
    magic::ConditionZombieRot maker;
    if (auto c = maker.applyToPart(foe, part ? *part : nullptr, nullptr)) magic::spellTracker().trackCondition(c);
  }
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
}

}  // namespace abilities
