// The potions and the acid flask, what each does when drunk or thrown,
// and the potency an alchemist's hand and the drinker's skill give them.
#include "items/potions.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/part.h"
#include "actors/player.h"
#include "actors/skill.h"
#include "core/random.h"
#include "items/consumable_deps.h"
#include "items/inventory.h"
#include "items/item_deps.h"
#include "items/party_items.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace items {

namespace {

void say(const std::string& line) { speech::speechManager().speak(line); }

// Builds a new piece with its own new material on every call, so two freshly made potions share
// neither. Hardness 9, craftsmanship 1 and mass 10 are the same for the flask and for the liquid.
std::shared_ptr<Piece> potionPiece(const std::string& key, const std::string& materialKey) {
  auto piece = std::make_shared<Piece>();
  piece->name = text::text(key);
  piece->m = std::make_shared<Material>();
  piece->m->name = text::text(materialKey);
  piece->m->hardness = 9;
  piece->craftsmanship = 1;
  piece->setMass(10);
  return piece;
}

// The target is a variant, and get_if gives null when it holds something other than an actor.
// Callers therefore see one empty pointer both for a non-creature target and for an actor pointer
// that is itself empty.
std::shared_ptr<actors::Actor> targetActor(const ItemActivationAttributes& a) {
  const auto* actor = std::get_if<std::shared_ptr<actors::Actor>>(&a.target);
  return actor ? *actor : nullptr;
}

// Leaves out the undead as well as the dead. This test decides who is healed by the healing potion
// and who can be harmed by the acid.
bool living(const actors::Actor& a) { return !a.dead && a.undead == UndeadType::None; }

// Steps every potion takes first: a target that is not a creature is
// poured on, a dead one cannot drink. Null when the potion stops there.
std::shared_ptr<actors::Actor> drinker(const Item& potion, const ItemActivationAttributes& a) {
  auto target = targetActor(a);
  if (!target) {
    say(text::text("items.potions.pouredOnItem", {{"item", potion.name()}}));
    return nullptr;
  }
  if (target->dead) {
    say(text::text("items.potions.deadDrinker", {{"name", target->name()}}));
    return nullptr;
  }
  return target;
}

// A thrown potion breaks and holds the game busy for 400, while a drunk one is announced by name.
// The use cue then follows in both cases.
void drinkOrBreak(Item& potion, const actors::Actor& target, const ItemActivationAttributes& a) {
  if (a.thrown) {
    consumableDeps().playCue("PotionBreak");
    consumableDeps().addBusyDelay(400);
  } else {
    say(text::text("items.potions.quaffs", {{"name", target.name()}, {"potion", potion.singularName()}}));
  }
  consumableDeps().playCue("PotionUseHeal");
}

// Multiplies the potion's own potency by the scale of this activation. With Alchemy 3, an
// alchemist's potion of level 2 and a scale of 1 this gives 1.3 x 1.1 = 1.43.
double potencyOf(const Item& potion, const ItemActivationAttributes& a) {
  return potionPotency(potion, a.user.get()) * a.potencyScale;
}

}  // namespace

// Sets what all potion kinds share, so the derived constructors only pass their differences. The
// real name goes to identifiedName while the base name stays the unidentified one, and activate
// later calls setIdentified. The flask is pushed before the liquid, which fixes their order in the
// body.
ItemPotion::ItemPotion(StackType kind, const std::string& nameKey, const std::string& liquidKey,
                       Disposition disposition_, double worth, bool furtherMenus) {
  stackable = true;
  inStack = 1;
  activateable = true;
  expendible = true;
  type = ItemType::Expendible;
  activatesWhenThrown = true;
  fragile = true;
  useSkill = SkillType::Throw;
  worksOn = WorksOn::Actors;
  stackType = kind;
  disposition = disposition_;
  hasAdditionalMenus = furtherMenus;
  identifiedName = text::text(nameKey);
  setBaseName(std::string(kUnidentifiedPrefix) + "Potion");
  body.push_back(potionPiece("items.pieces.flask", "materials.made.glass"));
  body.push_back(potionPiece("items.pieces.liquid", liquidKey));
  parameters.craftsmanship = 1;
  setBaseWorth(worth);
}

