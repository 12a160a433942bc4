// Banish Undead: a smite of the undead that may destroy a weak one
// outright; the living take nothing.
#include "actors/actor.h"
#include "audio/sound_engine.h"
#include "combat/attack_attributes.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/utility_spells.h"
#include "text/text.h"

namespace magic {

// Strikes through the battle's magicAttack, with the damage range, location and certainty of
// hitting settled beforehand. The checks come before the mana is taken, so a refused cast costs
// nothing; a scroll costs no mana at all.
CastResult MagicBanishUndead::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  if (auto refused = refuseCastAtCreature(a, target)) return *refused;
  // The strike is the battle's; without one nothing is spent.
  if (!a.encounter) return {false, text::text("magic.nothingHappens")};
  auto who = caster.lock();
  if (!castFromScroll && who) who->mp -= mpCost;
  targets = target;
  playSpellCue(soundCue, soundDelay);
  int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  // Power 4 gives 22 to 27.
  core::FloatRange range{10 + 3.0 * power, 15 + 3.0 * power};
  BodyLocation at = a.location;
  bool sure = cantMiss;
  // A living target that is not undead still goes through the attack, with a range of zero.
  if (!target->dead && target->undead == UndeadType::None) {
    range = {0, 0};
  } else if (target->undead != UndeadType::None && who && target->hp < who->hp * (1 + 0.05 * power)) {
    // The instant kill is open only to a target below the caster's hit points plus 5 percent per
    // power: with 50 hit points and power 4, below 60.
    double roll = core::randomFloat();
    if (roll <= 0.1) {
      // Aims at the first fatal part; if the body has none, the chosen location stays.
      for (const auto& p : target->body)
        if (p->fatal) {
          at = p->location;
          break;
        }
      playSpellCue("SwordShing", 0);
      // At power 4 the range becomes 22000 to 27000.
      range = {range.lower * 1000, range.upper * 1000};
      sure = true;
    }
  }
  combat::MagicAttackAttributes attack;
  attack.caster = who;
  attack.targets = {target};
  attack.damageRange = range;
  attack.spell = clone();
  attack.location = at;
  attack.cantMiss = sure;
  a.encounter->magicAttack(attack);
  return {true, ""};
}

bool MagicBanishUndead::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  ActorList candidates;
  for (const auto& f : context->getMyEnemyList(*who))
    if (f && !f->dead && f->undead != UndeadType::None) candidates.push_back(f);
  if (candidates.empty()) return true;
  // The pick is dereferenced, which relies on the empty list having returned above.
  preferredTarget = *core::pick(candidates);
  return false;
}

}  // namespace magic
