/*
 * Works out whom a bard's song reaches and puts a condition on each of them. Song::act is the
 * shared path; a subclass supplies its skill, its targets, an optional resistance base, a cue and
 * reach, which builds the condition. Resist rolls, sounds and conditions run as three separate
 * passes, so no condition starts before the cues have been handed over. Three of the songs go
 * through songEffect and startSong, while Mending Song takes a ready condition from
 * ConditionRegeneration and only credits and tracks it.
 */
#include "abilities/songs.h"

#include <algorithm>

#include "abilities/support_techniques.h"
#include "actors/actor.h"
#include "combat/ai.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/generic_condition.h"
#include "magic/regeneration.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "magic/status_conditions.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace abilities {

// Either the skill itself or a positive level counts, so the answer can be true while
// instrumentRank is 0.
bool hasInstruments(const actors::Actor& actor) {
  return actor.hasSkill(SkillType::Instruments) || magic::skillLevel(actor, SkillType::Instruments) > 0;
}

// Levels 0 and 1 both give 0, and level 3 gives 2. Code that must tell a bard without Instruments
// from a level 1 player has to ask hasInstruments as well.
int32_t instrumentRank(const actors::Actor& actor) {
  return std::max(0, magic::skillLevel(actor, SkillType::Instruments) - 1);
}

// With base 0.5, song level 2 and rank 1, an instrument gives 0.5 - 0.1 - 0.025 = 0.375, while the
// bare voice gives 0.4 * 1.5 = 0.6. There is no lower clamp: base 0.3 at level 7 is already at
// -0.05 after the first step.
double songResistance(double base, int32_t songLevel, bool instruments, int32_t instrumentRanks) {
  double t = base - 0.05 * songLevel;
  if (instruments) return t - SONG_RESIST_CUT_PER_INSTRUMENT_RANK * instrumentRanks;
  return std::min(0.95, t * 1.5);
}

Song::Song() {
  doesntRequireTarget = true;
  abilityPointCost = 1;
}

bool Song::shouldNotBeUsed(combat::Encounter* battle) { return standardFailures(battle) || targets(battle).empty(); }

void Song::act(const magic::AbilityAttributes& a) {
  auto bard = self();
  if (!bard) return;
  // The list is taken before AbilityMold::act and the turn cost, so a song with nobody to reach is
  // refused without the delay.
  ActorList reached = targets(a.encounter);
  if (reached.empty()) return refuse(text::text("magic.songFailed"));
  AbilityMold::act(a);
  addTurnCost(a.encounter, 2 * BASE_ATTACK_DELAY_PENALTY);
  const int32_t songLevel = magic::skillLevel(*bard, songSkill());
  const bool instruments = hasInstruments(*bard);
  const int32_t ranks = instrumentRank(*bard);
  // One sequence for the whole song: the mandolin, then each target's cue.
  std::vector<std::pair<std::string, double>> cues;
  if (instruments) cues.emplace_back("Mandolin", 1800);
  auto base = resistanceBase();
  // The threshold is the same for every foe, so it is worked out once. A song without a base
  // leaves it at 0 and never reads it.
  double threshold = base ? songResistance(*base, songLevel, instruments, ranks) : 0;
  std::vector<ActorPtr> taken;
  for (const auto& t : reached) {
    if (base) {
      // Only the charm and sleep songs return a resistance base, so anything but BardCharm can be
      // taken as Sleep here. A new song that foes may resist needs its own MagicType in this
      // choice.
      MagicType kind = songSkill() == SkillType::BardCharm ? MagicType::Charm : MagicType::Sleep;
      // The target's own resistance is asked first, and the song's roll is made only if that did
      // not stop it. At a threshold of 0.375 a roll of 0.2 resists and a roll of 0.5 does not.
      bool resisted = isResisted(kind, *t);
      if (!resisted) resisted = core::nextRandom() < threshold;
      if (resisted) {
        speak("magic.resistsSong", {{"name", t->name()}});
        continue;
      }
    }
    cues.push_back(cue());
    taken.push_back(t);
  }
  // The mandolin is already in the list by now, so a bard with Instruments is heard even when
  // every foe resisted.
  if (!cues.empty()) magic::playSpellCues(cues);
  for (const auto& t : taken) reach(bard, t, songLevel, ranks);
}

