/*
 * Sets up one battle and keeps its two sides, its names and its turn queue in step. The
 * constructor ties the battle to the spell tracker and ends leftover effects; initialize then
 * queues both sides, names the foes, sets the first delays and hooks passive abilities into the
 * handler lists. Later arrivals repeat those steps through addCombatant. A fighter stands in
 * several lists at once (its side, its side's entries, the queue, allFighters), so joining and
 * leaving must go through the methods that update them together.
 */
#include "combat/encounter.h"

#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "actors/player.h"
#include "combat/ai.h"
#include "combat/battle_conditions.h"
#include "combat/combat_deps.h"
#include "combat/constants.h"
#include "core/global_reset.h"
#include "core/random.h"
#include "magic/condition_mold.h"
#include "magic/spell_tracker.h"
#include "menus/menu.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace combat {

void sayBlocking(const std::string& key, const text::Params& params) {
  combatDeps().speakNoAsync(text::text(key, params), params);
}
void say(const std::string& key, const text::Params& params) {
  speech::speechManager().speak(text::text(key, params));
}

namespace {

TrackerHandlers& slotOfTrackerHandlers() {
  static TrackerHandlers h;
  return h;
}
// A global reset only empties the slot; it does not call the stored detachers.
const core::ResetHook kReset([] { slotOfTrackerHandlers() = TrackerHandlers{}; });

bool isMember(const ActorList& list, const actors::Actor* a) {
  return std::any_of(list.begin(), list.end(), [&](const auto& x) { return x.get() == a; });
}

}  // namespace

TrackerHandlers& trackerHandlers() { return slotOfTrackerHandlers(); }

// Each stored function takes its hook off the tracker. Emptying the slot afterwards makes a second
// call harmless and clears the owner.
void TrackerHandlers::detach() {
  if (died) died();
  if (turned) turned();
  *this = TrackerHandlers{};
}

// The owner test matters when an older battle is destroyed after a newer one has begun: the newer
// one's hooks then stay in place.
Encounter::~Encounter() {
  // The hooks hold this encounter: they go with it.
  if (trackerHandlers().owner == this) trackerHandlers().detach();
}

// Walking a copy lets a handler add to the list it was called from, as a newcomer's passives do.
// What is added waits for the next firing.
void Encounter::fire(const HandlerList& list, const EncounterEventArgs& args) {
  HandlerList copy = list;
  for (const auto& h : copy) h(*this, args);
}

Encounter::Encounter() = default;

Encounter::Encounter(EncounterType t, std::shared_ptr<void> object, std::shared_ptr<dungeon::Dungeon> dungeon,
                     std::shared_ptr<actors::Player> player, magic::SpellTracker* tracker,
                     std::shared_ptr<dungeon::UnlockedList> unlocked, audio::GameMedia* gameMedia)
    : type(t),
      typeObject(std::move(object)),
      spellsTracker(tracker),
      _dungeon(std::move(dungeon)),
      _player(std::move(player)),
      unlockedList(std::move(unlocked)),
      media(gameMedia) {
  // 2. Hits end the conditions that fade on a hit; a defeat ends the foes'.
  hitHandlers.push_back([](Encounter& e, const EncounterEventArgs& a) {
    if (e.spellsTracker && a.target) e.spellsTracker->actorStruck(*a.target);
  });
  playerDefeated.push_back([](Encounter& e, const EncounterEventArgs& a) {
    if (e.spellsTracker) e.spellsTracker->encounterPlayerDefeated(a.foes);
  });
  // 3. Only the newest battle listens to the tracker.
  TrackerHandlers& slot = trackerHandlers();
  // This runs even when no tracker is given, so a battle without one still silences the battle
  // before it.
  slot.detach();
  if (tracker) {
    slot.tracker = tracker;
    slot.owner = this;
    // The hooks hold a bare pointer to this battle, which is why the destructor has to detach
    // them.
    slot.died = tracker->actorDiedFromCondition.add(
        [this](magic::SpellTracker&, const magic::SpellTrackerEventArgs& a) {
          if (a.host) checkLifeSigns(a.host, true);
        });
    slot.turned = tracker->actorTurnedFromCondition.add(
        [this](magic::SpellTracker& from, const magic::SpellTrackerEventArgs& a) {
          if (!a.host) return;
          if (a.activeCondition && a.activeCondition->effect) from.removeEffect(a.activeCondition->effect);
          a.host->turned = true;
          // The friend and enemy lists read targetNPC to choose a side: a host standing among the
          // foes gets false and counts with them, any other host gets true.
          if (a.host->ai) a.host->ai->targetNPC = !isMember(foes, a.host.get());
        });
    // 5. What was meant to last only through the last battle ends.
    for (const auto& [effect, spell] : magic::SpellTracker::spells())
      if (effect && effect->active) {
        effect->duration = 0;
        tracker->removeEffect(effect);
      }
    // Active spells all ended above, but a condition ends here only if it is marked to fade after
    // battle; the others carry over into this one.
    for (const auto& [effect, condition] : magic::SpellTracker::conditions())
      if (effect && effect->active && effect->fadesAfterBattle) {
        effect->duration = 0;
        tracker->removeEffect(effect);
      }
  }
}

