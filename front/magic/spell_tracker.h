#pragma once
// The one tracker of every active spell effect and condition. It advances
// them on the battle clock or on exploration steps, runs the conditions'
// periodic acts, ends them with spoken fade notices and cleans up after
// battles. Time is counted in delay units: in battle the clock reads the
// gathered delay of the combatant whose turn starts; outside battle each
// exploration step and each rest advances it by 100.
//
// The two maps are shared by every instance (there is one in practice) and
// keyed by the effect object; they keep insertion order, and every pass
// walks a snapshot, so that acts and removals may change the maps while a
// pass runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/listeners.h"
#include "core/ordered_map.h"
#include "magic/cast_records.h"
#include "magic/spell_effect.h"

namespace actors {
class Part;
}

namespace magic {

class ConditionMold;
class MagicMold;
struct ConditionEventArgs;

using SpellMap = core::OrderedMap<std::shared_ptr<SpellEffect>, std::shared_ptr<MagicMold>>;
using ConditionMap = core::OrderedMap<std::shared_ptr<SpellEffect>, std::shared_ptr<ConditionMold>>;

struct SpellTrackerEventArgs {
  ActorPtr host;
  std::shared_ptr<ConditionMold> activeCondition;
  std::shared_ptr<MagicMold> activeSpell;
  bool dayChange = false;
};

// What the start of a battle turn leaves for the battle to do.
enum class TurnStart {
  Goes,   // the turn goes on
  Ended,  // the actor died or left the battle while its conditions counted
  Lost,   // a condition took the turn; the actor pays the base turn cost
};

class SpellTracker {
 public:
  static constexpr const char* saveClass = "SpellTracker";

  using Listener = std::function<void(SpellTracker&, const SpellTrackerEventArgs&)>;

  // The maps every instance shares.
  static SpellMap& spells();
  static ConditionMap& conditions();
  SpellMap& activeSpells() { return spells(); }
  ConditionMap& activeConditions() { return conditions(); }
  void setActiveSpells(SpellMap map) { spells() = std::move(map); }
  void setActiveConditions(ConditionMap map) { conditions() = std::move(map); }

  double currentDelay = 0;  // the step of the update under way
  double lastDelay = 0;     // the battle clock at the last update
  bool updating = false;
  bool battleEndedDuringUpdate = false;
  core::Listeners<SpellTracker&, const SpellTrackerEventArgs&> actorDiedFromCondition;
  core::Listeners<SpellTracker&, const SpellTrackerEventArgs&> actorTurnedFromCondition;

  // The shared maps are saved with the run itself and the listeners never
  // are; what is left is the clock.
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("currentDelay", self.currentDelay);
    v("lastDelay", self.lastDelay);
    v("updating", self.updating);
    v("battleEndedDuringUpdate", self.battleEndedDuringUpdate);
  }

  // --- time
  void startBattleClock() { lastDelay = 0; }
  // Advances every effect to the clock reading (in battle) or by the time
  // (outside), then audits.
  void update(bool inBattle, double time);
  // At the start of one of the actor's battle turns: its conditions count a
  // turn (ending, or acting when they act on expiry, each act followed by
  // afterAct, the battle's completion check); then, unless stillIn answers
  // false, one that takes the turn takes it.
  TurnStart startTurn(const ActorPtr& actor, const std::function<void()>& afterAct = {},
                      const std::function<bool()>& stillIn = {});
  // At an exploration step: every condition counting turns counts one;
  // none ends here.
  void explorationStep();

  // --- events
  // The actor acted: its conditions that fade on action end, unless made
  // during this very action.
  void actorActed(const actors::Actor& actor);
  // The actor was struck: its conditions that fade on a hit end.
  void actorStruck(const actors::Actor& actor);
  // The instigator died: the conditions it caused that fade with it end.
  void instigatorDied(const actors::Actor& instigator);
  // A weapon's condition templates on a hit: each that works on hit and
  // whose chance a draw meets starts at the struck part and is tracked.
  void applyOnHit(const ActorPtr& target, const std::shared_ptr<actors::Part>& part,
                  const std::vector<std::shared_ptr<ConditionMold>>& templates);
  // The party lost to these foes: everything on them ends.
  void encounterPlayerDefeated(const ActorList& foes);
  void onActorDeathFromCondition(const SpellTrackerEventArgs& args);
  void onActorTurnedFromCondition(const SpellTrackerEventArgs& args);

  // --- tracking and removal
  // Adds the condition under its effect and hooks the tracker's death and
  // turn handlers onto it once.
  void trackCondition(const std::shared_ptr<ConditionMold>& condition);
  // Tracks every condition of the map again (after a load).
  void reinitialize();
  void clearEffectsOn(const actors::Actor& actor);
  void clearDeathConditions(const actors::Actor& actor);
  void auditExpired();
  void auditAfterBattle();
  void removeAllEffectsOn(const actors::Actor& actor);
  // Undoes the effect (once: only while it is active) and ends its time.
  void removeEffect(const std::shared_ptr<SpellEffect>& effect);
  void removeEffectBySpellEffect(SpellEffectType type, const actors::Actor& actor);
  // Ends the changes of shape that fade after battle (a won battle).
  void revertForms();
  void fadeSpeakCheck(const SpellEffect& effect, bool inBattle) const;

  // --- questions
  bool effectActiveOnActor(SpellEffectType type, const actors::Actor* actor) const {
    return staticEffectActiveOnActor(type, actor);
  }
  static bool staticEffectActiveOnActor(SpellEffectType type, const actors::Actor* actor);

 private:
  void conditionDied(ConditionMold& condition, const ConditionEventArgs& args);
  void conditionTurned(ConditionMold& condition, const ConditionEventArgs& args);
  // Ends the conditions on the actor (by their effect's targets) that the
  // test picks.
  void endWhere(const actors::Actor& actor, const std::function<bool(const ConditionMold&)>& test);
};

// The one tracker of the game.
SpellTracker& spellTracker();

}  // namespace magic
