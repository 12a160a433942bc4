#pragma once
// One battle: the heroes and the foes, the one delay-ordered turn queue,
// the battle's handler lists and the state of aiming and critical hits.
// There are no rounds: the living combatant with the smallest gathered
// delay acts next, and what it does adds a delay worked out from its speed
// against the fastest combatant's. The game holds an idle encounter while
// no battle runs.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actors/later_types.h"
#include "combat/action.h"
#include "combat/attack_attributes.h"
#include "combat/combat_engine.h"
#include "combat/combat_queue.h"
#include "combat/encounter_event_args.h"
#include "combat/turn_attributes.h"
#include "core/enums.h"
#include "core/ordered_map.h"
#include "text/params.h"

namespace menus {
class Menu;
struct MenuItem;
}  // namespace menus
namespace audio {
class GameMedia;
}
namespace input {
class Actions;
}
namespace magic {
class ConditionMold;
}

namespace combat {

using ActorPtr = std::shared_ptr<actors::Actor>;
using ActorList = std::vector<ActorPtr>;

class Encounter;
using EncounterHandler = std::function<void(Encounter&, const EncounterEventArgs&)>;
using HandlerList = std::vector<EncounterHandler>;

class Encounter {
 public:
  static constexpr const char* saveClass = "Encounter";

  // The game's idle encounter: no music, no tracker hooks.
  Encounter();
  Encounter(EncounterType type, std::shared_ptr<void> typeObject, std::shared_ptr<dungeon::Dungeon> dungeon,
            std::shared_ptr<actors::Player> player, magic::SpellTracker* spellTracker,
            std::shared_ptr<dungeon::UnlockedList> unlockedList, audio::GameMedia* media);
  ~Encounter();
  Encounter(const Encounter&) = delete;
  Encounter& operator=(const Encounter&) = delete;

  // --- the two sides
  EncounterType type = EncounterType::None;
  std::shared_ptr<void> typeObject;
  const std::shared_ptr<void>& relatedObject() const { return typeObject; }
  ActorList heroes, foes, allFighters;
  std::vector<std::shared_ptr<Combatant>> friendlyCombatants, enemyCombatants;
  ActorList battleQueue;
  CombatQueue turnBasedQueue;
  const std::shared_ptr<Combatant>& currentCombatant() const { return turnBasedQueue.currentCombatant; }
  ActorPtr heroInAction;
  double bestSpeed = 0;
  double actionSpeedModifier = 0;
  double overLevelExcess = 0;

  // --- the world around it
  magic::SpellTracker* spellsTracker = nullptr;
  std::shared_ptr<dungeon::Dungeon> _dungeon;
  std::shared_ptr<actors::Player> _player;
  std::shared_ptr<dungeon::UnlockedList> unlockedList;
  audio::GameMedia* media = nullptr;

  // --- attacking
  CombatEngine combatEngine;
  TurnAttributes turnAttributes;
  std::shared_ptr<actors::Part> selectedAttackPart;
  std::shared_ptr<items::Item> oneShotAmmo;
  bool criticalHit = false;
  bool criticalHitFlag() const { return criticalHit; }
  void setCriticalHitFlag(bool v) { criticalHit = v; }
  double damageMultiplier = 1;
  double damageMultiplierValue() const { return damageMultiplier; }
  void setDamageMultiplierValue(double v) { damageMultiplier = v; }
  double heroDefaultDamageMultiplier = 1;
  double foeDefaultDamageMultiplier = 1;
  bool multipliersChanged = false;  // a reading of fortune set the two defaults this battle
  bool takenAction = false;
  bool actionTaken() const { return takenAction; }
  void setActionTaken(bool v) { takenAction = v; }

  // --- aiming
  BodyLocation lastAim = BodyLocation::None;
  BodyLocation menuAim = BodyLocation::None;
  std::weak_ptr<menus::Menu> aimMenu;
  int32_t aimPresses = 0;

  core::OrderedMap<std::string, int32_t> raceNumbers;