namespace {

// Leaves out actors already under the type, so a song does not stack on itself and is refused once
// nobody is left without it.
ActorList without(const ActorList& actors, SpellEffectType type) {
  ActorList out;
  for (const auto& a : actors)
    if (!combat::effectOn(type, *a)) out.push_back(a);
  return out;
}

// A song's effect on one target, ready for its condition.
std::shared_ptr<magic::SpellEffect> songEffect(const ActorPtr& bard, const ActorPtr& target, SpellEffectType type,
                                               const char* name) {
  // Each target gets an effect and an id of its own, so one can end without touching the others
  // reached by the same song.
  auto e = std::make_shared<magic::SpellEffect>();
  e->caster = bard;
  e->effects.set(type, 0);
  e->id = magic::nextSpellId();
  e->fadesAfterBattle = true;
  e->duration = 10000;
  e->targets = {target};
  e->name = name;
  return e;
}

void startSong(const std::shared_ptr<magic::ConditionMold>& c, const std::shared_ptr<magic::SpellEffect>& e,
               const ActorPtr& bard, const ActorPtr& target) {
  // The condition has to be complete before applyCondition receives it; tracking follows once it
  // has been applied.
  c->target = target;
  c->effect = e;
  c->instigator = bard;
  c->applyCondition(target, c);
  magic::spellTracker().trackCondition(c);
}

}  // namespace

// ------------------------------------------------------------ Siren Song

AbilityBardCharm::AbilityBardCharm() {
  activeTechnique(*this, "Siren Song", AbilityId::BardCharm, JobType::Bard, Disposition::Harmful,
                  EffectFamily::Debuff);
  relatedSkills = {SkillType::BardCharm};
}

ActorList AbilityBardCharm::targets(combat::Encounter* battle) const {
  return without(livingEnemies(battle), SpellEffectType::Charmed);
}

// The instrument rank is not needed here because it has already counted in the resist roll. The
// song level sets how far activeTurns can reach.
void AbilityBardCharm::reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) {
  (void)instruments;
  auto c = std::make_shared<magic::GenericCondition>();
  c->activeTurns = 1 + core::randomInt(1, songLevel + 1);
  c->appliedMessage = text::text("magic.abilities.sirenSong.charmed", {{"name", target->name()}});
  c->removedMessage = text::text("magic.abilities.sirenSong.noLongerCharmed", {{"name", target->name()}});
  c->neverExpires = true;
  c->hasPrecondition = true;
  c->precondition = text::text("magic.abilities.sirenSong.precondition", {{"name", bard->name()}});
  // The charmed foe fights for the bard's side until the charm is removed.
  if (!target->aiOnly) {
    // forcedAI is set only when aiOnly was off, so it tells an actor switched over by the charm
    // from one that was under AI control already.
    target->aiOnly = true;
    target->forcedAI = true;
  }
  // The flag is flipped, not set, so a second flip undoes the first. This is why targets must
  // leave out foes already charmed: charming one twice would turn it back.
  if (target->ai) target->ai->targetNPC = !target->ai->targetNPC;
  startSong(c, songEffect(bard, target, SpellEffectType::Charmed, "Charm"), bard, target);
}

// ------------------------------------------------------------ Soothing Song

AbilityBardSleep::AbilityBardSleep() {
  activeTechnique(*this, "Soothing Song", AbilityId::BardSleep, JobType::Bard, Disposition::Harmful,
                  EffectFamily::Debuff);
  relatedSkills = {SkillType::BardSleep};
}

ActorList AbilityBardSleep::targets(combat::Encounter* battle) const {
  return without(livingEnemies(battle), SpellEffectType::Sleep);
}

