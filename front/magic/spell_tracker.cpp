/*
 * Advances the shared spells and conditions through time and ends them. An ending has two stages:
 * remove() is called on the spell or condition, and a later audit erases the map entry, so
 * inactive entries can stay in the maps for a while. update() runs spells first, then the
 * conditions' periodic acts, then the conditions' endings, then an audit. Deaths and turnings
 * caused by a condition come back through the handlers trackCondition() hooks on and go out to the
 * tracker's own listeners.
 */
#include "magic/spell_tracker.h"

#include <algorithm>

#include "actors/actor.h"
#include "combat/battle_sound_queue.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "core/task.h"
#include "magic/condition_mold.h"
#include "magic/magic_mold.h"
#include "magic/seams.h"
#include "speech/speech_manager.h"

namespace magic {

namespace {

struct Shared {
  SpellMap spells;
  ConditionMap conditions;
};
Shared& shared() {
  static Shared s;
  return s;
}

SpellTracker& theTracker() {
  static SpellTracker t;
  return t;
}

// A reset assigns fresh values to the same static objects, so references to them and the tracker
// pointer held by hooked handlers stay valid.
const core::ResetHook kReset([] {
  shared() = Shared();
  theTracker() = SpellTracker();
});

// The copied shared pointers keep an effect and its condition alive even when an act erases their
// entry mid-pass. Entries added during a pass are not visited, and ended ones still are, so the
// loops look at active again where it matters.
template <typename Map>
std::vector<typename Map::value_type> snapshot(const Map& map) {
  return {map.begin(), map.end()};
}

// A duration of exactly 0 has run out: 100 units end with the step of 100 that uses them up.
bool expired(const SpellEffect& e) { return !(e.duration > 0); }  // NaN counts as run out

}  // namespace

SpellTracker& spellTracker() { return theTracker(); }
SpellMap& SpellTracker::spells() { return shared().spells; }
ConditionMap& SpellTracker::conditions() { return shared().conditions; }

// Walks the live maps, since it changes nothing. An entry with an effect but no condition does not
// count, while a spell entry counts by its effect alone.
bool SpellTracker::staticEffectActiveOnActor(SpellEffectType type, const actors::Actor* actor) {
  for (const auto& [e, c] : conditions())
    if (e && c && e->active && e->holds(type) && e->lists(actor)) return true;
  for (const auto& [e, s] : spells())
    if (e && e->active && e->holds(type) && e->lists(actor)) return true;
  return false;
}

// ---------------------------------------------------------------- time

void SpellTracker::update(bool inBattle, double time) {
  updating = true;
  double step = time;
  // In battle the time is a clock reading, not a step: after a reading of 300, one of 450 gives a
  // step of 150. The same reading again means no time has passed, and nothing runs, not even the
  // audit.
  if (inBattle) {
    if (time == lastDelay) {
      updating = false;
      return;
    }
    // A reading of 0 runs the passes with no time gone by, and lastDelay keeps its value below.
    step = time == 0 ? 0 : time - lastDelay;
  }
  currentDelay = step;

  for (const auto& [effect, spell] : snapshot(spells())) {
    if (!effect) continue;
    effect->duration -= step;
    if (!effect->active) continue;
    if (expired(*effect) || (!inBattle && effect->fadesAfterBattle)) {
      if (spell) spell->remove();
      // Must be cleared before the fade check, which would otherwise find this very effect still
      // active on its target and stay silent.
      effect->active = false;
      fadeSpeakCheck(*effect, inBattle);
    }
  }

  for (const auto& [effect, condition] : snapshot(conditions())) {
    if (!condition) continue;
    condition->justApplied = false;
    if (!effect || !effect->active) continue;
    effect->duration -= step;
    condition->currentDelay += step;
    // Periodic acts are only for conditions that count no turns; the others act or end in
    // startTurn(). The gathered delay falls back to 0, not to the remainder: with a frequency of
    // 100, a step of 250 gives one act and carries nothing over.
    if (condition->currentDelay >= condition->frequency && condition->activeTurns == 0) {
      condition->currentDelay = 0;
      condition->actNow();
    }
  }

  // Endings come after the acts, so a condition whose time runs out in this step can still act one
  // last time.
  for (const auto& [effect, condition] : snapshot(conditions())) {
    if (!condition || !effect) continue;
    // Outside battle what fades after battle goes at once, even a
    // condition that never expires: nothing else would end it.
    bool fades = !inBattle && effect->fadesAfterBattle;
    bool ended = !effect->active || expired(*effect);
    if (fades || (ended && !condition->neverExpires)) {
      condition->remove();
      fadeSpeakCheck(*effect, inBattle);
    }
  }

  // Outside battle this stores the length of the step, so the clock has to be set back to 0 before
  // a battle's readings are compared with it.
  if (time != 0) lastDelay = time;
  // Has to be false before auditAfterBattle() is called, or that would only postpone itself again.
  updating = false;
  if (battleEndedDuringUpdate) {
    battleEndedDuringUpdate = false;
    auditAfterBattle();
  } else {
    auditExpired();
  }
}

// Looks only at the first target and the first type. If another active effect of that type still
// holds the target, nothing has faded for the player and no notice is spoken.
void SpellTracker::fadeSpeakCheck(const SpellEffect& effect, bool inBattle) const {
  const actors::Actor* first = effect.targets.empty() ? nullptr : effect.targets.front().get();
  if (first && effectActiveOnActor(effect.firstType(), first)) return;
  if (effect.announceFade || (inBattle && effect.announceFadeOnlyInBattle)) effect.speakFade();
}

TurnStart SpellTracker::startTurn(const ActorPtr& actor, const std::function<void()>& afterAct,
                                  const std::function<bool()>& stillIn) {
  if (!actor) return TurnStart::Ended;
  auto mine = [&](const std::shared_ptr<SpellEffect>& e, const std::shared_ptr<ConditionMold>& c) {
    return e && c && e->active && c->target == actor;
  };
  for (const auto& [effect, condition] : snapshot(conditions())) {
    if (!mine(effect, condition) || condition->activeTurns <= 0) continue;
    // A count of 3 becomes 2 and the condition goes on; a count of 1 becomes 0 and it acts or is
    // removed. Conditions already at 0 were skipped above and never reach this.
    if (--condition->activeTurns > 0) continue;
    if (condition->actOnExpire) {
      condition->actNow();
      if (afterAct) afterAct();
    } else {
      condition->remove();
    }
  }
  // An act above may have killed the actor or ended its part in the battle, so this comes before
  // any turn is taken.
  if (actor->dead || (stillIn && !stillIn())) return TurnStart::Ended;

  std::vector<std::shared_ptr<ConditionMold>> taking;
  // A new snapshot, because the acts and removals above may have changed the maps.
  for (const auto& [effect, condition] : snapshot(conditions())) {
    if (!mine(effect, condition)) continue;
    if (condition->missesTurn) {
      taking.push_back(condition);
    } else if (condition->hasChanceToMissTurn) {
      double draw = core::randomFloat(0, 1);
      // With a chance of 0.25 a draw of 0.2 takes the turn and one of 0.25 does not. The draw is
      // made even if an earlier condition has already taken the turn.
      if (draw < condition->chanceToMissTurn) taking.push_back(condition);
    }
  }
  if (taking.empty()) return TurnStart::Goes;
  if (!taking.front()->missedTurnMessage.empty())
    speech::speechManager().speak(taking.front()->missedTurnMessage);
  // Every condition that took part counts the lost turn, though only the first one's message is
  // spoken. A missedTurns of 2 lasts two lost turns; one that starts at 0 is not counted and is
  // not ended here.
  for (const auto& condition : taking)
    if (condition->missedTurns > 0 && --condition->missedTurns == 0) condition->remove();
  return TurnStart::Lost;
}

// A count that reaches 0 here is passed over by startTurn(), and from then on update() may run the
// condition's periodic acts.
void SpellTracker::explorationStep() {
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && effect->active && condition->activeTurns > 0) --condition->activeTurns;
}

