/*
 * Decides what a combatant does on its turn and whom it strikes. chooseAction first asks
 * abilityChoice for an ability, then considers standing up, then taking gear from the ground, and
 * otherwise attacks. abilityChoice filters the actor's abilities, gathers their families into
 * flags and lets random draws choose among them. Choosing has side effects: it can re-aim a
 * spell's effect, move an item from the ground onto the actor and refill a chooser's threat list.
 * wireMonsterAI has to run before actionChooser() leads here.
 */
#include "combat/monster_ai.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/job.h"
#include "actors/monster_template.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/race.h"
#include "combat/action_chooser.h"
#include "combat/ai.h"
#include "combat/battle_conditions.h"
#include "combat/constants.h"
#include "core/random.h"
#include "dungeon/dungeon.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/ability_mold.h"
#include "magic/magic_mold.h"
#include "magic/spell_effect.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace combat {
namespace {

using AbilityPtr = std::shared_ptr<magic::AbilityMold>;
using AbilityList = std::vector<AbilityPtr>;
using ActorPtr = std::shared_ptr<actors::Actor>;
using ItemPtr = std::shared_ptr<items::Item>;

// Whether a species' template uses things, read from its row: building the
// template would draw.
bool usesThings(const actors::Actor& actor) {
  // An actor without a race, or whose race has no template row, counts as one that uses nothing.
  if (!actor.race) return false;
  const db::MonsterTemplateRow* row = actors::monsterTemplateRow(actor.race->monsterType());
  return row && row->usesThings;
}

bool alive(const ActorPtr& a) { return a && !a->dead; }
bool hidden(const actors::Actor& a) { return effectOn(SpellEffectType::Hidden, a); }

bool wieldsNothing(const actors::Actor& a) {
  for (const auto& p : a.body)
    if (p && p->equipped) return false;
  return true;
}

// Those of the list that pass the test.
ActorList where(const ActorList& list, const std::function<bool(const ActorPtr&)>& test) {
  // Null entries are dropped before the test runs, so the tests may dereference their argument
  // freely.
  ActorList out;
  for (const auto& a : list)
    if (a && test(a)) out.push_back(a);
  return out;
}

ActorPtr pickOf(const ActorList& list) {
  // An empty list gives null here, since the result of the pick is dereferenced below.
  if (list.empty()) return nullptr;
  return *core::pick(list);
}

AbilityPtr bestRange(const AbilityList& list, EffectFamily family) {
  AbilityPtr best;
  auto upper = [](const magic::AbilityMold& a) {
    // An ability without a range ranks below every finite one, yet can still win when nothing else
    // of the family is there. The comparison is strict, so the first of equals stays: uppers of 8,
    // none, 12 and 12 give the third ability.
    return a.damageRange ? a.damageRange->upper : -std::numeric_limits<double>::infinity();
  };
  for (const auto& a : list)
    if (a->type == AbilityType::Active && a->checkFlag(family) && (!best || upper(*a) > upper(*best))) best = a;
  return best;
}

// Draws evenly among the active abilities of the family that are not barred at this moment; null
// when none is left, which callers have to handle even if the family's flag was set.
AbilityPtr randomOf(const AbilityList& list, EffectFamily family, Encounter* encounter) {
  AbilityList usable;
  for (const auto& a : list)
    if (a->type == AbilityType::Active && a->checkFlag(family) && !a->shouldNotBeUsed(encounter)) usable.push_back(a);
  if (usable.empty()) return nullptr;
  return *core::pick(usable);
}

// A technique is carried out on a copy; a spell is cast as it is.
Action abilityAction(const ActorPtr& actor, const AbilityPtr& ability, BattleActionSubType subType,
                     const ActorPtr& target = nullptr) {
  Action a;
  a.performer = actor;
  a.target = target;
  a.subType = subType;
  if (ability->isSpell()) {
    a.type = BattleActionType::Cast;
    a.spellToCast = ability;
  } else {
    a.type = BattleActionType::Tech;
    // The copy keeps what happens to this action's technique off the object that the job or race
    // shares.
    a.techToUse = ability->clone();
  }
  return a;
}

BattleActionSubType compoundSubType(const magic::AbilityMold& ability) {
  // The order settles abilities of several families: one that both debuffs and damages is filed as
  // Debuff. One with none of these families throws.
  if (ability.checkFlag(EffectFamily::Debuff)) return BattleActionSubType::Debuff;
  if (ability.checkFlag(EffectFamily::Damage)) return BattleActionSubType::Damage;
  if (ability.checkFlag(EffectFamily::Healing)) return BattleActionSubType::Heal;
  if (ability.checkFlag(EffectFamily::RaiseDead)) return BattleActionSubType::Raise;
  if (ability.checkFlag(EffectFamily::Buff)) return BattleActionSubType::Buff;
  throw std::runtime_error("Ability family not set.");
}

void pointSpellAt(magic::AbilityMold& ability, const ActorPtr& target) {
  auto spell = dynamic_cast<magic::MagicMold*>(&ability);
  if (!spell || !spell->effect || !target) return;
  auto& targets = spell->effect->targets;
  // A target already in the list leaves it untouched. Otherwise a list of none or one is replaced,
  // and a longer one throws: {A} aimed at B becomes {B}, {A, B} aimed at B stays, {A, B} aimed at
  // C throws.
  if (std::find(targets.begin(), targets.end(), target) != targets.end()) return;
  if (targets.size() > 1) throw std::runtime_error("NotImplementedException");
  targets = {target};
}

struct Flags {
  bool healing = false, damage = false, buff = false, debuff = false, raise = false, compound = false;
  bool any() const { return healing || damage || buff || debuff || raise || compound; }
};

// The abilities the actor may try this turn: its jobs' then its race's,
// less those barred here and the racial ones whose own draw fails.
AbilityList candidateAbilities(const actors::Actor& actor, Encounter* encounter) {
  AbilityList all;
  for (const auto& job : actor.job)
    if (job)
      for (const auto& a : job->abilities)
        if (a && std::find(all.begin(), all.end(), a) == all.end()) all.push_back(a);
  // Marks where the racial abilities begin. The loop below draws against useChance from this index
  // on, so job abilities are not subject to that draw.
  size_t jobCount = all.size();
  if (actor.race)
    for (const auto& a : actor.race->abilities)
      if (a) all.push_back(a);
  AbilityList kept;
  for (size_t i = 0; i < all.size(); ++i) {
    const auto& a = all[i];
    if (a->shouldNotBeUsed(encounter)) continue;
    // With a useChance of 0.25 a draw of 0.3 drops the ability and 0.25 keeps it. Barred abilities
    // were skipped above and use up no draw.
    if (i >= jobCount && core::randomFloat(0, 1) > a->useChance) continue;
    kept.push_back(a);
  }
  return kept;
}

// An empty result sends the caller on to standing up or attacking, unless defend was set, which
// happens when the actor can't attack and has nothing usable.
std::optional<Action> abilityChoice(const ActorList& enemies, const ActorList& allies, const ActorPtr& actor,
                                    Encounter* encounter, bool& defend) {
  AbilityList usable;
  for (const auto& a : candidateAbilities(*actor, encounter))
    if (a->type == AbilityType::Active && abilityUsable(*a, *actor, encounter)) usable.push_back(a);
  Flags f;
  AbilityList compounds;
  for (const auto& a : usable) {
    f.healing |= a->checkFlag(EffectFamily::Healing);
    f.damage |= a->checkFlag(EffectFamily::Damage);
    f.buff |= a->checkFlag(EffectFamily::Buff);
    f.debuff |= a->checkFlag(EffectFamily::Debuff);
    f.raise |= a->checkFlag(EffectFamily::RaiseDead);
    if (a->isCompoundAbility) {
      f.compound = true;
      compounds.push_back(a);
    }
  }
  // This one draw serves the raise, heal and ability thresholds below, so a low value can pass
  // several of them and the order of the tests decides.
  double d = core::randomFloat(0, 1);
  if (!actor->canAttack()) {
    if (!f.any()) {
      defend = true;
      return std::nullopt;
    }
    // An actor that can't attack gets the lowest roll, so that it passes the thresholds and an
    // ability is tried instead of a plain attack.
    d = 0;
  }
  if (f.compound) {
    // Compound abilities come before every threshold, so having one usable settles the turn
    // whatever d was. The action names no target.
    auto chosen = *core::pick(compounds);
    return abilityAction(actor, chosen, compoundSubType(*chosen));
  }
  if (d <= AI_USE_REZ_PERCENTAGE && f.raise) {
    // The first raising ability in list order is taken. Its target is null when the ability's
    // preferred target is unset or gone.
    for (const auto& a : usable)
      if (a->checkFlag(EffectFamily::RaiseDead))
        return abilityAction(actor, a, BattleActionSubType::Raise, a->preferredTarget.lock());
  }
  // The undead are left out, and with no one left here healing is skipped altogether.
  auto healable = where(allies, [](const ActorPtr& a) { return !a->dead && a->undead == UndeadType::None; });
  if (d <= AI_USE_HEAL_PERCENTAGE && f.healing && !healable.empty()) {
    auto heal = bestRange(usable, EffectFamily::Healing);
    if (heal) {
      ActorPtr target = heal->preferredTarget.lock();
      if (!target) {
        // No target named: the most hurt of the living, first on ties.
        for (const auto& a : healable)
          if (!target || a->healthRatio() > target->healthRatio()) target = a;
      }
      pointSpellAt(*heal, target);
      Action a = abilityAction(actor, heal, BattleActionSubType::Heal, target);
      // The target can't be null: it is either the preferred one or, as healable is not empty, one
      // of that list.
      a.targetPart = target->getWorstPart();
      return a;
    }
  }
  if (d > AI_USE_ABILITY_PERCENTAGE) return std::nullopt;
  auto damage = [&]() -> std::optional<Action> {
    auto a = randomOf(usable, EffectFamily::Damage, encounter);
    if (!a) return std::nullopt;
    return abilityAction(actor, a, BattleActionSubType::Damage);
  };
  // The draw stands first in the test, so it is used up even when no damage ability is there.
  if (core::randomFloat(0, 1) <= AI_USE_ATTACK_ABILITY_PERCENTAGE && f.damage) return damage();
  // Reached when the draw above went against damage; with neither a buff nor a debuff to turn to,
  // damage is used anyway.
  if (f.damage && !f.buff && !f.debuff) return damage();
  double d3 = core::randomFloat(0, 1);
  auto withPreferred = [](const AbilityPtr& a, ActorPtr target) {
    if (auto preferred = a->preferredTarget.lock()) target = preferred;
    return target;
  };
  // For size-changing abilities: a candidate must be alive, wield nothing and not be under a Size
  // effect already.
  auto sizeFree = [](const ActorPtr& a) {
    return !a->dead && wieldsNothing(*a) && !effectOn(SpellEffectType::Size, *a);
  };
  // With both families at hand d3 decides: 0.7 gives a debuff, 0.3 a buff. A debuff without a buff
  // needs no luck.
  if ((f.debuff && !f.buff) || (d3 > 0.5 && f.debuff)) {
    auto a = randomOf(usable, EffectFamily::Debuff, encounter);
    if (!a) return std::nullopt;
    ActorPtr target;
    if (a->checkFlag(EffectFamily::Size)) target = pickOf(where(enemies, sizeFree));
    // The target may stay null here, when the ability neither changes size nor has a preferred
    // target.
    return abilityAction(actor, a, BattleActionSubType::Debuff, withPreferred(a, target));
  }
  if (f.buff) {
    auto a = randomOf(usable, EffectFamily::Buff, encounter);
    if (!a) return std::nullopt;
    ActorPtr target;
    if (a->checkFlag(EffectFamily::Size)) target = pickOf(where(allies, sizeFree));
    // The fallbacks run from a size-free ally to a living ally at random; a preferred target
    // overrides either, and the actor itself is the last resort.
    if (!target) target = pickOf(where(allies, alive));
    target = withPreferred(a, target);
    return abilityAction(actor, a, BattleActionSubType::Buff, target ? target : actor);
  }
  // Reached when the usable abilities only raise or heal and their thresholds were not met.
  return std::nullopt;
}

std::vector<std::shared_ptr<actors::Part>> wieldingParts(const actors::Actor& actor, WearType slot) {
  std::vector<std::shared_ptr<actors::Part>> out;
  for (const auto& p : actor.getPartFromWearType(slot))
    if (p && p->canWield && !p->useless) out.push_back(p);
  return out;
}

// Puts the item on a free part of its slot, else in place of the item it
// beats most; false when it goes nowhere.
bool takeUp(actors::Actor& actor, const ItemPtr& item) {
  bool weapon = item->type == ItemType::Weapon;
  std::vector<std::shared_ptr<actors::Part>> parts;
  if (weapon) parts = wieldingParts(actor, item->wearType);
  else
    for (const auto& p : actor.getPartFromWearType(item->wearType))
      if (p) parts.push_back(p);
  std::shared_ptr<actors::Part> place;
  for (const auto& p : parts)
    if (weapon ? !p->equipped : !p->worn) {
      place = p;
      break;
    }
  if (!place) {
    // Each occupied part is scored by how far the new item beats what is there, and the highest
    // score loses its item: scores of 0.5 and 2 replace the second. If none scores above -10,
    // nothing is taken off and the item is refused.
    double best = -10;
    ItemPtr replaced;
    for (const auto& p : parts) {
      const auto& held = weapon ? p->equipped : p->worn;
      if (!held) continue;
      double by = item->isBetter(*held);
      if (by > best) best = by, place = p, replaced = held;
    }
    if (!place) return false;
    // The old item comes off before equipOn, so that the place is free.
    actor.remove(replaced);
  }
  actor.equipOn(item, place);
  return true;
}

}  // namespace

