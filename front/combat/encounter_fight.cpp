// A full attack of one combatant on another: the striking parts, each
// strike, what it does to the body, and who dies and scores.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "actors/wounds.h"
#include "combat/ai.h"
#include "combat/battle_conditions.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/damage_rules.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/item.h"
#include "magic/condition_mold.h"
#include "magic/seams.h"
#include "magic/skill_levels.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"
#include "text/dictionary.h"
#include "text/inflection.h"
#include "text/text.h"
#include "items/item_constants.h"
#include "items/inventory.h"
#include "items/party_items.h"

namespace combat {

// Looks the attacker up by address; anyone not among the heroes gets the foes' multiplier.
double Encounter::defaultMultiplierFor(const actors::Actor& attacker) const {
  bool hero = std::find_if(heroes.begin(), heroes.end(), [&](const auto& h) { return h.get() == &attacker; }) !=
              heroes.end();
  return hero ? heroDefaultDamageMultiplier : foeDefaultDamageMultiplier;
}

// Hands the blow to whoever laid the Protect effect on the defender. The chosen part is cleared
// because it belongs to the old defender's body. Protection lapses when the protector is dead, is
// the defender or is the attacker.
void Encounter::turnOntoProtector(AttackAttributes& a) {
  if (!a.defender || !effectOn(SpellEffectType::Protect, *a.defender)) return;
  auto c = firstConditionOn(*a.defender, [](const magic::ConditionMold& m) {
    return m.effect && m.effect->holds(SpellEffectType::Protect);
  });
  if (!c || !c->instigator || c->instigator->dead || c->instigator == a.defender || c->instigator == a.attacker)
    return;
  say("combat.attack.protects", {{"protector", c->instigator->name()}, {"name", a.defender->name()}});
  a.defender = c->instigator;
  a.targetPart = nullptr;
  // The protecting ability's base power scales the blow. A negative power counts as 0, and with no
  // ability the blow keeps its full strength.
  a.protectorMultiplier = c->actingAbility ? std::max(0.0, c->actingAbility->basePower) : 1;
}

// Keeps the largest penalty of the turn instead of adding them up, while one of the opposite sign
// offsets it. From a total of 5, a penalty of 8 gives 8, 3 leaves 5 and -2 gives 3. Negative
// totals mirror this: from -5, a penalty of -8 gives -8 and 2 gives -3.
void Encounter::addWeaponSpeedPenalty(const items::Item& weapon) {
  int32_t& T = turnAttributes.totalDelay;
  int32_t p = truncToInt(weapon.speedPenalty);
  if (T == 0) T = p;
  else if (T > 0) T = p > T ? p : (p < 0 ? T + p : T);
  else T = p < T ? p : (p > 0 ? T + p : T);
}

// The amount loses its fraction. kind is cast straight to actors::DamageKind, so the plain numbers
// passed by callers must match that enum.
void Encounter::recordDamage(double amount, int32_t kind) const {
  if (_player) _player->addDamage(_player->floor(), std::trunc(amount), static_cast<actors::DamageKind>(kind));
}

namespace {

// The part the engine reports comes before the part aimed at, since a blow may land elsewhere. The
// result can be null.
std::shared_ptr<actors::Part> struckPartOf(const AttackOutcome& out, const AttackAttributes& at) {
  return out.targetedPart ? out.targetedPart : at.targetPart;
}

// An absorbed blow sounds like the armour that took it.
std::string absorbedCue(const std::shared_ptr<actors::Part>& part) {
  if (!part) return "hitthud";
  std::shared_ptr<items::Item> armour = part->worn;
  // A part that shares its parent's armour sounds like that armour. If the parent is gone, its own
  // worn item is used.
  if (part->wearsParent)
    if (auto up = part->parent.lock()) armour = up->worn;
  if (armour && armour->useSound && armour->useSound->hasCue())
    if (auto cue = armour->useSound->nextCue(); cue && !cue->empty()) return *cue;
  return "hitthud";
}

}  // namespace

// ammo is the carried stack and shot is the copy that flew. ammo must not refer to
// shooter.chosenAmmo or oneShotAmmo directly, because both may be cleared here before ammo is used
// again; doAttack passes a local pointer.
void Encounter::spendAmmo(actors::Actor& shooter, const std::shared_ptr<items::Item>& ammo, const items::Item& shot,
                          const std::shared_ptr<actors::Part>& struck) {
  // Ordinary arrows never run out: the stack stays at one.
  if (!ammo->isSpecialAmmo()) {
    ammo->inStack = 1;
    return;
  }
  bool controlled = shooter.isPlayerCharacter() || !shooter.controlledBy.expired();
  // The spent shot falls to the ground as one item (lost when it broke),
  // to be picked up after the battle.
  int32_t before = ammo->inStack;
  if (_player && combatDeps().dropItem.wired()) combatDeps().dropItem(_player, ammo, 1, shot.isBroken);
  // dropItem may already have taken the shot from the stack. From 5, a count of 4 is left alone,
  // while a count still at 5 is lowered to 4 here.
  if (ammo->inStack == before) ammo->inStack = std::max(0, before - 1);
  // A shot still stuck in the struck part is not announced as shattering, even if it broke.
  bool lodged = struck && std::any_of(struck->struckBY.begin(), struck->struckBY.end(),
                                      [&](const auto& i) { return i.get() == &shot; });
  if (shot.isBroken && !lodged && shot.parameters.m && shot.parameters.m->isFragile)
    say("combat.attack.ammoShatters", {{"ammo", text::lowerAscii(text::trimSpace(ammo->singularName()))}});
  if (ammo->inStack > 0) return;
  // The stack is used up, so both pointers to it are dropped before it leaves the pack; otherwise
  // the next shot would reach for an empty stack.
  if (shooter.chosenAmmo == ammo) shooter.chosenAmmo = nullptr;
  if (oneShotAmmo == ammo) oneShotAmmo = nullptr;
  if (controlled && _player) items::playerItemRemoveFrom(*_player, *ammo);
  else if (shooter.inv) shooter.inv->remove(*ammo);
}

// Makes sure an attacker run by the AI can strike. If a launcher has no fitting ammunition and
// none can be found, the weapons needing ammunition are put away and the first free weapon that
// needs none is equipped.
void Encounter::readyAIWeapons(actors::Actor& attacker, bool rangedOnly) {
  std::vector<std::shared_ptr<items::Item>> held;
  // A weapon gripped by two parts is listed once, so it is announced and removed once.
  for (const auto& p : attacker.body)
    if (p->wielding && p->equipped && !p->equipped->isBodyWeapon && (!rangedOnly || p->equipped->ranged()) &&
        std::find(held.begin(), held.end(), p->equipped) == held.end())
      held.push_back(p->equipped);
  auto shooter = std::find_if(held.begin(), held.end(), [&](const auto& w) {
    return w->usesAmmo && (!attacker.chosenAmmo || attacker.chosenAmmo->stackType != w->ammoType);
  });
  if (shooter == held.end()) return;
  if (attacker.ensureAmmoFor(*shooter)) return;
  for (const auto& w : held)
    if (w->usesAmmo) {
      say("combat.attack.noAmmo", {{"weapon", w->name()}});
      attacker.remove(w);
    }
  bool wields = std::any_of(attacker.body.begin(), attacker.body.end(), [](const auto& p) {
    return p->wielding && p->equipped && !p->equipped->isBodyWeapon;
  });
  // Anything still in hand is good enough, and without a pack there is nothing to draw.
  if (wields || !attacker.inv) return;
  // Walks a copy, because equipping may rearrange the pack.
  for (const auto& item : std::vector<std::shared_ptr<items::Item>>(attacker.inv->items))
    if (item && item->type == ItemType::Weapon && !item->usesAmmo && !item->inUse) {
      say("combat.attack.equipping", {{"weapon", item->name()}});
      attacker.equip(item);
      return;
    }
}

// Runs one full attack. A chosen part strikes alone; otherwise the wielded weapons strike, or the
// natural ones when nothing is wielded, in random order. Only after the last strike is the battle
// checked for its end, so the rewards do not interrupt the attack.
void Encounter::fight(AttackAttributes at) {
  if (at.attackingPart) selectedAttackPart = at.attackingPart;
  actors::Actor& attacker = *at.attacker;
  if (attacker.actsAlone() || (!attacker.isPlayerCharacter() && attacker.controlledBy.expired()))
    readyAIWeapons(attacker, at.rangedOnly);
  if (at.location != BodyLocation::None) at.aimed = true;
  // Each strike starts from the default multiplier, so what onBeforeAttack handlers add lasts for
  // that strike only. A handler that carries out the strike itself sets takenAction; the flag is
  // used up here and the strike counts as made.
  auto strike = [&](const std::shared_ptr<actors::Part>& part, const std::shared_ptr<items::Item>& weapon) {
    damageMultiplier = defaultMultiplierFor(attacker);
    EncounterEventArgs before(at.defender, at.attacker, weapon);
    before.attackingPart = part;
    before.attackLocation = at.location;
    before.aimed = at.aimed;
    before.partWeapon = weapon;
    onBeforeAttack(before);
    bool made;
    if (takenAction) {
      takenAction = false;
      made = true;
    } else {
      // doAttack works on a copy, so a protector stepping in for one strike does not become the
      // target of the next.
      AttackAttributes one = at;
      one.attackingPart = part;
      made = doAttack(one);
    }
    damageMultiplier = defaultMultiplierFor(attacker);
    criticalHit = false;
    if (made) {
      EncounterEventArgs after(at.defender, at.attacker);
      after.attackingPart = part;
      after.attackLocation = at.location;
      onAfterAttack(after);
    }
  };
  if (selectedAttackPart) {
    strike(selectedAttackPart, selectedAttackPart->equipped);
  } else {
    // One draw serves all natural weapons. With d at 0.5, a weapon of frequency 0.8 may strike and
    // one of 0.3 may not.
    double d = core::randomFloat(0, 1);
    std::vector<std::shared_ptr<actors::Part>> natural, wielding;
    for (const auto& p : attacker.body) {
      if (p->hasBodyWeapon && p->bodyItem && p->bodyItem->attackFrequency >= d) natural.push_back(p);
      if (p->wielding && p->equipped && !p->equipped->isBodyWeapon) wielding.push_back(p);
    }
    if (wielding.size() > 1) {
      // Each dual-wield level adds 20 percent to the chance of using all held weapons, so level 3
      // gives 60 percent. On a failed roll one weapon is picked at random.
      int32_t dual = magic::skillLevel(attacker, SkillType::DualWield);
      bool all = dual > 0 && core::nextRandom() < 0.2 * dual;
      if (!all) {
        auto one = core::pick(wielding);
        wielding = {*one};
      }
    }
    auto strikers = wielding.empty() ? natural : wielding;
    // Random keys are drawn first and then sorted, which shuffles the strikers. The stable sort
    // keeps body order where two keys are equal.
    std::vector<std::pair<int32_t, std::shared_ptr<actors::Part>>> keyed;
    for (const auto& p : strikers) {
      int32_t key = core::randomInt(0, 1000);
      keyed.emplace_back(key, p);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    double combo = 0;
    int32_t comboLevel = magic::skillLevel(attacker, SkillType::Combo);
    if (comboLevel > 0) {
      double draw = core::nextRandom();
      // At combo level 2 there is a 20 percent chance of a combo between 0.1 and 0.5, which
      // shortens the round share of natural attacks below.
      if (draw <= 0.1 * comboLevel) combo = core::randomFloat(0.1, 0.3 + 0.1 * comboLevel);
    }
    bool wieldsAny = !wielding.empty();
    double roundShare = 0;
    std::vector<const items::Item*> used;
    for (const auto& [key, part] : keyed) {
      // Tested before each strike, because an earlier one may have killed the defender.
      if (at.defender->dead) break;
      auto weapon = part->wielding && part->equipped ? part->equipped : part->bodyItem;
      // Weapons are compared by address, so one held in two hands strikes once in a round.
      if (!weapon || std::find(used.begin(), used.end(), weapon.get()) != used.end()) continue;
      if (!part->canWield && !part->hasBodyWeapon) continue;
      if (!part->hasBodyWeapon && !wieldsAny) continue;
      if (at.meleeOnly && weapon->ranged()) continue;
      if (weapon == part->bodyItem) {
        // Natural attacks share one round. Shares of 0.6 and 0.5 add up to 1.1, so the second is
        // skipped; a combo of 0.2 shrinks them to 0.48 and 0.4, and both strike. A skipped
        // attack's share stays in the sum. Wielded weapons are not counted.
        roundShare += weapon->percentageOfRoundTakenPerAttack * (1 - combo);
        if (roundShare > 1) continue;
      }
      used.push_back(weapon.get());
      strike(part, weapon);
    }
    oneShotAmmo = nullptr;
  }
  // Cleared so that the next attack does not strike with the same part again by mistake.
  selectedAttackPart = nullptr;
  checkBattleCompletion(_player);
}

// The bonus is added to the current multiplier, not multiplied: 1 with a bonus of 1 gives 2.
// doAttack sets both members back once the blow is dealt.
bool Encounter::doCriticalAttack(AttackAttributes at) {
  damageMultiplier += at.damageMultiplier;
  criticalHit = true;
  return doAttack(std::move(at));
}

// Carries out one strike from choosing the target to playing its sounds. False means no strike
// took place, for want of a usable part, a weapon or ammunition; a miss still returns true. fight
// fires onAfterAttack only on true.
bool Encounter::doAttack(AttackAttributes at) {
  auto part = at.attackingPart;
  if (part && part->useless) return false;
  // Must run before the defender reference is bound, since it may replace at.defender.
  turnOntoProtector(at);
  actors::Actor& defender = *at.defender;
  // A missing or useless target part gives way to the one at the aimed location, and failing that
  // to a random part.
  if (!at.targetPart || at.targetPart->useless) at.targetPart = defender.getPartFromLocation(at.location);
  if (!at.targetPart) at.targetPart = defender.getRandomPart();
  if (!part || (!part->canWield && !part->hasBodyWeapon && !at.attackAlreadySetup)) return false;
  // A weapon supplied by the caller comes first, then the one the part wields, then its natural
  // weapon. The natural weapon is passed over while the attacker uses ammunition.
  std::shared_ptr<items::Item> weapon = at.attackAlreadySetup ? at.item : nullptr;
  if (!weapon && part->wielding) weapon = part->equipped;
  if (!weapon && part->hasBodyWeapon && !at.attacker->usesAmmo()) weapon = part->bodyItem;
  if (!weapon) return false;
  std::shared_ptr<items::Item> ammo;
  if (weapon->usesAmmo) {
    // A one-shot choice takes precedence over the attacker's usual ammunition.
    ammo = oneShotAmmo ? oneShotAmmo : at.attacker->ensureAmmoFor(weapon);
    if (!ammo) return false;
    // The shot is a copy of the launcher that takes on the ammunition's name, type, mass and
    // effects. It keeps the launcher's damage, scaled by the ammunition's quality, and the
    // launcher itself is left unchanged.
    auto shotItem = weapon->copy();
    shotItem->type = ammo->type;
    shotItem->fragile = ammo->isSpecialAmmo() || ammo->fragile;
    shotItem->setBaseName(ammo->singularName());
    shotItem->parameters.m = ammo->parameters.m;
    shotItem->parameters.attackType = ammo->parameters.attackType;
    shotItem->mass = ammo->mass;
    if (ammo->element != Element::None) shotItem->element = ammo->element;
    // Better-made ammunition hits harder, and carries its own effects after
    // the bow's.
    shotItem->damage *= items::ammoQualityMultiplier(ammo->parameters.craftsmanship);
    for (const auto& effect : ammo->parameters.effects)
      if (effect)
        if (auto copy = std::dynamic_pointer_cast<magic::ConditionMold>(effect->clone()))
          shotItem->parameters.effects.push_back(copy);
    shotItem->stackable = true;
    shotItem->inStack = 1;
    weapon = shotItem;
    at.thrown = true;
  } else if (weapon->thrownWeapon) {
    // A thrown weapon stays in hand while a phantom copy flies. Being a phantom, the copy is
    // discarded after the battle instead of dropping to the ground as a second weapon.
    auto phantom = weapon->copy();
    phantom->isPhantom = true;
    phantom->fragile = false;
    weapon = phantom;
    at.thrown = true;
  }
  // Reached only once a weapon is settled, so a strike that could not be made costs no delay,
  // while a miss does.
  addWeaponSpeedPenalty(*weapon);
  at.item = weapon;
  if (at.element == Element::None) at.element = weapon->element;
  AttackOutcome out = combatEngine.attack(at);
  // Spent after the attack, because only then is it known whether the shot broke and which part it
  // struck.
  if (ammo) spendAmmo(*at.attacker, ammo, *weapon, struckPartOf(out, at));
  oneShotAmmo = nullptr;
  // Sounds, after the lines of this strike.
  BattleSoundQueue& sounds = battleSoundQueue();
  // The weapon's own sound is preferred, then the attacker's, then a plain swing.
  if (weapon->useSound && weapon->useSound->hasCue()) sounds.enqueueSound(weapon->useSound->nextCue().value_or(""), 0, 1);
  else if (at.attacker->sounds.attack.hasCue())
    sounds.enqueueSound(at.attacker->sounds.attack.nextCue().value_or(""), 0, at.attacker->sizePitch());
  else sounds.enqueueSound("weapon_swing", 500);
  if (out.result == HitResult::Absorbed) sounds.enqueueSound(absorbedCue(struckPartOf(out, at)));
  else if (out.result == HitResult::Miss)
    sounds.enqueueSound(weapon->missSound && weapon->missSound->hasCue() ? weapon->missSound->nextCue().value_or("miss") : "miss");
  else if (out.result == HitResult::Deflected) sounds.enqueueSound("sword deflect");
  double damage = 0, overflow = 0;
  bool spared = false;
  auto struck = out.targetedPart ? out.targetedPart : at.targetPart;
  if (out.result == HitResult::Hit) {
    if (effectOn(SpellEffectType::Hidden, *at.attacker) && magic::skillLevel(*at.attacker, SkillType::SneakAttack) > 0 &&
        defender.stance != Stance::Defensive)
      say("combat.attack.sneakAttack", {{"name", at.attacker->name()}});
    bool harmable = !magic::seams().mayTakeDamage.wired() || magic::seams().mayTakeDamage(defender);
    // A defender who may not be harmed still counts as hit, but takes 0, so no damage is spoken
    // and no wound follows.
    damage = harmable ? out.damage * damageMultiplier : 0;
    if (criticalHit) say("combat.attack.criticalHit");
    if (at.attacker->isPlayerCharacter()) recordDamage(damage, 1);
    if (defender.isPlayerCharacter()) recordDamage(damage, 3);
    sounds.enqueueSound(weapon->struckSound && weapon->struckSound->hasCue() ? weapon->struckSound->nextCue().value_or("hitthud") : "hitthud", 30);
    if (defender.sounds.struck.hasCue())
      sounds.enqueueSound(defender.sounds.struck.nextCue().value_or(""), 1000, defender.sizePitch());
    // Measured before the damage is applied, for the overflow: a part with 10 left that takes 25
    // passes 15 on. A part already below 0 counts as 0, so the overflow cannot exceed the damage.
    double before = std::max(0.0, struck->hp);
    auto taken = applyPartDamage(defender, *struck, damage);
    spared = taken.spared;
    damage = taken.damage;
    if (!spared) overflow = damage - before;
  }
  // The bonus and the critical mark belong to this strike alone and must not leak into a blow that
  // follows.
  damageMultiplier = defaultMultiplierFor(*at.attacker);
  criticalHit = false;
  // Worked out before the wounds and finishAttack, which both depend on it: the living are
  // surveyed for wounds, the dead are scored.
  defender.dead = actors::isTargetDead(defender);
  if (damage > 0) {
    if (!struck->defaultTarget) speech::speechManager().speak(struck->displayName());
    say("combat.attack.damage", {{"amount", getDamage(damage)}});
  }
  if (spared) speakFateReprieve(defender, *struck);
  if (!defender.dead && damage > 0) surveyDamage(struck, at.attacker, at.defender, part, weapon, damage);
  finishAttack(at, out);
  // Comes after finishAttack, so a slain defender is already marked dead and cannot be picked
  // again.
  if (overflow > 0) carryThrough(at.attacker, at.defender, overflow, part, weapon, nullptr);
  combatDeps().soundManagerPlay();
  return true;
}

// A part is wounded only when it has no hit points left, but onHit fires for any damaging blow
// passed here. The damage itself is not used.
void Encounter::surveyDamage(const std::shared_ptr<actors::Part>& part, const ActorPtr& attacker, const ActorPtr& victim,
                             const std::shared_ptr<actors::Part>& attackingPart,
                             const std::shared_ptr<items::Item>& weapon, double) {
  // The wound rules decide mangling, shattering, severing and biting, in
  // the battle's words.
  if (part && part->hp <= 0) {
    actors::Blow blow;
    if (weapon) {
      blow.attack = weapon->parameters.attackType;
      blow.naturalType = weapon->isBodyWeapon ? weapon->parameters.bodyWeaponType : BodyWeaponType::None;
    }
    // A natural weapon counts as armed even when the part holds nothing.
    blow.armed = (attackingPart && attackingPart->equipped) || (weapon && weapon->isBodyWeapon);
    blow.attacker = attacker ? attacker->name() : std::string();
    actors::woundPart(*victim, part, blow, actors::WoundWords::Battle);
  }
  onHit(EncounterEventArgs(victim, attacker, weapon, part));
}

// Announces and completes a death, and does nothing for the living. A death from a condition has
// no attack around it, so the end of the battle is checked here; otherwise that is left to fight.
void Encounter::checkLifeSigns(const ActorPtr& actor, bool fromCondition) {
  if (!actor->dead) return;
  // Death undoes the turning and flips the AI's choice of side back.
  if (actor->turned) {
    actor->turned = false;
    if (actor->ai) actor->ai->targetNPC = !actor->ai->targetNPC;
  }
  if (!fromCondition) say("combat.defeat.foe", {{"name", actor->name()}});
  if (magic::seams().kill.wired()) magic::seams().kill(actor);
  else actor->killed = true;
  if (fromCondition) checkBattleCompletion(_player);
}

void Encounter::deathCleanUp(const actors::Actor& actor) {
  if (spellsTracker) spellsTracker->instigatorDied(actor);
}

// Settles the defender's fate after a strike. The kill is completed first, then its details,
// lingering effects, sound, race tally and score follow.
void Encounter::finishAttack(const AttackAttributes& at, const AttackOutcome& result) {
  checkLifeSigns(at.defender, false);
  if (at.defender->dead) {
    setDeathDetails(at.attacker, at.defender, at.attackingPart, nullptr, this);
    deathCleanUp(*at.defender);
    battleSoundQueue().enqueueSound(at.defender->deathCue());
    if (at.defender->race) {
      std::string race = at.defender->race->name;
      auto& tally = at.attacker->record.tally;
      tally.set(race, (tally.contains(race) ? tally.at(race) : 0) + 1);
    }
    addScore(*at.attacker, *at.defender);
  } else if (result.result == HitResult::Hit && at.defender->healthRatio() > 0.3) {
    // Heard only after a hit that leaves more than 30 percent of health.
    speech::speechManager().speak(at.defender->healthCondition());
  }
}

// Passes leftover damage on to others on the struck actor's side, one at a time. An amount of 25
// against a part with 10 left sends 15 on; a next part with 20 left absorbs it and the run ends.
void Encounter::carryThrough(const ActorPtr& attacker, const ActorPtr& struck, double amount,
                             const std::shared_ptr<actors::Part>& attackingPart, const std::shared_ptr<items::Item>& weapon,
                             const std::shared_ptr<magic::AbilityMold>& spell) {
  // Caps the number of further victims; the fraction is dropped, so anything below 1 carries
  // nothing.
  int32_t carries = truncToInt(attacker->carries);
  const ActorList& side = std::find(heroes.begin(), heroes.end(), struck) != heroes.end() ? heroes : foes;
  std::vector<ActorPtr> hit;
  while (amount >= 1 && carries-- > 0) {
    // The lists are rebuilt on each pass, because the last victim may have died. Hidden actors are
    // picked only when nobody is in the open.
    ActorList open, hidden;
    for (const auto& a : side) {
      if (a->dead || a == attacker) continue;
      if (magic::seams().mayTakeDamage.wired() && !magic::seams().mayTakeDamage(*a)) continue;
      (effectOn(SpellEffectType::Hidden, *a) ? hidden : open).push_back(a);
    }
    ActorList candidates = open.empty() ? hidden : open;
    if (candidates.empty()) break;
    ActorList fresh;
    for (const auto& c : candidates)
      if (std::find(hit.begin(), hit.end(), c) == hit.end()) fresh.push_back(c);
    // Once all candidates have been hit, the round starts afresh, so a lone survivor can be struck
    // again.
    if (fresh.empty()) hit.clear(), fresh = candidates;
    ActorPtr victim = *core::pick(fresh);
    hit.push_back(victim);
    auto part = victim->getRandomPart();
    if (!part) break;
    say(spell ? "combat.attack.spellCarries" : "combat.attack.carries", {{"name", victim->name()}});
    if (victim->isPlayerCharacter()) recordDamage(amount, spell ? 4 : 3);
    if (victim->sounds.struck.hasCue())
      battleSoundQueue().enqueueSound(victim->sounds.struck.nextCue().value_or(""), 1000, victim->sizePitch());
    double before = std::max(0.0, part->hp);
    auto taken = applyPartDamage(*victim, *part, amount);
    victim->dead = actors::isTargetDead(*victim);
    if (taken.damage > 0) say("combat.attack.damage", {{"amount", getDamage(taken.damage)}});
    if (taken.spared) speakFateReprieve(*victim, *part);
    if (!victim->dead) surveyDamage(part, attacker, victim, attackingPart, weapon, taken.damage);
    checkLifeSigns(victim, false);
    if (victim->dead) {
      setDeathDetails(attacker, victim, attackingPart, spell, this);
      deathCleanUp(*victim);
      battleSoundQueue().enqueueSound(victim->deathCue());
      addScore(*attacker, *victim);
    } else if (victim->healthRatio() > 0.3) {
      speech::speechManager().speak(victim->healthCondition());
    }
    // Only what the part could not absorb goes on, and a victim spared by fate stops the blow.
    amount = taken.spared ? 0 : amount - before;
  }
}

}  // namespace combat