// ---------------------------------------------------------------- events

void SpellTracker::endWhere(const actors::Actor& actor, const std::function<bool(const ConditionMold&)>& test) {
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && effect->active && effect->lists(&actor) && test(*condition)) condition->remove();
}

void SpellTracker::actorActed(const actors::Actor& actor) {
  // justApplied is cleared by the next update() that runs its passes; until then acting does not
  // end the condition.
  endWhere(actor, [](const ConditionMold& c) { return c.fadesOnAction && !c.justApplied; });
}

void SpellTracker::actorStruck(const actors::Actor& actor) {
  endWhere(actor, [](const ConditionMold& c) { return c.fadesOnHit; });
}

void SpellTracker::instigatorDied(const actors::Actor& instigator) {
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && effect->active && condition->fadesWhenInstigatorDies &&
        condition->instigator.get() == &instigator)
      condition->remove();
}

void SpellTracker::applyOnHit(const ActorPtr& target, const std::shared_ptr<actors::Part>& part,
                              const std::vector<std::shared_ptr<ConditionMold>>& templates) {
  for (const auto& tmpl : templates) {
    if (!tmpl || tmpl->activationType != ActivationType::OnHit) continue;
    double draw = core::randomFloat(0, 1);
    // A draw equal to the chance still lands, so a procChance of 1 lands on every draw from 0 to
    // 1.
    if (draw > tmpl->procChance) continue;
    if (auto made = tmpl->applyToPart(target, part, tmpl)) trackCondition(made);
  }
}