ItemHealingPotion::ItemHealingPotion()
    : ItemPotion(StackType::HealingPotion, "items.potions.healing", "materials.made.healingLiquid",
                 Disposition::Beneficial, 10, true) {}

// Heals a living target part by part, but turns the same potency into harm against an undead one
// during an encounter. Both outcomes identify the potion and end with the condition line.
void ItemHealingPotion::activate(const ItemActivationAttributes& a) {
  auto target = drinker(*this, a);
  if (!target) return;
  double p = potencyOf(*this, a);
  setIdentified(true);
  drinkOrBreak(*this, *target, a);
  if (target->undead != UndeadType::None)
    if (auto cue = target->sounds.struck.nextCue()) consumableDeps().playCue(*cue);
  // Pulled projectiles are collected here and reach the ground only after the body loop, so they
  // are announced once for the whole body and not once per part.
  std::vector<ItemPtr> pulled;
  bool alive = living(*target);
  if (alive) {
    for (const auto& part : target->body) {
      if (!part || part->severed) continue;
      // Mending a bone clears useless too, so the check further down does not announce the same
      // part a second time. The maxima are recalculated before coord is filled up to maxCoord.
      if (part->broken) {
        part->broken = false;
        part->useless = false;
        target->updateMaxBalanceAndCoordination();
        target->coord = target->maxCoord;
        say(text::text("items.potions.bonesReformed", {{"name", target->name()}, {"part", part->displayName()}}));
      }
      auto& lodged = part->struckBY;
      for (auto it = lodged.begin(); it != lodged.end();) {
        // Broken and phantom projectiles stay lodged. erase returns the next position, so the
        // iterator is advanced by hand only when nothing was removed.
        if (*it && !(*it)->isBroken && !(*it)->isPhantom) {
          pulled.push_back(*it);
          it = lodged.erase(it);
        } else {
          ++it;
        }
      }
      // Each part regains a fifth of its maximum times potency, but at least 1 and never beyond
      // maxHP. A part with maxHP 30 at potency 1.2 gains 7.2; one with maxHP 4 at potency 1 would
      // gain 0.8 and gets 1.
      double growth = std::max(1.0, 0.2 * part->maxHP * p);
      part->hp = std::min(part->maxHP, part->hp + growth);
      // The target's total is summed again from its unsevered parts after each part heals, so it
      // is current before the capability update below runs.
      double sum = 0;
      for (const auto& q : target->body)
        if (q && !q->severed) sum += q->hp;
      target->hp = sum;
      auto parent = part->parent.lock();
      // A part works again only when it has health and no useless parent. The parent's flag is
      // read as it stands now, so a parent mended earlier in this loop lets its child mend in the
      // same draught.
      if (part->useless && part->hp > 0 && (!parent || !parent->useless)) {
        part->useless = false;
        target->updateMaxBalanceAndCoordination();
        target->coord = target->maxCoord;
        say(text::text("items.potions.partMended", {{"name", target->name()}, {"part", part->displayName()}}));
      }
    }
  } else if (a.encounter) {
    // Healing burns the undead; outside a battle there is nothing to run
    // the harm in, so it stays at the lines and cues.
    for (const auto& part : target->body) {
      if (!part || part->useless) continue;
      // Every usable part takes its own draw of 10 to 20 percent of its maximum, times potency. A
      // part with maxHP 50 at potency 1 is dealt between 5 and 10.
      double harm = core::randomFloat(0.1, 0.2) * part->maxHP * p;
      consumableDeps().sureMagicAttack(a.user, target, part, harm, itemDeps().newMagicHarm(a.user), a.encounter);
    }
  }
  if (alive) {
    // Runs once the whole body has been treated, since any part may have changed state in the
    // loop.
    target->refreshStandingCapability();
    if (!pulled.empty()) {
      say(text::text("items.potions.projectilesRemoved", {{"name", target->name()}}));
      if (auto ground = itemDeps().getPlayerLocationInventory())
        for (auto& item : pulled) ground->add(item);
    }
    say(text::text("items.potions.feelsBetter", {{"name", target->name()}}));
  }
  say(text::text("items.potions.condition", {{"name", target->name()}, {"condition", target->healthCondition()}}));
}