bool abilityUsable(const magic::AbilityMold& ability, const actors::Actor& actor, Encounter* encounter) {
  if (ability.type != AbilityType::Active) return false;
  if (ability.checkStandardAbilityFailures(encounter, ability.abilityID, actor)) return false;
  // A reason, whatever it says, makes the ability unusable.
  return !ability.unusableReason();
}

void checkSpellTargets(magic::AbilityMold& ability) { pointSpellAt(ability, ability.preferredTarget.lock()); }

// A weighted draw in which each actor's battle row sets its share. Entries must not be null.
ActorPtr pickByBattleRow(const ActorList& actors) {
  if (actors.empty()) return nullptr;
  double total = 0;
  bool equal = true;
  double first = actors.front()->battleRow() == BattleRow::Back ? BATTLE_ROW_BACK_WEIGHT : BATTLE_ROW_FRONT_WEIGHT;
  for (const auto& a : actors) {
    double w = a->battleRow() == BattleRow::Back ? BATTLE_ROW_BACK_WEIGHT : BATTLE_ROW_FRONT_WEIGHT;
    total += w;
    equal = equal && w == first;
  }
  // With equal weights a plain pick gives the same odds. It also covers a total of zero or less,
  // which would leave no range to draw from.
  if (total <= 0 || equal) return *core::pick(actors);
  // The draw is spent along the list, and whoever takes it below zero is chosen. With weights of
  // 3, 1 and 3 and a draw of 3.5, the first leaves 0.5 and the second -0.5, so the second is
  // chosen.
  double x = core::randomFloat(0, total);
  for (const auto& a : actors) {
    x -= a->battleRow() == BattleRow::Back ? BATTLE_ROW_BACK_WEIGHT : BATTLE_ROW_FRONT_WEIGHT;
    if (x < 0) return a;
  }
  // Catches a draw at the very top of the range, or rounding, that never falls below zero.
  return actors.back();
}