// Does not ask whether an effect is active. The entries stay in the maps, marked inactive, until
// an audit erases them.
void SpellTracker::encounterPlayerDefeated(const ActorList& foes) {
  auto listsFoe = [&](const SpellEffect& e) {
    return std::any_of(foes.begin(), foes.end(), [&](const ActorPtr& f) { return e.lists(f.get()); });
  };
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && listsFoe(*effect)) {
      condition->remove();
      effect->active = false;
    }
  for (const auto& [effect, spell] : snapshot(spells()))
    if (effect && listsFoe(*effect)) {
      if (spell) spell->remove();
      effect->active = false;
    }
}

// The host's death-bound effects go first, so listeners, told last, see them already removed.
// Listeners are told even without a host; the death cue needs one that is really dead.
void SpellTracker::onActorDeathFromCondition(const SpellTrackerEventArgs& args) {
  if (args.host) {
    clearDeathConditions(*args.host);
    if (args.host->dead) {
      combat::battleSoundQueue().enqueueSound(args.host->deathCue(), 0);
      core::detach(combat::battleSoundQueue().play());
    }
  }
  actorDiedFromCondition.notify(*this, args);
}

void SpellTracker::onActorTurnedFromCondition(const SpellTrackerEventArgs& args) {
  actorTurnedFromCondition.notify(*this, args);
}

void SpellTracker::conditionDied(ConditionMold& condition, const ConditionEventArgs& args) {
  // This owning pointer keeps the condition alive through its own removal and is what the
  // listeners receive.
  std::shared_ptr<ConditionMold> self = condition.weak_from_this().lock();
  if (args.host) seams().recordConditionDeath(*args.host, self);
  if (condition.removesOnDeath) condition.remove();
  SpellTrackerEventArgs out;
  out.host = args.host;
  out.activeCondition = self;
  onActorDeathFromCondition(out);
}

void SpellTracker::conditionTurned(ConditionMold& condition, const ConditionEventArgs& args) {
  SpellTrackerEventArgs out;
  out.host = args.host;
  out.activeCondition = condition.weak_from_this().lock();
  onActorTurnedFromCondition(out);
}

// ---------------------------------------------------------------- tracking

void SpellTracker::trackCondition(const std::shared_ptr<ConditionMold>& condition) {
  if (!condition) return;
  // An effect already in the map keeps its entry, so tracking twice changes nothing there.
  if (condition->effect && !conditions().contains(condition->effect)) conditions().set(condition->effect, condition);
  auto hook = [this](std::vector<ConditionListener>& list, auto handler) {
    // Entries without a handler are dropped first; one with this owner would otherwise pass for a
    // live hook and the handler would never be added.
    list.erase(std::remove_if(list.begin(), list.end(), [](const ConditionListener& l) { return !l.handler; }),
               list.end());
    bool hooked = std::any_of(list.begin(), list.end(), [this](const ConditionListener& l) { return l.owner == this; });
    if (!hooked) list.push_back({this, handler});
  };
  hook(condition->actorDied,
       [this](ConditionMold& c, const ConditionEventArgs& a) { conditionDied(c, a); });
  hook(condition->actorTurned,
       [this](ConditionMold& c, const ConditionEventArgs& a) { conditionTurned(c, a); });
}

// The entries are already in the map, so this only puts missing handlers back.
void SpellTracker::reinitialize() {
  for (const auto& [effect, condition] : snapshot(conditions())) trackCondition(condition);
}