ItemMagicPotion::ItemMagicPotion()
    : ItemPotion(StackType::MagicPotion, "items.potions.magic", "materials.made.magicLiquid", Disposition::Beneficial,
                 10, true) {}

void ItemMagicPotion::activate(const ItemActivationAttributes& a) {
  auto target = drinker(*this, a);
  if (!target) return;
  double p = potencyOf(*this, a);
  setIdentified(true);
  drinkOrBreak(*this, *target, a);
  // Restores a fifth of the maximum times potency, capped at maxMP and without the minimum of 1
  // that healing has. With maxMP 50, mp 45 and potency 1 the sum is 55, so mp becomes 50.
  target->mp = std::min(target->maxMP, target->mp + 0.2 * target->maxMP * p);
  say(text::text("items.potions.magicRestored", {{"name", target->name()}}));
}

ItemAcidFlask::ItemAcidFlask()
    : ItemPotion(StackType::AcidFlask, "items.potions.acidFlask", "materials.made.acid", Disposition::Harmful, 10,
                 false) {}

void ItemAcidFlask::activate(const ItemActivationAttributes& a) {
  auto target = targetActor(a);
  // The acid does not go through drinker: a missing, dead or undead target, or no encounter, ends
  // in one common line. This return comes before setIdentified, so such a use does not reveal the
  // flask.
  if (!target || !living(*target) || !a.encounter) {
    say(text::text("magic.nothingHappens"));
    return;
  }
  double p = potencyOf(*this, a);
  setIdentified(true);
  consumableDeps().playCue("PotionBreak");
  say(text::text("items.potions.acidSplashes", {{"name", target->name()}}));
  // Potency scales both ends of the range: at 1.5 the harm is drawn between 12 and 21. It is dealt
  // in one attack with no part named, unlike the healing potion's attack on each part.
  double harm = core::randomFloat(8 * p, 14 * p);
  consumableDeps().sureMagicAttack(a.user, target, nullptr, harm, itemDeps().newMagicHarm(a.user), a.encounter);
}

ItemCurePotion::ItemCurePotion(StackType kind, const std::string& nameKey, double worth, SpellEffectType cures,
                               const std::string& cleared)
    : ItemPotion(kind, nameKey, "materials.made.cureLiquid", Disposition::Beneficial, worth, true),
      effectsToCure{cures},
      clearedText(cleared) {}

ItemCurePotion::ItemCurePotion()
    : ItemCurePotion(StackType::ZombieRotPotion, "items.potions.cure.zombieRot", 25, SpellEffectType::ZombieRot,
                     "items.potions.cure.zombieRotCleared") {}

// The single table of cure kinds, with the worth, effect and text key of each. Null for other
// kinds is relied on by potionOfStackType, which passes every kind it does not know to this
// function.
std::shared_ptr<ItemCurePotion> ItemCurePotion::fromStackType(StackType kind) {
  switch (kind) {
    case StackType::ZombieRotPotion:
      return std::make_shared<ItemCurePotion>(kind, "items.potions.cure.zombieRot", 25, SpellEffectType::ZombieRot,
                                              "items.potions.cure.zombieRotCleared");
    case StackType::CurePoisonPotion:
      return std::make_shared<ItemCurePotion>(kind, "items.potions.cure.poison", 25, SpellEffectType::Poison,
                                              "items.potions.cure.poisonCleared");
    case StackType::CureLycanthropyPotion:
      return std::make_shared<ItemCurePotion>(kind, "items.potions.cure.lycanthropy", 100,
                                              SpellEffectType::Lycanthropy, "items.potions.cure.lycanthropyCleared");
    case StackType::CurePetrifyPotion:
      return std::make_shared<ItemCurePotion>(kind, "items.potions.cure.petrify", 250, SpellEffectType::Petrify,
                                              "items.potions.cure.petrifyCleared");
    default: return nullptr;
  }
}