// The condition carries the whole sleep: the turns lost, the fading on an action or a hit, and the
// changed melee figures meanwhile. A higher song level widens the range of missedTurns, while
// instrument rank matters only in the resist roll.
void AbilityBardSleep::reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) {
  (void)instruments;
  auto c = std::make_shared<magic::ConditionSleep>();
  c->missesTurn = true;
  c->missedTurns = 1 + core::randomInt(1, songLevel + 1);
  c->missedTurnMessage = text::text("magic.conditions.sleep.missedTurn", {{"name", target->name()}});
  c->fadesOnAction = c->fadesOnHit = true;
  c->affectsMeleeAccuracyDefensively = c->affectsMeleeDamageDefensively = true;
  c->meleeAccuracyChangeDefensively = 0.01;
  c->meleeDamageChangeDefensively = 2;
  c->neverExpires = true;
  c->hasPrecondition = true;
  c->precondition = text::text("magic.abilities.soothingSong.precondition", {{"name", bard->name()}});
  startSong(c, songEffect(bard, target, SpellEffectType::Sleep, "Sleep"), bard, target);
}

// ------------------------------------------------------------ Mending Song

AbilityBardRegen::AbilityBardRegen() {
  activeTechnique(*this, "Mending Song", AbilityId::BardRegen, JobType::Bard, Disposition::Beneficial,
                  EffectFamily::Healing);
  relatedSkills = {SkillType::BardRegen};
}

// Has a side effect: when the song may be used, the singer is left in preferredTarget. Song::act
// still takes its listeners from targets, so this does not narrow the song to the singer.
bool AbilityBardRegen::shouldNotBeUsed(combat::Encounter* battle) {
  if (Song::shouldNotBeUsed(battle)) return true;
  preferredTarget = self();
  return false;
}

// The undead are left out as well as friends already regenerating. If that leaves nobody,
// Song::act refuses the song.
ActorList AbilityBardRegen::targets(combat::Encounter* battle) const {
  ActorList out;
  for (const auto& f : without(livingFriends(battle), SpellEffectType::Regeneration))
    if (f->undead == UndeadType::None) out.push_back(f);
  return out;
}

void AbilityBardRegen::reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) {
  magic::ConditionRegeneration maker;
  // At song level 3 and instrument rank 2 this is 0.05 + 0.03 + 0.01 = 0.09.
  maker.regeneratePercentage = 0.05 + 0.01 * songLevel + MENDING_SONG_REGEN_PER_INSTRUMENT_RANK * instruments;
  auto c = maker.apply(target);
  // The maker can hand back nothing, and then there is no condition to credit to the bard or to
  // track.
  if (!c) return;
  c->instigator = bard;
  magic::spellTracker().trackCondition(c);
}

// ------------------------------------------------------------ Battle Song

AbilityBattleSong::AbilityBattleSong() {
  activeTechnique(*this, "Battle Song", AbilityId::BattleSong, JobType::Bard, Disposition::Beneficial,
                  EffectFamily::Buff);
  relatedSkills = {SkillType::BardRegen};
}

ActorList AbilityBattleSong::targets(combat::Encounter* battle) const {
  return without(livingFriends(battle), SpellEffectType::BattleSong);
}

void AbilityBattleSong::reach(const ActorPtr& bard, const ActorPtr& target, int32_t songLevel, int32_t instruments) {
  // Asked again because a rank of 0 is ambiguous: it arrives both for a level 1 player and for a
  // bard without Instruments, and the two get different figures below.
  const bool played = hasInstruments(*bard);
  auto c = std::make_shared<magic::GenericCondition>();
  c->activeTurns = 1 + core::randomInt(1, songLevel);
  c->appliedMessage = text::text("magic.abilities.battleSong.ready", {{"name", target->name()}});
  c->removedMessage = text::text("magic.abilities.battleSong.fades", {{"name", text::trimmedName(*target)}});
  c->neverExpires = true;
  c->affectsMeleeDamageOffensively = true;
  // Rank 2 gives 1.5 + 0.1 = 1.6 here and 0.85 - 0.05 = 0.8 for accuracy. Without Instruments the
  // figures are 1.1 and 0.95. The song level plays no part in either; it only affects activeTurns.
  c->meleeDamageChangeOffensively = played ? 1.5 + BATTLE_SONG_DAMAGE_PER_INSTRUMENT_RANK * instruments : 1.1;
  c->affectsMeleeAccuracyOffensively = true;
  c->meleeAccuracyChangeOffensively = played ? 0.85 - BATTLE_SONG_ACCURACY_PER_INSTRUMENT_RANK * instruments : 0.95;
  startSong(c, songEffect(bard, target, SpellEffectType::BattleSong, "Battle Song"), bard, target);
}

}  // namespace abilities