  // --- state
  bool ready = false;
  bool isReady() const { return ready; }
  bool active = false;
  bool isActive() const { return active; }
  bool escapable = false;
  bool noEscape = false;
  bool alone = false;
  bool wonGame = false;
  std::optional<std::string> encounterExploit;
  std::shared_ptr<magic::ConditionMold> delayedCondition;
  ActorPtr refusedBy;
  std::optional<int32_t> refusedAt;
  int32_t refusals = 0;
  std::shared_ptr<menus::Menu> battleMenu;

  // What a save of a battle holds: the sides, the queue's entries and the
  // plain state. The tracker, the media, the menus, the handlers and the
  // related object belong to the game and are wired again, not saved.
  template <typename Visitor, typename Self>
  static void fields(Visitor& v, Self& self) {
    v("type", self.type);
    v("heroes", self.heroes);
    v("foes", self.foes);
    v("allFighters", self.allFighters);
    v("friendlyCombatants", self.friendlyCombatants);
    v("enemyCombatants", self.enemyCombatants);
    v("battleQueue", self.battleQueue);
    v("heroInAction", self.heroInAction);
    v("bestSpeed", self.bestSpeed);
    v("actionSpeedModifier", self.actionSpeedModifier);
    v("overLevelExcess", self.overLevelExcess);
    v("_dungeon", self._dungeon);
    v("_player", self._player);
    v("selectedAttackPart", self.selectedAttackPart);
    v("oneShotAmmo", self.oneShotAmmo);
    v("criticalHit", self.criticalHit);
    v("damageMultiplier", self.damageMultiplier);
    v("heroDefaultDamageMultiplier", self.heroDefaultDamageMultiplier);
    v("foeDefaultDamageMultiplier", self.foeDefaultDamageMultiplier);
    v("takenAction", self.takenAction);
    v("lastAim", self.lastAim);
    v("menuAim", self.menuAim);
    v("aimPresses", self.aimPresses);
    v("raceNumbers", self.raceNumbers);
    v("ready", self.ready);
    v("active", self.active);
    v("escapable", self.escapable);
    v("noEscape", self.noEscape);
    v("alone", self.alone);
    v("wonGame", self.wonGame);
    v("encounterExploit", self.encounterExploit);
    v("delayedCondition", self.delayedCondition);
    v("refusedBy", self.refusedBy);
    v("refusedAt", self.refusedAt);
    v("refusals", self.refusals);
  }

  // --- handler lists, each called in order over a copy
  HandlerList takenActionHandlers, beforeAttackHandlers, hitHandlers, afterAttackHandlers,
      beforeCompletionHandlers, playerDefeated, encounterCompleted, actorUsedAbility;
  void onTakenAction(const EncounterEventArgs& a) { fire(takenActionHandlers, a); }
  void onBeforeAttack(const EncounterEventArgs& a) { fire(beforeAttackHandlers, a); }
  void onHit(const EncounterEventArgs& a) { fire(hitHandlers, a); }
  void onAfterAttack(const EncounterEventArgs& a) { fire(afterAttackHandlers, a); }
  void onPlayerDefeated(const EncounterEventArgs& a) { fire(playerDefeated, a); }
  void onEncounterCompleted(const EncounterEventArgs& a) { fire(encounterCompleted, a); }
  void onActorUsedAbility(const EncounterEventArgs& a) { fire(actorUsedAbility, a); }
  void fireOnTakenAction(const ActorPtr& actor);