// Goes by way of the stack type so that worth and texts are written down only in fromStackType.
std::shared_ptr<ItemCurePotion> ItemCurePotion::fromEffect(SpellEffectType effect) {
  switch (effect) {
    case SpellEffectType::ZombieRot: return fromStackType(StackType::ZombieRotPotion);
    case SpellEffectType::Poison: return fromStackType(StackType::CurePoisonPotion);
    case SpellEffectType::Lycanthropy: return fromStackType(StackType::CureLycanthropyPotion);
    case SpellEffectType::Petrify: return fromStackType(StackType::CurePetrifyPotion);
    default: return nullptr;
  }
}

void ItemCurePotion::activate(const ItemActivationAttributes& a) {
  auto target = drinker(*this, a);
  if (!target) return;
  // The removal runs first because its result picks the closing line and decides whether the
  // potion is identified. Potency plays no part: a condition is either removed or not.
  bool cured = consumableDeps().removeCuredConditions(*target, effectsToCure, a.spellTracker);
  if (a.thrown) {
    consumableDeps().playCue("PotionBreak");
  } else {
    say(text::text("items.potions.quaffs", {{"name", target->name()}, {"potion", singularName()}}));
  }
  consumableDeps().playCue("PotionUseHeal");
  // Only a cure that worked identifies the potion and updates the tracker's time. One that found
  // nothing to cure keeps its unidentified state.
  if (cured) {
    say(text::text(clearedText, {{"name", target->name()}}));
    setIdentified(true);
    consumableDeps().updateTrackerOutsideTime(a.spellTracker);
  } else {
    say(text::text("items.potions.cure.nothingHappens", {{"name", target->name()}}));
  }
}

// isPotion searches this list, and the unit counts go through isPotion, so a new potion kind has
// to be added here to be recognised and counted.
const std::vector<StackType>& potionStackTypes() {
  static const std::vector<StackType> kTypes{StackType::HealingPotion,        StackType::ZombieRotPotion,
                                             StackType::CurePoisonPotion,     StackType::CurePetrifyPotion,
                                             StackType::CureLycanthropyPotion, StackType::MagicPotion,
                                             StackType::AcidFlask};
  return kTypes;
}

bool isPotion(const Item& item) {
  const auto& types = potionStackTypes();
  return std::find(types.begin(), types.end(), item.stackType) != types.end();
}

namespace {
// Null entries are skipped, and a stack below 1 still counts as one potion: stacks of 3 and 0 add
// up to 4.
int32_t units(const ItemList& items, bool alchemistOnly) {
  int32_t n = 0;
  for (const auto& item : items)
    if (item && isPotion(*item) && (!alchemistOnly || item->alchemistMade)) n += std::max(1, item->inStack);
  return n;
}
}  // namespace

int32_t potionUnits(const ItemList& items) { return units(items, false); }
int32_t alchemistPotionUnits(const ItemList& items) { return units(items, true); }

double alchemyPotency(const actors::Actor* user) {
  if (!user) return 1;
  // The skills are kept in a local so that the pointer returned by get can be read below. Both
  // that pointer and the entry it points to may be null, and either one means potency 1.
  auto skills = user->getSkills();
  const auto* s = skills.get(SkillType::Alchemy);
  if (!s || !*s) return 1;
  return 1 + 0.1 * (*s)->level;
}

double potionPotency(const Item& potion, const actors::Actor* user) {
  // The first level adds nothing: an alchemist's potion of level 1 gives 1 and one of level 3
  // gives 1.2. Levels below 1 are held at 1 by the max.
  double made = potion.alchemistMade ? 1 + 0.1 * std::max(0, potion.level - 1) : 1;
  return alchemyPotency(user) * made;
}

// Changes the shared item in place, so every holder of the pointer sees the smaller stack. A null
// item is ignored, and the player argument is not used.
void consumeOnePotion(actors::Player&, const ItemPtr& item) {
  if (!item) return;
  if (item->inStack > 1) {
    --item->inStack;
    return;
  }
  playerItemRemove(*item);
}

ItemPtr potionOfStackType(StackType kind) {
  switch (kind) {
    case StackType::HealingPotion: return std::make_shared<ItemHealingPotion>();
    case StackType::MagicPotion: return std::make_shared<ItemMagicPotion>();
    case StackType::AcidFlask: return std::make_shared<ItemAcidFlask>();
    default: return ItemCurePotion::fromStackType(kind);
  }
}

}  // namespace items
