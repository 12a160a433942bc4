// Lightning: a strike that arcs to the target's companions, raising some
// of the dead among them as zombies.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/wounds.h"
#include "combat/attack_attributes.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/magic_deps.h"
#include "magic/magic_phrases.h"
#include "magic/seams.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

bool listed(const ActorList& list, const ActorPtr& a) { return std::find(list.begin(), list.end(), a) != list.end(); }

}  // namespace

int32_t MagicLightning::power() const {
  auto who = caster.lock();
  return spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
}

// In an active battle the companions are those on the target's own side, foes or heroes; otherwise
// they are the player's heroes. The target, the caster, empty entries and duplicates are left out.
// The dead stay in, because kazaam may raise them.
ActorList MagicLightning::companionsOf(const ActorPtr& target) const {
  ActorList pool;
  if (encounter && encounter->active) {
    bool foe = listed(encounter->foes, target);
    pool = foe ? encounter->foes : encounter->heroes;
  } else if (magicDeps().getPlayer.wired()) {
    if (auto player = magicDeps().getPlayer()) pool = player->hero;
  }
  auto who = caster.lock();
  ActorList out;
  for (const auto& a : pool)
    if (a && a != target && a != who && !listed(out, a)) out.push_back(a);
  return out;
}

// Adds the actor to affectedTargets only if castOn accepts it; reason is written only on refusal.
bool MagicLightning::applyTo(const ActorPtr& actor, std::string& reason) {
  CastResult can = castOn(actor);
  if (!can.spellCast) {
    reason = can.failReason;
    return false;
  }
  affectedTargets.push_back(actor);
  return true;
}

// Announces each arc, tries to raise the dead among them, and then deals the damage to whoever is
// left in affectedTargets. That list must already hold the arcs as well as the main target.
void MagicLightning::kazaam(const ActorList& arcs) {
  playSpellCue(soundCue, soundDelay);
  auto& speech = speech::speechManager();
  const int32_t p = power();
  for (const auto& arc : arcs) {
    const std::string who = nameWithArticle(*arc, arc->name());
    if (!arc->dead) {
      speech.speak(text::text("magic.spells.lightning.arcs", {{"target", who}}));
      continue;
    }
    double roll = core::randomFloat();
    // At power 2 a corpse has a chance of 0.35 to be raised.
    if (roll < 0.25 + 0.05 * p) {
      if (arc->undead == UndeadType::None && seams().turnIntoUndead(*arc, UndeadType::Zombie, false)) {
        speech.speak(text::text("magic.spells.lightning.reanimates", {{"target", who}}));
        if (encounter) {
          // The raised fighter is placed behind every living one on both sides: with living delays
          // of 3, 7 and 5 it gets 8. With no other living fighter it gets 1.
          int32_t latest = 0;
          std::shared_ptr<combat::Combatant> raised;
          for (const auto* side : {&encounter->friendlyCombatants, &encounter->enemyCombatants})
            for (const auto& c : *side) {
              if (!c || !c->fighter) continue;
              if (c->fighter == arc) raised = c;
              else if (!c->fighter->dead) latest = std::max(latest, c->delay);
            }
          if (raised) {
            raised->battleName += text::text("magic.spells.lightning.zombie");
            raised->delay = latest + 1;
          }
        }
      } else {
        speech.speak(text::text("magic.spells.lightning.arcsToCorpse", {{"target", who}}));
      }
    }
  }
  // Arcs that are still dead take no damage. A dead target that was struck directly is not in arcs
  // and stays in the list.
  affectedTargets.erase(std::remove_if(affectedTargets.begin(), affectedTargets.end(),
                                       [&arcs](const ActorPtr& a) { return a->dead && listed(arcs, a); }),
                        affectedTargets.end());
  if (affectedTargets.empty()) return;
  core::FloatRange range = damageRange.value_or(core::FloatRange{2, 7});
  // Both ends grow by 3 per power: without a damageRange of its own, the spell at power 2 deals 8
  // to 13.
  range = {range.lower + 3.0 * p, range.upper + 3.0 * p};
  // In a battle the encounter resolves one attack on all targets together; outside one, each
  // target takes its damage directly, on a random part.
  if (encounter && encounter->active) {
    combat::MagicAttackAttributes attack;
    attack.caster = caster.lock();
    attack.targets = affectedTargets;
    attack.damageRange = range;
    attack.spell = clone();
    attack.location = BodyLocation::Random;
    attack.cantMiss = true;
    encounter->magicAttack(attack);
    return;
  }
  auto self = std::static_pointer_cast<MagicMold>(clone());
  for (const auto& t : affectedTargets) {
    actors::DamageAttributes hit;
    hit.damage = range;
    hit.spell = self;
    hit.attacker = caster.lock();
    hit.randomPart = true;
    actors::takeDamage(t, hit);
  }
}

CastResult MagicLightning::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  castFromScroll = castFromScroll || a.castFromScroll;
  encounter = a.encounter;
  targets = a.target;
  // The list is a member and outlives the cast, so targets of an earlier cast would be struck
  // again without this.
  affectedTargets.clear();
  auto who = caster.lock();
  if (const auto* one = std::get_if<ActorPtr>(&a.target); one && *one) {
    std::string reason;
    // Only the main target has to pass castOn; the arcs below are added without that test.
    if (!applyTo(*one, reason)) return {false, reason};
    ActorList arcs;
    // Each companion is rolled for separately. At power 3 the chance is 0.65, and from power 10 on
    // it is 1 or more.
    const double chance = 0.5 + 0.05 * power();
    for (const auto& c : companionsOf(*one)) {
      double roll = core::randomFloat();
      if (roll < chance) {
        arcs.push_back(c);
        affectedTargets.push_back(c);
      }
    }
    // The cost is taken once, however many arcs there are, and only after the target was accepted.
    if (!castFromScroll && who) who->mp -= mpCost;
    kazaam(arcs);
    return {true, ""};
  }
  // With a list of targets, those that castOn refuses are dropped without a word, and the cast
  // fails only if none is left. There are no arcs here, so nobody is raised.
  if (const auto* many = std::get_if<ActorList>(&a.target)) {
    for (const auto& t : *many) {
      std::string reason;
      if (t) applyTo(t, reason);
    }
    if (affectedTargets.empty()) return {false, text::text("magic.lacksPower", {{"name", who ? who->name() : ""}})};
    if (!castFromScroll && who) who->mp -= mpCost;
    kazaam({});
    return {true, ""};
  }
  return {false, text::text(castFromScroll ? "magic.nothingHappens" : "magic.objectTypeMismatch")};
}

}  // namespace magic
