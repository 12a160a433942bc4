// Throwing the item a combatant holds ready: a potion tossed to an ally,
// or a shot at a foe that hits, misses, bounces off or shatters, and where
// the item ends up.
#include <algorithm>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/wounds.h"
#include "combat/battle_sound_queue.h"
#include "combat/combat_deps.h"
#include "combat/combat_engine.h"
#include "combat/damage_rules.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/argument_records.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "magic/spell_tracker.h"
#include "speech/speech_manager.h"

namespace combat {
namespace {

void activateOn(items::Item& item, const ActorPtr& user, const ActorPtr& target, Encounter* e,
                const std::shared_ptr<dungeon::Dungeon>& floor) {
  items::ItemActivationAttributes a;
  a.user = user;
  a.target = target;
  a.encounter = e;
  a.spellTracker = &magic::spellTracker();
  a.thrown = true;
  a.currentDungeon = floor;
  a.location = WorldLocation::Dungeon;
  // The item's own activation does the work; thrown tells it that it left the user's hand.
  item.activate(a);
}

// One is taken from a stack, or the item leaves the party.
void spendOne(const ItemPtr& item, const std::shared_ptr<actors::Player>& player) {
  // A stack of 3 becomes 2 and the same object stays with its owner. The last one is removed from
  // the party, and without a player that step is skipped.
  if (item->stackable && item->inStack > 1) {
    --item->inStack;
    return;
  }
  if (player) items::playerItemRemoveFrom(*player, *item);
}

}  // namespace

// Carries a throw from the hand to where the item ends up. The steps share the flags hit,
// shatteredOnImpact and activated, which keep one throw from shattering or activating the item
// twice.
void Encounter::throwItem(const ActorPtr& thrower, const ActorPtr& target, BodyLocation location,
                          const std::shared_ptr<actors::Player>& player, const std::shared_ptr<dungeon::Dungeon>& floor) {
  if (!thrower || !target || !thrower->itemToThrow) return;
  // Holds its own reference, so the item outlives the clearing of itemToThrow.
  ItemPtr item = thrower->itemToThrow;
  // 1. An item nobody holds is held by the thrower's first hand.
  auto holder = item->equippedBy.lock();
  if (!holder) {
    auto hand = std::find_if(thrower->body.begin(), thrower->body.end(), [](const auto& p) { return p->canWield; });
    // Without a wielding part the first body part stands in, and an empty body leaves holder null.
    // The choice is used for this attack alone and is not written back to the item.
    holder = hand != thrower->body.end() ? *hand : (thrower->body.empty() ? nullptr : thrower->body.front());
  }
  bool ally = std::find(getMyFriendsList(*thrower).begin(), getMyFriendsList(*thrower).end(), target) !=
              getMyFriendsList(*thrower).end();
  std::string itemName = item->singularName();
  // 2. A potion tossed to a friend.
  if (item->alchemistMade && ally) {
    say("combat.throw.tossesToAlly", {{"name", thrower->name()}, {"item", itemName}, {"target", target->name()}});
    activateOn(*item, thrower, target, this, floor);
    spendOne(item, player);
    thrower->itemToThrow = nullptr;
    // A toss to an ally ends here: no aim, no attack roll and no item left on the ground.
    return;
  }
  // 3.
  if (location != BodyLocation::None) location = confirmAim(*thrower, *target, location);
  ActorPtr struckActor = target;
  // None becomes Random just for picking the part; location itself stays None, so that the attack
  // below is not marked as aimed.
  auto part = struckActor->getPartFromLocation(location == BodyLocation::None ? BodyLocation::Random : location);
  if (!part) return;
  say("combat.throw.chucks", {{"name", thrower->name()},
                              {"item", itemName},
                              {"target", target->name()},
                              {"part", part->displayName()}});
  // The part and the item are filled in here, and attackAlreadySetup tells the engine so.
  AttackAttributes at = newAttackAttributes();
  at.attacker = thrower;
  at.defender = struckActor;
  at.location = location;
  at.aimed = location != BodyLocation::None;
  at.item = item;
  at.thrown = true;
  at.attackAlreadySetup = true;
  at.attackingPart = holder;
  at.targetPart = part;
  at.encounter = this;
  if (!ally) {
    turnOntoProtector(at);
    // A protector may have become the defender. The later steps work on struckActor, so it has to
    // be read back, or damage and death would fall on the original target.
    struckActor = at.defender;
    // A new defender may come without a part. One at the aimed location is tried first, then a
    // random one.
    if (at.targetPart == nullptr) at.targetPart = struckActor->getPartFromLocation(at.location);
  }
  if (!at.targetPart) at.targetPart = struckActor->getRandomPart();
  // 4.
  BodyPosition before = struckActor->bodyPosition;
  // The posture is noted before this call because the attack itself can knock the defender down.
  AttackOutcome out = combatEngine.attack(at);
  auto struckPart = out.targetedPart ? out.targetedPart : at.targetPart;
  bool postureChanged = struckActor->bodyPosition != before;
  bool hit = out.result == HitResult::Hit, shatteredOnImpact = false, activated = false;
  switch (out.result) {
    case HitResult::Miss: say("combat.throw.misses"); break;
    case HitResult::Blocked: break;
    case HitResult::Absorbed:
      // Being knocked over takes precedence over the item's fate. A fragile item is not marked as
      // shattered in that case, so step 6 breaks it.
      if (postureChanged) {
        say("combat.throw.knockedOverUnharmed", {{"name", struckActor->name()}});
      } else if (item->fragile) {
        say("combat.throw.shattersOnImpact", {{"item", itemName}});
        shatteredOnImpact = true;
        if (item->activateable) activateOn(*item, thrower, struckActor, this, floor), activated = true;
      } else {
        say("combat.throw.bouncesOff", {{"item", itemName}, {"name", struckActor->name()}});
      }
      break;
    case HitResult::Hit: {
      say("combat.throw.directHit");
      if (item->activatesWhenThrown) activateOn(*item, thrower, struckActor, this, floor), activated = true;
      bool harmable = actors::mayTakeDamage(*struckActor);
      // A target that can't be harmed still goes through the steps below with 0 damage, so the
      // life signs are checked as usual.
      double damage = harmable ? out.damage * damageMultiplier : 0;
      if (thrower->isPlayerCharacter()) recordDamage(damage, 1);
      if (struckActor->isPlayerCharacter()) recordDamage(damage, 3);
      auto taken = applyPartDamage(*struckActor, *struckPart, damage);
      struckActor->dead = actors::isTargetDead(*struckActor);
      if (taken.damage > 0) say("combat.attack.damage", {{"amount", getDamage(taken.damage)}});
      if (taken.spared) speakFateReprieve(*struckActor, *struckPart);
      if (!struckActor->dead && taken.damage > 0)
        surveyDamage(struckPart, thrower, struckActor, holder, item, taken.damage);
      checkLifeSigns(struckActor, false);
      if (struckActor->dead) {
        setDeathDetails(thrower, struckActor, holder, nullptr, this);
        deathCleanUp(*struckActor);
        battleSoundQueue().enqueueSound(struckActor->deathCue());
        addScore(*thrower, *struckActor);
      }
      if (postureChanged) say("combat.knockdown.knockedOver", {{"name", struckActor->name()}});
      break;
    }
    default: break;
  }
  // Waits until the damage above has used the multiplier, so that a raised one does not carry over
  // to the next attack.
  damageMultiplier = defaultMultiplierFor(*thrower);
  criticalHit = false;
  // 5.
  if (item->alchemistMade && !activated && item->activateable) activateOn(*item, thrower, struckActor, this, floor);
  // 6.
  if (item->fragile && !hit && !shatteredOnImpact) {
    // Each surface gets a third of the range: 0.8 is the floor, 1.5 the ceiling, 2.6 the wall.
    double x = core::randomFloat(0, 3);
    say(x <= 1 ? "combat.throw.shattersOnFloor" : x <= 2 ? "combat.throw.shattersOnCeiling" : "combat.throw.shattersOnWall",
        {{"item", itemName}});
  } else if (!item->fragile) {
    // Only items that don't break come to rest somewhere. A fragile one that hit takes neither
    // branch and is simply spent.
    ItemPtr landed = item;
    if (item->stackable && item->inStack > 1) {
      // The stack stays with its owner, so a copy of one lands instead: from a stack of 5, one
      // lies on the ground and spendOne leaves 4.
      landed = item->copy();
      landed->inStack = 1;
    }
    landed->equippedBy.reset();
    if (hit && struckPart && !struckActor->dead) {
      // The item lodges in the struck part while the target lives; after a miss or a kill it falls
      // to the ground at the player's location.
      struckPart->struckBY.push_back(landed);
    } else if (player && items::itemDeps().getPlayerLocationInventory.wired()) {
      if (auto ground = items::itemDeps().getPlayerLocationInventory()) ground->add(landed);
    }
  }
  // 7.
  if (item->equippedBy.lock()) thrower->remove(item);
  // Has to follow the landing, which reads inStack. Spending first would turn a stack of 2 into 1,
  // no copy would be made, and the same object would be both kept and on the ground.
  spendOne(item, player);
  thrower->itemToThrow = nullptr;
  combatDeps().soundManagerPlay();
  checkBattleCompletion(player);
}

}  // namespace combat
