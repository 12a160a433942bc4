// Polymorph: a creature turned into another species for a while, its gear
// taken off and put back on what fits; and the species a change may draw.
#include <algorithm>

#include "actors/actor.h"
#include "actors/fence.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "content/text_names.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/change_race.h"
#include "magic/magic_deps.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/spell_tracker.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

void speak(const std::string& key, const text::Params& values = {}) {
  speech::speechManager().speak(text::text(key, values));
}

// Empty when the species has no template or its template names no race.
std::string raceName(MonsterType type) {
  auto tmpl = magicDeps().monsterTemplate(type);
  return tmpl && tmpl->race ? *tmpl->race : std::string();
}

bool inList(const ItemList& list, const ItemPtr& item) { return std::find(list.begin(), list.end(), item) != list.end(); }

// Changes the name shown for an enemy fighter in an active battle; without one, or for a fighter
// not among the enemies, it does nothing.
void renameCombatant(combat::Encounter* e, const ActorPtr& who, const std::string& name) {
  if (!e || !e->active) return;
  for (const auto& c : e->enemyCombatants)
    if (c && c->fighter == who) c->battleName = name;
}

}  // namespace

// The draw sets a bar that summonProbability must reach: at 0.3 a species of 0.8 qualifies and one
// of 0.1 does not, so a high draw leaves fewer species. The result may be empty, and callers must
// check it before picking.
std::vector<MonsterType> speciesForChange(double draw, bool animalsOnly) {
  MagicDeps& deps = magicDeps();
  // Without a player the limit is 3. With the player on floor 5 it is 8, so a species whose range
  // starts at 9 is left out.
  int32_t deepest = 3;
  if (deps.getPlayer.wired())
    if (auto player = deps.getPlayer()) deepest = player->floor() + 3;
  std::vector<MonsterType> out;
  for (MonsterType type : actors::fenceMonsterTypes(deps.allMonsterTypes())) {
    auto tmpl = deps.monsterTemplate(type);
    if (!tmpl || !tmpl->isImplemented || tmpl->summonProbability < draw) continue;
    if (animalsOnly && tmpl->classification != Classification::Animal) continue;
    // A species without a floor range counts as starting at floor 0.
    const int32_t lowest = tmpl->floorRange ? tmpl->floorRange->lower : 0;
    if (lowest > deepest) continue;
    out.push_back(type);
  }
  return out;
}

void MagicPolymorph::changeInto(const ActorPtr& actor, MonsterType into) {
  // Bonuses and extra size are measured against the old species, so both must be taken before
  // changeRace() replaces it.
  const RaceBonuses bonuses = bonusesOverSpecies(*actor);
  auto before = actor->race ? magicDeps().monsterTemplate(actor->race->monsterType()) : nullptr;
  // Only size above the old species' upper limit carries over: a creature of 7 where the limit is
  // 6 keeps 1, and in a species with limit 10 becomes 11. A smaller one carries 0 and takes the
  // new upper limit.
  const double sizeAbove = before ? std::max(0.0, actor->size() - before->sizeRange.upper) : 0;
  magicDeps().changeRace(actor, into, bonuses);
  if (auto now = magicDeps().monsterTemplate(into)) actor->setSize(now->sizeRange.upper + sizeAbove);
  double total = 0;
  for (const auto& p : actor->body) {
    // hpRatio was taken before the change, so a creature at 30 of 60 starts its new form with each
    // part at half. The body's hit points are then the sum of the parts, which keeps the two in
    // agreement.
    p->hp *= hpRatio;
    total += p->hp;
  }
  actor->hp = total;
}

// Puts each item taken off onto the first part that fits and is free. An item that finds no part
// stays unequipped, without a message.
void reequipItems(const ActorPtr& target, const ItemList& taken, bool speakTooSmall) {
  MagicDeps& deps = magicDeps();
  ItemList party;
  // A player character's gear may lie in the player's inventory, so that is searched as well as
  // the target's own.
  if (target->isPlayerCharacter() && deps.getPlayer.wired())
    if (auto player = deps.getPlayer(); player && deps.playerInventory.wired())
      if (auto pack = deps.playerInventory(player)) party = pack->items;
  for (const auto& item : taken) {
    // Items already in use, or held by neither inventory any more, are passed over, so gear lost
    // during the change does not come back.
    if (!item || item->inUse) continue;
    const bool held = (target->inv && inList(target->inv->items, item)) || inList(party, item);
    if (!held) continue;
    // Size is tested for weapons only; other gear needs just a matching wear type.
    if (item->type == ItemType::Weapon && !target->isGoodSize(*item)) {
      if (speakTooSmall)
        speak("magic.spells.polymorph.tooSmall", {{"name", target->name()}, {"item", item->singularName()}});
      continue;
    }
    for (const auto& part : target->body) {
      if (part->severed || part->wearType != item->wearType) continue;
      // Wielding and wearing are separate, so a part that wears something can still take a weapon.
      const bool free = item->type == ItemType::Weapon ? !part->wielding : !part->wearing;
      if (!free) continue;
      target->equipOn(item, part);
      break;
    }
  }
}