void Encounter::fireOnTakenAction(const ActorPtr& actor) {
  EncounterEventArgs a;
  a.attacker = actor;
  onTakenAction(a);
}

// The delay grows as the actor gets slower than the fastest one. With base 100, no modifier and a
// draw of 1.25 the base becomes 125; at speed 1 against a best speed of 2 the result is 250. The
// minimum speed bounds the best speed from below and is handed to the divisor's guard, so a speed
// of zero is provided for.
int32_t Encounter::computeDelay(double speed, double base) {
  base = base + std::trunc(base * actionSpeedModifier);
  double draw = core::randomFloat(1, 1.3);
  base = std::trunc(base * draw);
  double best = std::max(bestSpeed, MINIMUM_COMBAT_SPEED);
  return truncToInt(best / safeDivisor(speed, MINIMUM_COMBAT_SPEED) * base);
}

std::shared_ptr<Combatant> Encounter::getNextCombatant() {
  auto entry = turnBasedQueue.getNext();
  if (entry->fighter) {
    entry->fighter->ready = true;
    entry->fighter->resetActiveAbilities();
  }
  // What the previous turn gathered must not leak into this one.
  turnAttributes = TurnAttributes{};
  return entry;
}

// Hooks the actor's job and race abilities into the battle's handler lists. Each call appends
// again, so it should run once for each fighter who joins. The hooks share ownership of the
// ability and keep it alive as long as the lists.
void Encounter::setPassiveAbilityEvents(const ActorPtr& actor) {
  std::vector<std::shared_ptr<magic::AbilityMold>> passives;
  auto addOnce = [&](const std::shared_ptr<magic::AbilityMold>& a) {
    // Two jobs, or a job and the race, may share one ability object; comparing pointers keeps it
    // from firing twice for one event.
    if (a && a->type == AbilityType::Passive && std::find(passives.begin(), passives.end(), a) == passives.end())
      passives.push_back(a);
  };
  for (const auto& job : actor->job)
    for (const auto& a : job->abilities) {
      addOnce(a);
      // Watching for ability use is separate from being passive, so this applies to a job ability
      // of whatever type. Race abilities are not asked.
      if (a && a->watchesAbilityUse)
        actorUsedAbility.push_back([a](Encounter& e, const EncounterEventArgs& args) { a->onAbilityUsed(&e, args); });
    }
  if (actor->race)
    for (const auto& a : actor->race->abilities) addOnce(a);
  for (const auto& a : passives) {
    EncounterHandler hook = [a](Encounter& e, const EncounterEventArgs& args) { a->onEncounterEvent(&e, args); };
    switch (a->activation) {
      case AbilityActivation::AfterAttack: afterAttackHandlers.push_back(hook); break;
      case AbilityActivation::BeforeAttack: beforeAttackHandlers.push_back(hook); break;
      case AbilityActivation::OnAction: takenActionHandlers.push_back(hook); break;
      case AbilityActivation::BeforeCompletionCheck: beforeCompletionHandlers.push_back(hook); break;
      default: break;
    }
  }
}