ActorPtr getTarget(const ActorList& enemies, const ActorPtr& chooser) {
  ActorList living = where(enemies, alive);
  if (living.size() > 1) {
    ActorList open = where(living, [](const ActorPtr& a) { return !hidden(*a); });
    // When all the living are hidden the list stays as it was, so hiding never leaves an attacker
    // without a target. A lone hidden enemy can be struck too.
    if (!open.empty() && open.size() < living.size()) living = open;
  }
  if (chooser && chooser->ai) {
    // The old threats go even when no enemy lives, which leaves the list empty.
    chooser->ai->threats.clear();
    for (const auto& a : living) chooser->ai->threats.push_back(a);
  }
  return pickByBattleRow(living);
}

ItemPtr scanForBetterItems(const std::shared_ptr<dungeon::Dungeon>& floor, const std::shared_ptr<actors::Player>& player,
                           const actors::Actor& actor) {
  ItemPtr best;
  if (floor && player) {
    // Only the first job is looked at. A monk passes over weapons but still considers clothing and
    // armor.
    bool monk = !actor.job.empty() && actor.job.front() && actor.job.front()->type == JobType::Monk;
    for (const auto& item : floor->itemsAt(player->position)) {
      if (!item || item->wearType == WearType::None || !actor.canWear(item->wearType)) continue;
      bool candidate = false;
      if (item->type == ItemType::Weapon) {
        if (monk || !actor.isGoodSize(*item)) continue;
        // A usable part that is empty, or whose item scores under 0.4 against the one on the
        // ground, makes it a candidate: 0.3 does, 0.4 does not.
        for (const auto& p : actor.getPartFromWearType(item->wearType))
          if (p && !p->useless && (!p->equipped || p->equipped->isBetter(*item) < 0.4)) candidate = true;
      } else if (item->type == ItemType::Clothing || item->type == ItemType::Armor) {
        for (const auto& p : actor.getPartFromWearType(item->wearType))
          if (p && p->fatal && !p->useless && (!p->worn || p->worn->isBetter(*item) < 0.4)) candidate = true;
      }
      if (!candidate) continue;
      if (!best) best = item;
      else if (item->type == best->type && item->isBetter(*best) > 1) best = item;
    }
  }
  // The blank answer keeps id 0: making it draws nothing.
  return best ? best : std::make_shared<items::Item>(0);
}