void MagicPolymorph::reequip(const ActorPtr& target, bool speakTooSmall) {
  reequipItems(target, equippedItems, speakTooSmall);
}

// Works in two directions: with attributes it casts the change, and with null it undoes the one
// held in effect. Each early refusal in the cast comes before mpCost is paid, so a failed cast
// costs nothing. A resisted cast is paid for and counts as cast.
CastResult MagicPolymorph::doPolyMorph(const CastAttributes* a) {
  auto& speech = speech::speechManager();
  if (!a) {
    // The undoing: the target is the effect's.
    if (!effect || !effect->active || effect->targets.empty()) return {false, ""};
    ActorPtr target = effect->targets.front();
    playSpellCue(soundCue, soundDelay);
    precondition = text::text("magic.spells.polymorph.precondition",
                              {{"race", raceName(beforePolymorph)}, {"source", scrollOr(casterPhrase())}});
    // Taken before revert(), since the closing message names the creature as it was in its changed
    // shape.
    const std::string shapeName = target->name();
    if (changer) changer->revert();
    changer.reset();
    // Gear goes back on after the revert, because it is matched against the parts of the restored
    // body.
    reequip(target, false);
    renameCombatant(encounter, target, target->name());
    speak("magic.spells.polymorph.polymorphsBack", {{"name", shapeName}, {"race", raceName(beforePolymorph)}});
    // From here remove() returns at its first check, so the change is not undone twice.
    effect->active = false;
    (void)speech;
    return {true, ""};
  }
  if (a->caster) caster = a->caster;
  encounter = a->encounter;
  const auto* pointed = std::get_if<ActorPtr>(&a->target);
  ActorPtr target = pointed ? *pointed : nullptr;
  if (!target) return {false, text::text("magic.objectTypeMismatch")};
  // Taken while the target has its old body, for changeInto() to use; a maximum of 0 counts as
  // full health and avoids a division by zero.
  hpRatio = target->maxHP > 0 ? target->hp / target->maxHP : 1;
  if (target->isPhantom) return {false, text::text("magic.spells.polymorph.illusion")};
  if (target->undead != UndeadType::None) return {false, text::text("magic.spells.polymorph.undead")};
  if (SpellTracker::staticEffectActiveOnActor(SpellEffectType::Polymorphed, target.get()))
    return {false, text::text("magic.spells.polymorph.alreadyAffected", {{"name", target->name()}})};
  if (SpellTracker::staticEffectActiveOnActor(SpellEffectType::ShapeChange, target.get()))
    return {false, text::text("magic.spells.polymorph.alreadyChanged", {{"name", target->name()}})};
  double r = core::randomFloat();
  const std::vector<MonsterType> species = speciesForChange(r, false);
  // With data where no species qualifies the spell has nothing to become.
  if (species.empty()) return {false, text::text("magic.nothingHappens")};
  auto who = caster.lock();
  if (!castFromScroll && who) who->mp -= mpCost;
  // The skill level, or the scroll's level, lowers the enemy's chance to resist and lengthens the
  // effect.
  const int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  // Only an enemy of the caster in an active battle gets to resist; a target outside battle or on
  // the caster's side is changed without a roll.
  if (a->encounter && a->encounter->active && who) {
    const ActorList enemies = a->encounter->getMyEnemyList(*who);
    if (std::find(enemies.begin(), enemies.end(), target) != enemies.end()) {
      bool resisted = isResisted(MagicType::Polymorph, *target);
      double roll = core::randomFloat();
      // With a general resistance of 0.5 and power 4 the bar is 0.5 - 0.2 = 0.3, so a roll of 0.25
      // resists and 0.35 does not. The roll is made even when isResisted() has already decided, so
      // the number of draws here stays the same.
      if (resisted || roll < generalResistance - 0.05 * power) {
        speak("magic.resistsSpell", {{"name", target->name()}});
        return {true, ""};
      }
    }
  }
  // The old race, the gear and the inventory are recorded before the body changes, because the
  // undoing and the saved record need them.
  beforePolymorph = target->race ? target->race->monsterType() : MonsterType::Unspecified;
  equippedItems.clear();
  for (const auto& p : target->body) {
    if (p->wearing && p->worn) equippedItems.push_back(p->worn);
    // Weapons flagged as body items are left out, so they are not put onto the new body as gear.
    if (p->wielding && p->equipped && !p->equipped->bodyItem) equippedItems.push_back(p->equipped);
  }
  inventory = target->inv;
  // The list was checked for emptiness above, so the pick has a value.
  polymorphInto = *core::pick(species);
  changer = magicDeps().shapeChanger(target, polymorphInto, 1, 1, actors::ShapeChangeOptions{});
  auto made = std::make_shared<SpellEffect>();
  made->effects.set(SpellEffectType::Polymorphed, 0);
  made->fadesAfterBattle = true;
  // With power 4 the effect lasts 200 units longer than baseDuration.
  made->duration = baseDuration + 50.0 * power;
  auto special = std::make_shared<PolymorphedCharacter>();
  special->originalName = target->name();
  special->characterID = target->id;
  special->monsterType = beforePolymorph;
  special->inventory = inventory;
  special->equippedItems = equippedItems;
  made->special = special;
  made->targets = {target};
  made->name = db::abilityName(name);
  made->caster = who;
  made->id = nextSpellId();
  effect = made;
  targets = target;
  SpellTracker& t = a->spellTracker ? *a->spellTracker : spellTracker();
  // The tracker gets a clone, so it is made only after the effect, the changer, the old race and
  // the gear are filled in; the undoing reads all of them.
  t.activeSpells().set(made, std::static_pointer_cast<MagicMold>(clone()));
  playSpellCue(soundCue, soundDelay);
  const std::string newRace = raceName(polymorphInto);
  precondition = text::text("magic.spells.polymorph.precondition", {{"race", newRace}, {"source", scrollOr(casterPhrase())}});
  // Kept from before the change, so the message can tell who turned into what.
  const std::string oldName = target->name();
  changeInto(target, polymorphInto);
  // A creature without a job gets its new race's abilities at no ability point cost.
  if (!target->hasJob() && target->race)
    for (const auto& ability : target->race->abilities) ability->abilityPointCost = 0;
  renameCombatant(a->encounter, target, text::text("magic.spells.polymorph.battleName", {{"name", target->name()}}));
  // Here a weapon of the wrong size is announced; the undoing passes false and stays quiet.
  reequip(target, true);
  speak("magic.spells.polymorph.polymorphs", {{"name", oldName}, {"race", newRace}});
  return {true, ""};
}