  // ------------------------------------------------------------ the turn loop
  void initialize();
  // Once per game step: reclaims bones, ticks the tracker, and runs a turn
  // unless a hero is at the menu.
  void update(double gameTime, const std::shared_ptr<actors::Player>& player,
              const std::shared_ptr<menus::Menu>& menu, const std::shared_ptr<dungeon::Dungeon>& floor);
  int32_t computeDelay(double speed, double base);
  std::shared_ptr<Combatant> getNextCombatant();
  void addCombatant(const std::shared_ptr<Combatant>& entry, bool friendly, bool name);
  void removeCombatant(const std::shared_ptr<Combatant>& entry, bool friendly);
  void nameCombatant(const ActorPtr& actor, const std::string& suffix);
  std::string getBattleName(const actors::Actor& actor) const;
  std::string getTimeLine() const;
  ActorList getMyFriendsList(const actors::Actor& actor);
  ActorList getMyEnemyList(const actors::Actor& actor);
  void heroesStrikeFirst();
  void battleAI(const std::shared_ptr<Combatant>& entry, const std::shared_ptr<menus::Menu>& menu,
                const std::shared_ptr<actors::Player>& player, const std::shared_ptr<dungeon::Dungeon>& floor);
  std::vector<menus::MenuItem> enemyMenu() const;
  std::shared_ptr<menus::Menu> getActiveMenu(const std::shared_ptr<menus::Menu>& menu) const;
  bool enemiesPresent() const;
  static bool isFriendlySpell(const magic::AbilityMold& spell);
  bool staysHand(const actors::Actor& actor, const ActorPtr& target);
  void changeStance(actors::Actor& actor, Stance stance);
  void standUp(actors::Actor& actor);
  bool winForTesting();
  void setPassiveAbilityEvents(const ActorPtr& actor);
  void nameCombatants();
  // The over-level excess of the party for this floor, and a foe's scaling.
  double computeOverLevelExcess() const;
  void applyOverLevel(actors::Actor& foe) const;
  // Speaks whose turn it is (a blocking utterance).
  void turnName(const actors::Actor& actor, const std::string& name, bool fromShadows);

  // ------------------------------------------------------------ attacking
  void fight(AttackAttributes attributes);
  bool doAttack(AttackAttributes attributes);
  bool doCriticalAttack(AttackAttributes attributes);
  void turnOntoProtector(AttackAttributes& attributes);
  // Throws the thrower's itemToThrow at the target, then a completion check.
  void throwItem(const ActorPtr& thrower, const ActorPtr& target, BodyLocation location,
                 const std::shared_ptr<actors::Player>& player, const std::shared_ptr<dungeon::Dungeon>& floor);
  // A damaging spell on each living target, then a completion check.
  void magicAttack(const MagicAttackAttributes& attributes);
  void finishAttack(const AttackAttributes& attributes, const AttackOutcome& result);
  void carryThrough(const ActorPtr& attacker, const ActorPtr& struck, double amount,
                    const std::shared_ptr<actors::Part>& attackingPart, const std::shared_ptr<items::Item>& weapon,
                    const std::shared_ptr<magic::AbilityMold>& spell);
  void surveyDamage(const std::shared_ptr<actors::Part>& part, const ActorPtr& attacker, const ActorPtr& victim,
                    const std::shared_ptr<actors::Part>& attackingPart, const std::shared_ptr<items::Item>& weapon,
                    double amount);
  void checkLifeSigns(const ActorPtr& actor, bool fromCondition);
  void deathCleanUp(const actors::Actor& actor);
  void addWeaponSpeedPenalty(const items::Item& weapon);
  // After a shot: ordinary ammunition stays at one; special ammunition
  // loses the shot to the ground and is forgotten once the stack is empty.
  void spendAmmo(actors::Actor& shooter, const std::shared_ptr<items::Item>& ammo, const items::Item& shot,
                 const std::shared_ptr<actors::Part>& struck);
  // Before an AI's attack: a bow without arrows is put away for a weapon
  // that needs none.
  void readyAIWeapons(actors::Actor& attacker, bool rangedOnly);
  // The party's damage record for a strike (kind 1 to 4).
  void recordDamage(double amount, int32_t kind) const;

