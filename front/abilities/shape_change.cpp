/*
 * Changes an actor's shape through a ShapeChanger and ties the way back to a condition whose
 * removeMethod calls remove. Animal Form does this when used, the unstable form on the host's own
 * battle events, and both stop if a ShapeChange effect is already on the host. Gear and name are
 * recorded before change() and the gear goes back on after revert(), so that order must hold.
 * Animal Form hands its record to a clone, while the unstable form keeps its own.
 */
#include "abilities/shape_change.h"

#include <algorithm>

#include "abilities/battle_changes.h"
#include "abilities/battle_memory.h"
#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/body_weapon.h"
#include "items/inventory.h"
#include "items/item.h"
#include "items/party_items.h"
#include "magic/generic_condition.h"
#include "magic/lycanthropy.h"
#include "magic/magic_deps.h"
#include "magic/spell_cues.h"
#include "magic/spell_effect.h"
#include "magic/spell_tracker.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace abilities {

namespace {

// The actor's own items and, for a hero, the party's.
items::ItemList reachableItems(const actors::Actor& actor) {
  items::ItemList out;
  // A copy, so equipping from the result later does not alter it; the search below keeps an item
  // found in both places from being listed twice.
  if (actor.inv) out = actor.inv->items;
  if (actor.isPlayerCharacter())
    if (auto party = actor.party())
      for (const auto& item : items::playerInventory(*party).items)
        if (std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
  return out;
}

bool reachable(const items::ItemList& list, const items::ItemPtr& item) {
  return item && std::find(list.begin(), list.end(), item) != list.end();
}

// Passes over items in use, so gear taken up elsewhere in the meantime is left alone; an empty
// result means no free piece has that id.
items::ItemPtr firstFreeWithId(const items::ItemList& list, int32_t id) {
  for (const auto& item : list)
    if (item && !item->inUse && item->id == id) return item;
  return nullptr;
}

// What the actor wears and holds that is not part of its body.
items::ItemList gearOf(const actors::Actor& actor) {
  items::ItemList out;
  auto add = [&](const items::ItemPtr& item) {
    // An item can turn up on more than one body part, such as a weapon held in two hands; the
    // search keeps it to one entry.
    if (item && !item->isBodyWeapon && std::find(out.begin(), out.end(), item) == out.end()) out.push_back(item);
  };
  for (const auto& p : actor.body) {
    if (p->wearing) add(p->worn);
    if (p->wielding) add(p->equipped);
  }
  return out;
}

// Marks the host with ShapeChange, the type both abilities test for before changing. The host is
// caster and target alike.
std::shared_ptr<magic::SpellEffect> formEffect(const ActorPtr& on, const char* name) {
  auto e = std::make_shared<magic::SpellEffect>();
  e->id = magic::nextSpellId();
  e->name = name;
  e->effects.set(SpellEffectType::ShapeChange, 0);
  e->duration = 10000;
  e->targets = {on};
  e->caster = on;
  e->fadesAfterBattle = true;
  return e;
}

// The battle list follows the new name.
void renameInBattle(combat::Encounter* battle, actors::Actor& actor, const std::string& oldName) {
  if (!battle) return;
  if (auto entry = combatantOf(*battle, actor)) {
    entry->battleName = actors::battleNameAfterChange(entry->battleName, oldName, actor.name());
    actor.combatName = entry->battleName;
  }
}

std::string raceName(const actors::Actor& a) { return a.race ? a.race->name : std::string(); }

}  // namespace

// ------------------------------------------------------------ Animal Form

AbilityShapeChange::AbilityShapeChange() {
  activeTechnique(*this, "Animal Form", AbilityId::AnimalForm, JobType::Shaman, Disposition::Beneficial,
                  EffectFamily::Buff);
  relatedSkills = {SkillType::AnimalForm};
  doesntRequireTarget = true;
}

bool AbilityShapeChange::shouldNotBeUsed(combat::Encounter* battle) {
  auto h = self();
  return standardFailures(battle) || h->undead != UndeadType::None || combat::effectOn(SpellEffectType::ShapeChange, *h);
}

void AbilityShapeChange::act(const magic::AbilityAttributes& a) {
  if (a.actingActor) host = a.actingActor;
  auto h = self();
  if (!h) return;
  int32_t rank = skillRank(SkillType::AnimalForm);
  // Refused before the base act and the turn cost, so a second use reaches neither.
  if (combat::effectOn(SpellEffectType::ShapeChange, *h))
    return refuse(text::text("magic.abilities.animalForm.alreadyChanged", {{"name", h->name()}}));
  AbilityMold::act(a);
  addTurnCost(a.encounter, BASE_ATTACK_DELAY_PENALTY);
  magic::playSpellCue("charm1", 300);
  // Read before change(), while the body still has the gear. The two lists run in step:
  // itemsRemoved[i] is the id of removedItems[i], which remove() falls back on when the object
  // itself cannot be used.
  removedItems = gearOf(*h);
  itemsRemoved.clear();
  for (const auto& item : removedItems) itemsRemoved.push_back(item->id);
  const std::string oldName = h->name();
  double scale = 1 + 0.2 * rank;
  changer = std::make_shared<actors::ShapeChanger>(h, MonsterType::Bear, scale, scale);
  changer->change();
  renameInBattle(a.encounter, *h, oldName);
  auto c = std::make_shared<magic::GenericCondition>();
  // At rank 2 the roll's bounds are 1 and 4, so the form gets at least 2 turns.
  c->activeTurns = 1 + core::randomInt(1, rank + 2);
  c->appliedMessage = text::text("magic.changedInto", {{"name", oldName}, {"race", raceName(*h)}});
  c->removedMessage = text::text("magic.returnedToNormal", {{"name", oldName}});
  c->neverExpires = true;
  c->precondition = text::text("magic.abilities.animalForm.precondition", {{"name", oldName}});
  c->hasPrecondition = true;
  // The clone shares the changer and copies the gear lists, so it must be made after they are
  // filled. The condition then holds a record that a later use of this ability cannot overwrite,
  // and the reset at the end leaves the keeper's changer in place.
  auto keeper = std::static_pointer_cast<AbilityShapeChange>(clone());
  combat::Encounter* battle = a.encounter;
  c->removeMethod = [keeper, battle] {
    keeper->encounter = battle;
    keeper->remove();
  };
  c->target = h;
  c->effect = formEffect(h, "Animal Form");
  c->applyCondition(h, c);
  magic::spellTracker().trackCondition(c);
  changer.reset();
}

void AbilityShapeChange::remove() {
  // A second call finds no changer and does nothing.
  if (!changer) return;
  ActorPtr h = changer->actor;
  const std::string changedName = h ? h->name() : std::string();
  changer->revert();
  changer.reset();
  if (!h) return;
  renameInBattle(encounter, *h, changedName);
  const items::ItemList around = reachableItems(*h);
  for (size_t i = 0; i < removedItems.size(); ++i) {
    const auto& item = removedItems[i];
    // First choice is the very object taken off, if it is free and still within reach; otherwise a
    // free item with the same id stands in. If neither turns up, the piece is skipped.
    items::ItemPtr back = item && !item->inUse && reachable(around, item) ? item : nullptr;
    if (!back && i < itemsRemoved.size()) back = firstFreeWithId(around, itemsRemoved[i]);
    if (back) h->equip(back);
  }
  magic::playSpellCue("charm1", 300);
}

// ------------------------------------------------------------ Unstable Form

AbilityShapeChangePassive::AbilityShapeChangePassive() {
  activeTechnique(*this, "Unstable Form", AbilityId::ShapeChangePassive, JobType::None, Disposition::Beneficial,
                  EffectFamily::Buff);
  type = AbilityType::Passive;
  activation = AbilityActivation::OnAction;
  abilityPointCost = 0;
  doesntRequireTarget = true;
}

// Takes the larger of level growth and weapon match. At level 5 the growth is 1 + 0.05 * 4 = 1.2;
// a held weapon of 12 against a natural one of 6 gives 2, so 2 is returned. It reads the weapons
// now in hand, so it must run before change().
double unstableBiteScale(const actors::Actor& host, MonsterType into) {
  double r = 1 + unstableForm.biteGrowthPerLevel * std::max(0, host.experienceLevel - 1);
  if (!unstableForm.biteMatchesWeapon) return r;
  double held = 0;
  for (const auto& w : host.getWieldedWeapons())
    if (w && !w->isBodyWeapon) held = std::max(held, w->baseDamage());
  double natural = 0;
  if (auto tmpl = magic::magicDeps().monsterTemplate(into))
    for (const auto& bw : tmpl->bodyWeapons)
      if (bw) natural = std::max(natural, bw->baseDamage);
  // Both must be above zero: with no weapon held or no template found the growth value stands, and
  // the division never meets a zero.
  if (held > 0 && natural > 0) r = std::max(r, held / natural);
  return r;
}

void AbilityShapeChangePassive::onEncounterEvent(combat::Encounter* battle, const combat::EncounterEventArgs& args) {
  auto h = self();
  if (!battle || !h || args.attacker != h) return;
  if (combat::effectOn(SpellEffectType::ShapeChange, *h) || battleCount(battle, this) > 0) return;
  const auto enemies = battle->getMyEnemyList(*h);
  // An empty list also passes this test, so there is no change when nobody is left to fight.
  if (std::all_of(enemies.begin(), enemies.end(), [](const ActorPtr& e) { return !e || e->dead; })) return;
  if (h->undead != UndeadType::None || changeTo == MonsterType::Unspecified) return;
  // The plague's form needs the lycanthropy still on the host; without it the ability stays
  // dormant.
  if (plague && !combat::effectOn(SpellEffectType::Lycanthropy, *h)) return;
  const bool wounded = h->healthRatio() >= unstableForm.triggerHealthRatio;
  // At a ratio of 0.75 or more the change is certain; below that a roll under 0.01 is needed.
  if (!wounded && !(core::nextRandom() < unstableForm.procChance)) return;

  // Counted once all the tests have passed, so a failed roll does not use up the single change
  // that the battleCount test allows.
  countInBattle(*battle, this);
  const std::string oldName = h->name();
  magic::playSpellCue("charm1", 300);
  itemsRemoved.clear();
  for (const auto& item : gearOf(*h)) itemsRemoved.push_back(item->id);
  actors::ShapeChangeOptions options;
  options.scaleToHost = true;
  options.hostHPScale = unstableForm.hpScale;
  options.secondWind = true;
  changer = std::make_shared<actors::ShapeChanger>(h, changeTo, unstableBiteScale(*h, changeTo), 1, options);
  changer->change();
  renameInBattle(battle, *h, oldName);
  // Clothing the new shape can wear goes back on.
  const items::ItemList around = reachableItems(*h);
  // canWear is asked after the change, so it judges the new shape. itemsRemoved stays whole, so
  // remove() still knows the pieces that did not fit.
  for (int32_t id : itemsRemoved)
    if (auto item = firstFreeWithId(around, id); item && item->type == ItemType::Clothing && h->canWear(item->wearType))
      h->equip(item);

  auto c = std::make_shared<magic::GenericCondition>();
  if (unstableForm.formTurns > 0) {
    c->activeTurns = unstableForm.formTurns + 1;
  } else {
    c->activeTurns = 0;
  }
  c->neverExpires = true;
  const std::string race = raceName(*h);
  c->appliedMessage = wounded ? text::text("magic.abilities.unstableForm.wounded", {{"name", oldName}, {"race", race}})
                              : text::text("magic.changedInto", {{"name", oldName}, {"race", race}});
  c->removedMessage = text::text("magic.returnedToNormal", {{"name", oldName}});
  c->precondition = text::text("magic.abilities.unstableForm.precondition", {{"race", race}});
  c->hasPrecondition = true;
  // The form's end runs on this very ability, which keeps the changer.
  c->removeMethod = [this, battle] {
    encounter = battle;
    remove();
  };
  c->target = h;
  c->effect = formEffect(h, "Shape Change");
  c->applyCondition(h, c);
  magic::spellTracker().trackCondition(c);
}

void AbilityShapeChangePassive::remove() {
  if (!changer) return;
  ActorPtr h = changer->actor;
  if (!h) {
    changer.reset();
    return;
  }
  const std::string changedName = h->name();
  // Clothing worn by the changed shape comes off before revert(), and the loop further down
  // dresses the host again from itemsRemoved.
  for (const auto& p : h->body)
    if (p->wearing && p->worn) h->remove(p->worn);
  changer->revert();
  changer.reset();
  renameInBattle(encounter, *h, changedName);
  const items::ItemList around = reachableItems(*h);
  for (int32_t id : itemsRemoved)
    if (auto item = firstFreeWithId(around, id)) h->equip(item);
  magic::playSpellCue("charm1", 300);
  // Comes with the return to normal, and a host that is dead or not a player character gets none.
  if (plague && !h->dead && h->isPlayerCharacter()) magic::magicDeps().earnPlagueCard(h);
}

void wirePlagueForms() {
  magic::PlagueForms& forms = magic::plagueForms();
  forms.make.set([] {
    auto form = std::make_shared<AbilityShapeChangePassive>();
    form->plague = true;
    // changeTo starts out Unspecified, and with that value onEncounterEvent would return before
    // any change.
    form->changeTo = MonsterType::Wererat;
    return std::shared_ptr<magic::AbilityMold>(form);
  });
  forms.isPlague.set([](const magic::AbilityMold& a) {
    // Another kind of ability makes the cast null and so gives false, as does an unstable form
    // without the plague flag.
    const auto* form = dynamic_cast<const AbilityShapeChangePassive*>(&a);
    return form && form->plague;
  });
}

}  // namespace abilities