CastResult MagicPolymorph::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  // Once set, the scroll flag stays set for this object, and it is what spares the caster mpCost.
  castFromScroll = castFromScroll || a.castFromScroll;
  const auto* pointed = std::get_if<ActorPtr>(&a.target);
  // A scroll skips the castOn() checks and needs just a creature to point at; doPolyMorph() still
  // applies its own refusals.
  if (castFromScroll) {
    if (!pointed || !*pointed) return {false, text::text("magic.nothingHappens")};
  } else {
    CastResult can = castOn(a.target);
    if (!can.spellCast) return can;
  }
  return doPolyMorph(&a);
}

void MagicPolymorph::remove() {
  if (!effect || !effect->active) return;
  // The flag is up exactly while the undoing runs.
  removing = true;
  doPolyMorph(nullptr);
  removing = false;
}

// True means the spell is no use now. The filter repeats the refusals in doPolyMorph() for
// illusions, undead and creatures already changed, and also drops the dead and clones, so the
// target stored in preferredTarget is one the cast would accept.
bool MagicPolymorph::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  ActorList candidates;
  for (const auto& f : context->getMyEnemyList(*who))
    if (f && !f->dead && !f->isPhantom && !f->isClone && f->undead == UndeadType::None &&
        !SpellTracker::staticEffectActiveOnActor(SpellEffectType::Polymorphed, f.get()) &&
        !SpellTracker::staticEffectActiveOnActor(SpellEffectType::ShapeChange, f.get()))
      candidates.push_back(f);
  if (candidates.empty()) return true;
  preferredTarget = *core::pick(candidates);
  return false;
}

}  // namespace magic