Action chooseAction(const ActorList& enemies, const ActorList& allies, const std::shared_ptr<actors::Player>& player,
                    const ActorPtr& actor, const std::shared_ptr<dungeon::Dungeon>& floor, bool forceAttack,
                    magic::SpellTracker*, Encounter* encounter) {
  Action action;
  action.performer = actor;
  bool racial = actor->race && !actor->race->abilities.empty();
  // An actor with neither a job nor racial abilities skips this block, and with it the choice to
  // defend.
  if (!actor->job.empty() || racial) {
    bool defend = false;
    if (auto chosen = abilityChoice(enemies, allies, actor, encounter, defend)) return *chosen;
    if (defend) {
      action.type = BattleActionType::Defend;
      return action;
    }
  }
  bool isHidden = hidden(*actor);
  if (actor->bodyPosition == BodyPosition::Sitting && actor->canStand && actor->healthRatio() < 0.5 && !isHidden) {
    action.type = BattleActionType::Stand;
    return action;
  }
  action.type = BattleActionType::Attack;
  // Forcing an attack rules out only the search for gear; abilities and standing up were already
  // tried above.
  if (forceAttack) return action;
  ItemPtr item = scanForBetterItems(floor, player, *actor);
  // The pick-up draw is made only for species that use things, since the tests run left to right.
  if (!usesThings(*actor) || !(core::randomFloat(0, 1) < BASE_ITEM_PICK_UP_CHANCE) || item->type == ItemType::None ||
      isHidden || effectOn(SpellEffectType::Berzerk, *actor))
    return action;
  std::string key;
  if (item->type == ItemType::Weapon) key = "combat.turn.grabsAndWields";
  else if (item->type == ItemType::Clothing || item->type == ItemType::Armor) key = "combat.turn.grabsAndWears";
  else return action;
  // floor and player are set by now: without both, the scan returns a blank item and the function
  // has returned above.
  auto ground = floor->ground.contains(player->position) ? floor->ground(player->position) : nullptr;
  // Taken off the ground before it is equipped, so that it is not in two places at once.
  if (ground) ground->remove(*item);
  if (!takeUp(*actor, item)) {
    // Nowhere to put it: it stays where it lay.
    if (ground) ground->items.push_back(item);
    return action;
  }
  action.type = BattleActionType::Get;
  action.prop = item;
  action.description = text::text(key, {{"name", text::definiteArticle(*actor) + actor->name()}, {"item", item->name()}});
  return action;
}

void wireMonsterAI() {
  auto& chooser = actionChooser();
  chooser.chooseAction.set(chooseAction);
  // This form gives no chooser, so threats are left alone; getTargetFor passes the actor and
  // refreshes its threats.
  chooser.getTarget.set([](const ActorList& enemies) { return getTarget(enemies); });
  chooser.getTargetFor.set([](const ActorList& enemies, const ActorPtr& actor) { return getTarget(enemies, actor); });
}

}  // namespace combat