  // ------------------------------------------------------------ heroes' choices
  // The hero whose turn waits at the menu, or nothing.
  ActorPtr heroAtMenu() const;
  // Adds the choice's delay at the hero's speed and ends the hero's turn.
  void chargeHeroAction(int32_t base);
  // The hero at the menu attacks the defender (the first living foe when
  // none is given) at the location; false when no hero's turn waits.
  bool heroFight(const ActorPtr& defender, BodyLocation location);
  // Throws the hero's itemToThrow; false without a hero's turn, an item or
  // a target.
  bool heroThrow(const ActorPtr& target, BodyLocation location);
  bool heroDefend();
  bool heroFlee(const std::shared_ptr<actors::Player>& player);
  // The delays of the menu's other choices, charged once the choice is
  // made: a spell's and a technique's own delay (0 for a technique that
  // charged itself), using an item, standing up, picking up, changing
  // equipment. False when no hero's turn waits.
  bool heroCast(int32_t spellDelay);
  bool heroTechnique(int32_t techniqueDelay);
  bool heroUseItem();
  bool heroStand();
  bool heroPickUp();
  bool heroEquip();

  // ------------------------------------------------------------ aiming
  // The held aim key (the later of the list wins), or None.
  static BodyLocation target(const input::Actions& actions);
  // The aim the sideways keys set on that menu, or None for another menu.
  BodyLocation menuAimFor(const std::shared_ptr<menus::Menu>& menu) const;
  static std::vector<BodyLocation> aimableLocations(const actors::Actor& actor);
  // One sideways press on a target menu: the new aim, spoken.
  std::string cycleAim(const std::shared_ptr<menus::Menu>& menu, const ActorPtr& aimedAt, int32_t step);
  static std::string describeAim(const actors::Actor& aimedAt, BodyLocation location);
  // A hero's aim at a location where the target has no part is dropped.
  static BodyLocation confirmAim(const actors::Actor& attacker, const actors::Actor& aimedAt, BodyLocation location);

  // ------------------------------------------------------------ ending
  void checkBattleCompletion(const std::shared_ptr<actors::Player>& player);
  static bool allDead(const ActorList& actors);
  void flee(const std::shared_ptr<actors::Player>& player);
  void endUnwon(const std::shared_ptr<actors::Player>& player);
  void playerDefeatCleanUp(const std::shared_ptr<actors::Player>& player);
  void dropLodgedProjectiles();
  // After a victory: the party's ammunition lying on its cell comes back.
  void recoverAmmunition(const actors::Player& player);
  void dismissTemporaryAllies();
  // The rewards of a won battle beyond experience and gold
  // (victory_outcomes.cpp): the dragon's card, then what the kind of battle
  // leaves behind. A quest battle without its quest throws.
  void dragonSlain(const std::shared_ptr<actors::Player>& player);
  void battleTypeOutcome(const std::shared_ptr<actors::Player>& player);
  void finalBattleEnding(const std::shared_ptr<actors::Player>& player);
  void townSaved(const std::shared_ptr<actors::Player>& player);
  void captivesFreed(const std::shared_ptr<actors::Player>& player);
  void questDone(const std::shared_ptr<actors::Player>& player);
  void removePhantomItems();

 private:
  void fire(const HandlerList& list, const EncounterEventArgs& args);
  double defaultMultiplierFor(const actors::Actor& attacker) const;
  void turnStart(const std::shared_ptr<Combatant>& entry, const std::shared_ptr<menus::Menu>& menu,
                 const std::shared_ptr<actors::Player>& player, const std::shared_ptr<dungeon::Dungeon>& floor);
  void chargeRefusal(const std::shared_ptr<Combatant>& entry, int32_t delayBefore);
  bool chargeIfAtMenu(int32_t base);
};

// The condition-death and condition-turn hooks that the newest battle put
// on its spell tracker; a new battle, or the end of its own, detaches them.
struct TrackerHandlers {
  magic::SpellTracker* tracker = nullptr;
  const Encounter* owner = nullptr;
  std::function<void()> died, turned;
  void detach();
};
TrackerHandlers& trackerHandlers();

// Speaks a line of the string table through the battle's blocking speech.
void sayBlocking(const std::string& key, const text::Params& params = {});
// Speaks a line of the string table, queued.
void say(const std::string& key, const text::Params& params = {});

}  // namespace combat