// The order matters throughout: entries must be queued before the best speed is found, and the
// best speed known before any delay is worked out.
void Encounter::initialize() {
  if (spellsTracker) spellsTracker->startBattleClock();
  for (const auto& hero : heroes) {
    hero->finalizeAbilities();
    auto entry = std::make_shared<Combatant>(Combatant{hero, 0, hero->name()});
    friendlyCombatants.push_back(entry);
    turnBasedQueue.add(entry);
    setPassiveAbilityEvents(hero);
  }
  // This also creates the foes' entries, so it has to come before they are queued.
  nameCombatants();
  for (const auto& e : enemyCombatants) turnBasedQueue.add(e);
  bestSpeed = 0;
  for (const auto& e : turnBasedQueue.combatants)
    if (e->fighter && e->fighter->speed() > bestSpeed) bestSpeed = e->fighter->speed();
  for (const auto& e : turnBasedQueue.combatants) e->delay += computeDelay(e->fighter->speed(), 100);
  allFighters = heroes;
  allFighters.insert(allFighters.end(), foes.begin(), foes.end());
  // The excess is worked out once, before the loop that scales each foe by it.
  overLevelExcess = computeOverLevelExcess();
  for (const auto& foe : foes) applyOverLevel(*foe);
  for (const auto& foe : foes) {
    setPassiveAbilityEvents(foe);
    if (foe->sounds.encountered.hasCue()) combatDeps().playCue(foe->sounds.encountered.nextCue().value_or(""));
  }
  // Added last, so the passives hooked above answer an action before the tracker hears of it.
  takenActionHandlers.push_back([](Encounter& e, const EncounterEventArgs& a) {
    if (e.spellsTracker && a.attacker) e.spellsTracker->actorActed(*a.attacker);
  });
}

// Gives unnamed foes a number when they share a label of race and job. The count runs by race, not
// by label: two orc archers and two orc guards, in that order, become archers 1 and 2 and guards 3
// and 4. A foe with a label of its own gets no number and uses none up.
void Encounter::nameCombatants() {
  auto labelOf = [](const actors::Actor& a) {
    std::string race = a.race ? a.race->name : std::string();
    if (!a.job.empty() && a.job.front()->type != JobType::None) return race + " " + a.jobTitle();
    return race;
  };
  for (const auto& foe : foes) {
    foe->finalizeAbilities();
    std::string label = labelOf(*foe);
    std::string name = foe->named ? foe->name() : label;
    if (!foe->named) {
      int32_t same = 0;
      for (const auto& other : foes)
        if (!other->named && labelOf(*other) == label && ++same >= 2) break;
      if (same >= 2) {
        std::string race = foe->race ? foe->race->name : std::string();
        int32_t n = raceNumbers.contains(race) ? raceNumbers.at(race) + 1 : 1;
        raceNumbers.set(race, n);
        name = label + " " + std::to_string(n);
      }
    }
    foe->combatName = name;
    enemyCombatants.push_back(std::make_shared<Combatant>(Combatant{foe, 0, name}));
  }
}

// Only living heroes who gain experience count towards the mean. A mean level of 8 on floor index
// 4, where 4.7 is expected, gives 8 - 4.7 - 2 = 1.3. With nobody to count the mean is 0 and so is
// the excess.
double Encounter::computeOverLevelExcess() const {
  if (!_player || _player->mode != GameMode::Campaign) return 0;
  double sum = 0;
  int32_t n = 0;
  for (const auto& h : heroes)
    if (!h->dead && h->gainsExperience) sum += h->experienceLevel, ++n;
  double mean = n ? sum / n : 0;
  // The clamp keeps the index inside the table of 25 floors.
  int32_t floor = std::clamp(_player->floor(), 0, 24);
  return std::max(0.0, mean - EXPECTED_HERO_LEVEL[static_cast<size_t>(floor)] - overLevelTuning.slack);
}

void Encounter::applyOverLevel(actors::Actor& foe) const {
  if (!_player || _player->mode != GameMode::Campaign) return;
  double scale = overLevelExcess;
  if (foe.challenge == ChallengeType::Boss || foe.challenge == ChallengeType::MajorEncounter)
    scale *= overLevelTuning.bossScale;
  double old = foe.overLevel;
  if (std::abs(scale - old) <= 1e-9) return;
  // Dividing by the old factor takes out the earlier scaling, so a foe can be scaled again without
  // compounding. Threat 10 at scale 2 becomes 10 * 1.3 = 13, and a later scale of 0 brings it back
  // to 10.
  foe.threat *= (1 + overLevelTuning.damage * scale) / (1 + overLevelTuning.damage * old);
  foe.overLevel = scale;
  std::string tell = text::text("combat.overLevel.tell");
  // The old tell goes first, so a rescaled foe carries it once at most, and not at all when the
  // scale is 0.
  std::erase(foe.affixTells, tell);
  if (scale > 0) foe.affixTells.push_back(tell);
}