void SpellTracker::clearEffectsOn(const actors::Actor& actor) {
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && effect->lists(&actor)) condition->remove();
  for (const auto& [effect, spell] : snapshot(spells()))
    if (effect && spell && effect->lists(&actor)) spell->remove();
}

void SpellTracker::clearDeathConditions(const actors::Actor& actor) {
  for (const auto& [effect, spell] : snapshot(spells()))
    if (effect && spell && effect->lists(&actor) && spell->removesOnDeath) {
      spell->remove();
      // A condition's act can kill its host inside update(), whose last pass then checks for a
      // fade notice; clearing this keeps that ordinary notice from following the death.
      effect->announceFade = false;
    }
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && effect->lists(&actor) && condition->removesOnDeath) {
      condition->remove();
      effect->announceFade = false;
    }
}

// Only erases entries and calls no remove(), so whatever has to be undone must be undone before. A
// condition that never expires stays while its effect is active, whatever its duration.
void SpellTracker::auditExpired() {
  for (const auto& [effect, spell] : snapshot(spells()))
    if (!effect || !effect->active || expired(*effect)) spells().erase(effect);
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (!effect || !condition || !effect->active || (expired(*effect) && !condition->neverExpires))
      conditions().erase(effect);
}

void SpellTracker::auditAfterBattle() {
  // The running update() still has passes to make, so it is left to call this again at its end.
  if (updating) {
    battleEndedDuringUpdate = true;
    return;
  }
  lastDelay = 0;
  for (const auto& [effect, spell] : snapshot(spells())) {
    if (!effect || !effect->fadesAfterBattle) continue;
    if (spell && effect->active) spell->remove();
    // A duration of 0 makes the audit below erase the entry.
    effect->duration = 0;
  }
  for (const auto& [effect, condition] : snapshot(conditions())) {
    if (!effect || !condition || !effect->active || !effect->fadesAfterBattle) continue;
    effect->duration = 0;
    condition->remove();
  }
  auditExpired();
}

// Collects first and removes afterwards, each effect once even if it is in both maps. Conditions
// are matched by their own target, not by the effect's list.
void SpellTracker::removeAllEffectsOn(const actors::Actor& actor) {
  std::vector<std::shared_ptr<SpellEffect>> found;
  auto add = [&](const std::shared_ptr<SpellEffect>& e) {
    if (e && std::find(found.begin(), found.end(), e) == found.end()) found.push_back(e);
  };
  for (const auto& [effect, spell] : spells())
    if (effect && effect->lists(&actor)) add(effect);
  for (const auto& [effect, condition] : conditions())
    if (condition && condition->target.get() == &actor) add(effect);
  for (const auto& e : found) removeEffect(e);
}

void SpellTracker::removeEffect(const std::shared_ptr<SpellEffect>& effect) {
  if (!effect) return;
  if (const auto* spell = spells().get(effect)) {
    if (*spell && effect->active) (*spell)->remove();
    effect->duration = 0;
  }
  if (const auto* condition = conditions().get(effect)) {
    if (*condition && effect->active) (*condition)->remove();
    effect->duration = 0;
  }
  // Set last, because both remove() calls above depend on the effect still being active. The
  // entries themselves wait for an audit.
  effect->active = false;
}

// An effect that holds the type among others ends as a whole.
void SpellTracker::removeEffectBySpellEffect(SpellEffectType type, const actors::Actor& actor) {
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && effect->holds(type) && effect->lists(&actor)) removeEffect(effect);
  for (const auto& [effect, spell] : snapshot(spells()))
    if (effect && effect->holds(type) && effect->lists(&actor)) removeEffect(effect);
}

// Shapes not marked to fade after battle are left alone. The entries get a duration of 0 and are
// erased by the next audit.
void SpellTracker::revertForms() {
  auto isForm = [](const SpellEffect& e) {
    return e.active && e.fadesAfterBattle && (e.holds(SpellEffectType::Polymorphed) || e.holds(SpellEffectType::ShapeChange));
  };
  for (const auto& [effect, spell] : snapshot(spells()))
    if (effect && isForm(*effect)) {
      if (spell) spell->remove();
      effect->duration = 0;
    }
  for (const auto& [effect, condition] : snapshot(conditions()))
    if (effect && condition && isForm(*effect)) {
      effect->duration = 0;
      condition->remove();
    }
}

}  // namespace magic
