// One step of the battle: whose turn it is, what starts with the turn, and
// an AI turn carried out.
#include <algorithm>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/action_chooser.h"
#include "combat/ai.h"
#include "combat/battle_conditions.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "combat/encounter.h"
#include "magic/condition_mold.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

#include <stdexcept>

namespace combat {

// One call moves the battle at most one turn. Each early return leaves the rest for a later call,
// so a hero choosing at the menu is waited for without blocking.
void Encounter::update(double, const std::shared_ptr<actors::Player>& player, const std::shared_ptr<menus::Menu>& menu,
                       const std::shared_ptr<dungeon::Dungeon>& floor) {
  // 1.
  if (menu) battleMenu = menu;
  // Only a menu of type Battle is closed here; a different menu that is open when the fight ends
  // stays active.
  if (!active) {
    if (menu && menu->type == MenuType::Battle) menu->active = false;
    return;
  }
  // 2. Bones of a hero that belong to the party come back to it.
  for (size_t i = 0; i < enemyCombatants.size();) {
    // entry is a copy, so the combatant outlives its removal from the list. f refers to the
    // pointer inside that combatant, not to an element of foes, so it stays valid through both
    // erases.
    auto entry = enemyCombatants[i];
    const ActorPtr& f = entry->fighter;
    bool ours = f && f->hasBones && player &&
                std::find(player->hero.begin(), player->hero.end(), f) != player->hero.end();
    if (!ours) {
      ++i;
      continue;
    }
    // i is not advanced after an erase, because the next entry slides into its place: with three
    // entries and index 1 removed, the former index 2 is examined next, again as 1.
    enemyCombatants.erase(enemyCombatants.begin() + static_cast<std::ptrdiff_t>(i));
    std::erase(foes, f);
    friendlyCombatants.push_back(entry);
    heroes.push_back(f);
  }
  // 3.
  if (spellsTracker) spellsTracker->update(true, spellsTracker->lastDelay);
  // 4.
  auto current = currentCombatant();
  // A ready fighter has begun a turn but not finished it. Nobody else is picked until battleAI or
  // chargeHeroAction clears the flag.
  if (current && current->fighter && current->fighter->ready) return;
  auto entry = getNextCombatant();
  if (!entry->fighter) {
    checkBattleCompletion(player);
    return;
  }
  // Saved before the turn runs, since an AI turn adds to entry->delay. If the entry stood at 40
  // and its action cost 10, the tracker is still moved to 40, not 50.
  int32_t chosenAt = entry->delay;
  turnStart(entry, menu, player, floor);
  // 11. The clock moves to this turn's start; a held condition begins.
  if (spellsTracker) spellsTracker->update(true, chosenAt);
  // The member is emptied before trackCondition runs, so a condition held anew during that call
  // would not be wiped out afterwards.
  if (delayedCondition) {
    auto c = delayedCondition;
    delayedCondition = nullptr;
    if (spellsTracker) spellsTracker->trackCondition(c);
  }
}

// Leaves the fighter in one of two states: ready cleared when the turn was used up, lost or ended,
// or ready still set for a hero whose player must choose. update relies on that difference.
void Encounter::turnStart(const std::shared_ptr<Combatant>& entry, const std::shared_ptr<menus::Menu>& menu,
                          const std::shared_ptr<actors::Player>& player,
                          const std::shared_ptr<dungeon::Dungeon>& floor) {
  const ActorPtr fighter = entry->fighter;
  // 5 to 7: conditions count the turn, and may take it.
  if (spellsTracker) {
    // The tracker gets two callbacks: one has the end of the battle checked, the other asks
    // whether this entry is still in the queue, as conditions may change both.
    auto start = spellsTracker->startTurn(
        fighter, [this, player] { checkBattleCompletion(player); },
        [this, entry] { return turnBasedQueue.holds(entry); });
    if (start == magic::TurnStart::Ended) {
      fighter->ready = false;
      return;
    }
    // A lost turn costs the base attack delay, so the entry moves back in time; an Ended one,
    // above, charges nothing.
    if (start == magic::TurnStart::Lost) {
      entry->delay += computeDelay(fighter->speed(), BASE_ATTACK_DELAY_PENALTY);
      fighter->ready = false;
      return;
    }
  }
  if (fighter->dead) {
    fighter->ready = false;
    return;
  }
  // 8.
  actionSpeedModifier = 0;
  // The sum restarts from zero each turn, so nothing carries over from the previous fighter.
  // Changes of 3 and -1 give 2.
  for (const auto& c : conditionsOn(*fighter))
    if (c->affectsActionSpeed) actionSpeedModifier += c->actionSpeedChange;
  bool hidden = effectOn(SpellEffectType::Hidden, *fighter);
  // 9. A hero.
  if (std::find(heroes.begin(), heroes.end(), fighter) != heroes.end()) {
    bool byAI = fighter->actsAlone() || fighter->turned;
    bool heldWaiting = menu && menu->wait;
    // battleAI sets menu->wait, so a hero who comes up again after an AI turn is announced again
    // even though heroInAction has not changed.
    if (fighter != heroInAction || (!fighter->actsAlone() && heldWaiting)) {
      heroInAction = fighter;
      turnName(*fighter, text::definiteArticle(*fighter) + fighter->name(), hidden);
      if (!fighter->actsAlone()) combatDeps().playCue("MenuSelect");
      // With no enemies left the battle is switched off here, and the next update closes the
      // battle menu.
      if (!enemiesPresent()) {
        sayBlocking("combat.turn.nothingToKill");
        active = false;
        return;
      }
      if (byAI) battleAI(entry, menu, player, floor);
    }
    // Catches an AI-run hero who was already heroInAction and skipped the block above. If battleAI
    // ran there, it cleared ready, so the hero does not act twice.
    if (byAI && fighter->ready) {
      turnName(*fighter, text::definiteArticle(*fighter) + fighter->name(), hidden);
      battleAI(entry, menu, player, floor);
    }
    return;
  }
  // 10. A foe.
  turnName(*fighter, entry->battleName, hidden);
  battleAI(entry, menu, player, floor);
}

// Keeps an ability that aborts without costing time from holding the queue forever. Refusals count
// only while the same fighter stays at the same delay; any change of delay clears the count. With
// a limit of 3, the first two are free and the third costs a base attack delay.
void Encounter::chargeRefusal(const std::shared_ptr<Combatant>& entry, int32_t delayBefore) {
  if (entry->delay != delayBefore) {
    refusedBy = nullptr, refusedAt.reset(), refusals = 0;
    return;
  }
  if (refusedBy == entry->fighter && refusedAt == entry->delay) ++refusals;
  else refusedBy = entry->fighter, refusedAt = entry->delay, refusals = 1;
  if (refusals >= NPC_REFUSALS_A_TURN) {
    entry->delay += computeDelay(entry->fighter->speed(), BASE_ATTACK_DELAY_PENALTY);
    refusedBy = nullptr, refusedAt.reset(), refusals = 0;
  }
}

// Carries out one chosen action. Each case settles its own delay, then breaks to the shared ending
// that closes the turn.
void Encounter::battleAI(const std::shared_ptr<Combatant>& entry, const std::shared_ptr<menus::Menu>& menu,
                         const std::shared_ptr<actors::Player>& player,
                         const std::shared_ptr<dungeon::Dungeon>& floor) {
  const ActorPtr actor = entry->fighter;
  if (menu) menu->wait = true;
  // A Defensive stance from an earlier Defend lasts at most until here, the start of the fighter's
  // next AI turn.
  actor->stance = Stance::None;
  ActorList enemies = getMyEnemyList(*actor);
  ActorList friends = getMyFriendsList(*actor);
  Action action = actionChooser().chooseAction(enemies, friends, player, actor, floor, false, spellsTracker, this);
  bool isFoe = std::find(foes.begin(), foes.end(), actor) != foes.end();
  auto speakTarget = [&](const ActorPtr& t) {
    try {
      // A foe's target is called by its plain name, a target of the heroes' side by its battle
      // name.
      if (t) say("combat.turn.targets", {{"name", isFoe ? t->name() : getBattleName(*t)}});
    } catch (...) {
      // Naming the target never stops the turn.
    }
  };
  bool known = true;
  switch (action.type) {
    case BattleActionType::Get:
      entry->delay += computeDelay(actor->speed(), BASE_PICKUPDROP_DELAY_PENALTY);
      if (!action.description.empty()) speech::speechManager().speak(action.description);
      break;
    case BattleActionType::Attack: {
      ActorPtr target = actionChooser().getTargetFor(enemies, actor);
      if (!target) throw std::runtime_error("Assertion failure: AI targeted a null target for some reason.");
      speakTarget(target);
      // A fighter who stays its hand strikes no blow but still pays the base attack delay.
      if (staysHand(*actor, target)) {
        entry->delay += computeDelay(actor->speed(), BASE_ATTACK_DELAY_PENALTY);
        break;
      }
      AttackAttributes a = newAttackAttributes();
      a.attacker = actor;
      a.defender = target;
      a.encounter = this;
      fight(a);
      // totalDelay is read after fight, so it is the value that fight left: a base of 10 and a
      // total of 4 would cost 14 before speed is applied.
      entry->delay += computeDelay(actor->speed(), BASE_ATTACK_DELAY_PENALTY + turnAttributes.totalDelay);
      break;
    }
    case BattleActionType::Stand:
      actor->bodyPosition = BodyPosition::Standing;
      entry->delay += computeDelay(actor->speed(), BASE_DEFEND_DELAY_PENALTY);
      if (actor->canFly) say("combat.stand.takesFlight", {{"name", actor->name()}});
      else if (actor->isPlayerCharacter()) say("combat.stand.standsUp", {{"name", actor->name()}});
      else say("combat.stand.climbsToFeet", {{"name", actor->name()}, {"his", text::possessivePronoun(*actor)}});
      break;
    case BattleActionType::Defend:
      say("combat.defend.braces", {{"name", actor->name()}});
      entry->delay += computeDelay(actor->speed(), BASE_DEFEND_DELAY_PENALTY);
      actor->stance = Stance::Defensive;
      break;
    case BattleActionType::Cast:
    case BattleActionType::Tech: {
      bool cast = action.type == BattleActionType::Cast;
      auto ability = cast ? action.spellToCast : action.techToUse;
      // A Cast or Tech without an ability is handled like an unknown action, so it still costs a
      // turn.
      if (!ability) {
        known = false;
        break;
      }
      say(cast ? "combat.turn.casts" : "combat.turn.uses",
          {{"name", actor->name()}, {cast ? "spell" : "ability", ability->spokenName()}});
      ActorPtr target = action.target ? action.target : actionChooser().getTargetFor(enemies, actor);
      BodyLocation location = action.targetPart ? action.targetPart->location : BodyLocation::Random;
      bool harmful = ability->disposition == Disposition::Harmful;
      // A foe's helpful ability is not given a named target, while the heroes' side names its
      // target for helpful and harmful ones alike.
      if (!ability->doesntRequireTarget && (!isFoe || harmful)) speakTarget(target);
      if (harmful && !ability->doesntRequireTarget && target && staysHand(*actor, target)) {
        entry->delay += computeDelay(actor->speed(), BASE_ATTACK_DELAY_PENALTY);
        break;
      }
      if (cast) {
        auto spell = std::dynamic_pointer_cast<magic::MagicMold>(ability);
        if (spell) {
          magic::CastAttributes ca;
          ca.location = location;
          ca.target = target;
          ca.encounter = this;
          ca.spellTracker = spellsTracker;
          ca.currentDungeon = floor;
          ca.caster = actor;
          auto result = spell->cast(ca);
          // Only a spell that was really cast raises the event; the delay below is charged either
          // way.
          if (result.spellCast) {
            EncounterEventArgs args(target, actor);
            args.abilityUsed = ability;
            args.spellCast = ability;
            onActorUsedAbility(args);
          }
        }
        entry->delay += computeDelay(actor->speed(), BASE_ATTACK_DELAY_PENALTY);
      } else {
        // Unlike Cast, a technique gets no base delay here. The delay before act is kept so that
        // chargeRefusal can tell whether an aborted one cost any time.
        int32_t before = entry->delay;
        magic::AbilityAttributes aa;
        aa.encounter = this;
        aa.target = target;
        aa.location = location;
        aa.targetPart = action.targetPart;
        aa.dungeon = floor;
        aa.actingActor = actor;
        // The loop does not stop at a match, so if two jobs share the ability, the later one
        // becomes actingJob.
        for (const auto& job : actor->job)
          if (std::find(job->abilities.begin(), job->abilities.end(), ability) != job->abilities.end())
            aa.actingJob = job;
        ability->act(aa);
        if (ability->aborted) chargeRefusal(entry, before);
        else refusedBy = nullptr, refusedAt.reset(), refusals = 0;
        EncounterEventArgs args(target, actor);
        args.abilityUsed = ability;
        onActorUsedAbility(args);
      }
      break;
    }
    default:
      known = false;
      break;
  }
  if (!known) {
    // An action the battle cannot carry out still costs a turn, so that
    // the queue moves on.
    say("combat.turn.noIdea", {{"name", actor->name()}});
    entry->delay += computeDelay(actor->speed(), BASE_ATTACK_DELAY_PENALTY);
  }
  // Same closing order as chargeHeroAction: ready is cleared before takenAction fires, so whoever
  // handles it finds the turn already over.
  actor->ready = false;
  actor->advanceTurnForAbilityPoints();
  fireOnTakenAction(actor);
}

}  // namespace combat