// Brings a fighter into a running battle. A newcomer to be named gets a number even if it is the
// first of its race, and the count goes on from the numbers already given out.
void Encounter::addCombatant(const std::shared_ptr<Combatant>& entry, bool friendly, bool name) {
  const ActorPtr& f = entry->fighter;
  if (friendly) {
    friendlyCombatants.push_back(entry);
    heroes.push_back(f);
  } else {
    enemyCombatants.push_back(entry);
    foes.push_back(f);
    applyOverLevel(*f);
  }
  if (name && !f->named) {
    std::string race = f->race ? f->race->name : std::string();
    int32_t n = raceNumbers.contains(race) ? raceNumbers.at(race) + 1 : 1;
    raceNumbers.set(race, n);
    entry->battleName = entry->battleName + " " + std::to_string(n);
    f->combatName = entry->battleName;
  }
  f->finalizeAbilities();
  setPassiveAbilityEvents(f);
  // The newcomer starts behind everyone in the queue: if the highest delay is 310, it enters at
  // 311.
  entry->delay = turnBasedQueue.highestDelay() + 1;
  turnBasedQueue.add(entry);
  // The newcomer may be the fastest. Delays already gathered stay as they are; only later ones are
  // measured against the new best.
  bestSpeed = 0;
  for (const auto& e : turnBasedQueue.combatants)
    if (e->fighter && e->fighter->speed() > bestSpeed) bestSpeed = e->fighter->speed();
  if (f->sounds.encountered.hasCue()) combatDeps().playCue(f->sounds.encountered.nextCue().value_or(""));
  allFighters.push_back(f);
}

// The best speed is not worked out again here, so later delays are still measured against a fast
// fighter who has left, until someone else joins.
void Encounter::removeCombatant(const std::shared_ptr<Combatant>& entry, bool friendly) {
  turnBasedQueue.remove(entry);
  auto& entries = friendly ? friendlyCombatants : enemyCombatants;
  auto& side = friendly ? heroes : foes;
  std::erase(entries, entry);
  std::erase(side, entry->fighter);
  std::erase(allFighters, entry->fighter);
}

void Encounter::nameCombatant(const ActorPtr& actor, const std::string& suffix) {
  for (const auto& e : turnBasedQueue.combatants)
    if (e->fighter == actor) {
      e->battleName += " " + suffix;
      actor->combatName = e->battleName;
    }
}

std::string Encounter::getBattleName(const actors::Actor& actor) const {
  for (const auto& e : enemyCombatants)
    if (e->fighter.get() == &actor) return e->battleName;
  return actor.name();
}

std::string Encounter::getTimeLine() const {
  std::vector<std::shared_ptr<Combatant>> living;
  for (const auto& e : turnBasedQueue.combatants)
    if (e->fighter && !e->fighter->dead) living.push_back(e);
  // The sort works on a separate list and leaves the queue's own order alone. Being stable, it
  // keeps fighters with equal delays in queue order.
  std::stable_sort(living.begin(), living.end(), [](const auto& a, const auto& b) { return a->delay < b->delay; });
  std::string out;
  for (const auto& e : living) out += e->battleName + ", ";
  return out;
}

// A confused actor's side is drawn anew on each call, and apart from the draw for its enemies, so
// both lists can name the same side. Keep the result if one decision needs it twice.
ActorList Encounter::getMyFriendsList(const actors::Actor& actor) {
  if (effectOn(SpellEffectType::Confusion, actor)) return core::nextRandom() > 0.5 ? foes : heroes;
  bool withHeroes = (actor.ai && actor.ai->targetNPC) || actor.isPlayerCharacter();
  if (withHeroes) {
    // Charm swaps the answer for one who counts with the heroes: it gets the foes, unless it
    // stands among the foes itself, when it gets the heroes.
    if (effectOn(SpellEffectType::Charmed, actor)) return isMember(foes, &actor) ? heroes : foes;
    return heroes;
  }
  return foes;
}

ActorList Encounter::getMyEnemyList(const actors::Actor& actor) {
  if (effectOn(SpellEffectType::Confusion, actor)) return core::nextRandom() > 0.5 ? foes : heroes;
  bool withHeroes = (actor.ai && actor.ai->targetNPC) || actor.isPlayerCharacter();
  if (withHeroes) {
    if (effectOn(SpellEffectType::Charmed, actor)) return isMember(foes, &actor) ? foes : heroes;
    return foes;
  }
  return heroes;
}

// Only foes who would act too early are moved. If the slowest hero waits at 240, a foe at 180 goes
// to 241 and one at 300 stays.
void Encounter::heroesStrikeFirst() {
  int32_t high = 0;
  for (const auto& e : friendlyCombatants) high = std::max(high, e->delay);
  for (const auto& e : enemyCombatants) e->delay = std::max(e->delay, high + 1);
}

std::vector<menus::MenuItem> Encounter::enemyMenu() const {
  auto build = [this](bool withHidden) {
    std::vector<menus::MenuItem> items;
    for (size_t i = 0; i < enemyCombatants.size(); ++i) {
      const auto& e = enemyCombatants[i];
      if (!e->fighter || e->fighter->dead) continue;
      if (!withHidden && effectOn(SpellEffectType::Hidden, *e->fighter)) continue;
      menus::MenuItem item;
      item.name = e->battleName;
      // The id is the place in enemyCombatants, not the row in the menu. With the second of three
      // foes dead the ids are 0 and 2.
      item.id = static_cast<int32_t>(i);
      item.element = menus::MenuPayload::object(e->fighter);
      items.push_back(std::move(item));
    }
    return items;
  };
  auto items = build(false);
  // If every living foe is hidden they are listed after all, so the menu is empty only when no foe
  // lives.
  return items.empty() ? build(true) : items;
}

std::shared_ptr<menus::Menu> Encounter::getActiveMenu(const std::shared_ptr<menus::Menu>& menu) const {
  // With no hero queued the player goes back to the menu before this one, if there is one.
  if (battleQueue.empty()) return menu ? menu->previousMenu : nullptr;
  return battleQueue.front()->getBattleMenu();
}

bool Encounter::enemiesPresent() const {
  return std::any_of(foes.begin(), foes.end(), [](const auto& f) { return !f->dead; });
}

bool Encounter::isFriendlySpell(const magic::AbilityMold& spell) { return spell.disposition == Disposition::Beneficial; }

// One objecting ability of the actor's race is enough. Job abilities are not consulted.
bool Encounter::staysHand(const actors::Actor& actor, const ActorPtr& target) {
  if (!actor.race) return false;
  for (const auto& a : actor.race->abilities)
    if (a && a->staysHandAgainst(target, this)) return true;
  return false;
}

void Encounter::changeStance(actors::Actor& actor, Stance stance) {
  actor.stance = stance;
  if (stance == Stance::Defensive) say("combat.defend.bracesChosen", {{"name", actor.name()}});
}

void Encounter::standUp(actors::Actor& actor) {
  // Only a sitting actor gets up here; a prone one stays down.
  if (!actor.canStand || actor.bodyPosition != BodyPosition::Sitting) return;
  actor.bodyPosition = BodyPosition::Standing;
  say(actor.canFly ? "combat.stand.takesFlight" : "combat.stand.getsBackUp", {{"name", actor.name()}});
}

// Each pass kills the living foes and runs the completion check, for at most 5 passes while the
// battle stays active. The result says that a battle was running at the start, not that it has
// ended.
bool Encounter::winForTesting() {
  if (!active) return false;
  for (int32_t i = 0; i < 5 && active; ++i) {
    for (const auto& f : foes)
      if (!f->dead) {
        f->dead = true;
        checkLifeSigns(f, false);
      }
    checkBattleCompletion(_player);
  }
  return true;
}

void Encounter::turnName(const actors::Actor& actor, const std::string& name, bool fromShadows) {
  std::string key;
  bool down = actor.bodyPosition == BodyPosition::Sitting || actor.bodyPosition == BodyPosition::Prone;
  bool flying = actor.bodyPosition == BodyPosition::Flying || actor.flying;
  // Being down outranks flying, so a flier on the ground is announced as on the ground.
  if (down) key = fromShadows ? "combat.turn.onTheGroundFromTheShadows" : "combat.turn.onTheGround";
  else if (flying) key = fromShadows ? "combat.turn.flyingFromTheShadows" : "combat.turn.flying";
  else key = fromShadows ? "combat.turn.fromTheShadows" : "combat.turn.plain";
  std::string trimmed = name;
  // A name made only of spaces becomes empty here, and the second erase copes with that: the
  // failed search plus one wraps to 0.
  trimmed.erase(0, trimmed.find_first_not_of(' '));
  trimmed.erase(trimmed.find_last_not_of(' ') + 1);
  sayBlocking(key, {{"name", trimmed}});
}

}  // namespace combat
