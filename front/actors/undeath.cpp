/*
 * Raises actors as skeletons or zombies by rewriting them in place: death threshold, fatal parts,
 * sounds and resistances. For a fallen hero, rememberParty has to run before turnIntoUndead,
 * because raising overwrites the very values it copies. From then on raisedFromParty marks the
 * hero, until reassembleBones or restoreFromBones clears it.
 */
#include "actors/undeath.h"

#include <algorithm>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/death_items.h"
#include "combat/ai.h"
#include "text/text.h"

namespace actors {

namespace {

inline constexpr double SKELETON_THRESHOLD = 0.5;
inline constexpr double ZOMBIE_THRESHOLD = 0.3;

EventSound cue(const char* name, int32_t ms) { return EventSound::single(std::string(name), ms); }

void raiseSkeleton(Actor& a) {
  a.undead = UndeadType::Skeleton;
  a.killed = false;
  // The new threshold first: with a corpse's lower one the skeleton would
  // start below its death line.
  a.threshold = SKELETON_THRESHOLD;
  a.hp = std::min(a.hp, a.maxHP * a.threshold);
  if (a.race) a.race->name = text::text("actors.undead.skeleton", {{"race", a.race->name}});
  for (const auto& p : a.body) {
    if (p->name == "Head") p->name = "Skull";
    // With no fatal part, losing the skull does not kill by itself; the hit points or the loss of
    // every part still decide.
    p->fatal = false;
  }
  a.dead = false;
  a.sounds.broadcast.enabled = false;
  a.sounds.encountered.enabled = false;
  a.sounds.attack = cue("clawswipe", 500);
  a.sounds.struck = cue("SkeletonHit", 300);
  a.sounds.killed = cue("SkeletonDie", 1200);
  a.resistances.addSpellResistance(SpellEffectType::ZombieRot, 1);
  a.resistances.addSpellResistance(SpellEffectType::Poison, 1);
  a.resistances.addMagicResistance(MagicType::Charm, 1);
  a.resistances.addElementResistance(Element::Holy, 2);
}

void raiseZombie(Actor& a, const std::shared_ptr<Part>& head) {
  a.undead = UndeadType::Zombie;
  a.killed = false;
  a.threshold = ZOMBIE_THRESHOLD;
  if (a.race) a.race->name = text::text("actors.undead.zombie", {{"race", a.race->name}});
  // The head that was found becomes the one fatal part, so wounds that would have killed the
  // living body through another part no longer do.
  for (const auto& p : a.body) p->fatal = p == head;
  auto rot = actorDeps().newConditionZombieRot();
  DeathItems& d = deathItems();
  // An empty head gets a bite that carries the rot; a head that already holds something keeps it
  // and has the rot added to that.
  if (!head->equipped) {
    BiteRecipe bite;
    bite.name = text::text("actors.undead.bite");
    bite.materialName = text::text("actors.bodyWeaponMaterials.enamel");
    bite.material = head->m ? head->m->clone() : std::make_shared<items::Material>();
    // Material hardness 2 gives a bonus of 5. A head without a material uses a default one.
    bite.hardnessBonus = bite.material->hardness + 3;
    bite.mass = head->mass;
    bite.size = a.size();
    bite.useSound = "clawhit";
    bite.useSoundMs = 500;
    bite.effect = rot;
    auto weapon = d.makeBite(bite);
    head->equipped = weapon;
    head->wielding = true;
    head->canWield = true;
    // The held bite is not among the species' own natural weapons, which
    // are built afresh for the body the zombie now has.
    a.buildBodyWeapons();
  } else {
    d.addPieceEffect(head->equipped, rot);
  }
  a.dead = false;
  a.sounds.attack = cue("clawswipe", 500);
  a.sounds.broadcast.enabled = false;
  a.sounds.encountered.enabled = false;
  a.sounds.struck = cue("WetHit", 100);
  a.resistances.addSpellResistance(SpellEffectType::ZombieRot, 1);
  a.resistances.addSpellResistance(SpellEffectType::Charmed, 1);
  a.resistances.addElementResistance(Element::Holy, 2);
}

}  // namespace

// Checks come before any change, so a refusal or a testOnly call leaves the actor as it was.
bool turnIntoUndead(const std::shared_ptr<Actor>& actor, UndeadType kind, bool testOnly) {
  if (!actor || actor->undead != UndeadType::None) return false;
  Actor& a = *actor;
  if (kind == UndeadType::Skeleton) {
    // Needs bones and at least half the hit points: 12 of 20 passes, 9 of 20 does not. The test on
    // maxHP also keeps the division from having a zero divisor.
    if (!(a.hp > 0) || !(a.maxHP > 0) || a.hp / a.maxHP < 0.5 || !a.hasBones) return false;
    if (!testOnly) raiseSkeleton(a);
    return true;
  }
  if (kind == UndeadType::Zombie) {
    std::shared_ptr<Part> head;
    for (const auto& p : a.body)
      if (p->checkFlag(BodyLocation::Head) && !p->useless) {
        head = p;
        break;
      }
    // raiseZombie uses the head without a null check, so a body whose heads are all useless must
    // be turned away here.
    if (!head) return false;
    if (!testOnly) raiseZombie(a, head);
    return true;
  }
  return false;
}

bool heroBones(const Actor& actor) {
  if (!actor.raisedFromParty || actor.undead != UndeadType::Skeleton || !actor.dead) return false;
  auto heroes = deathItems().heroes();
  // Compares addresses, so the actor must be the very object in the party's list, not a copy of
  // it.
  return std::any_of(heroes.begin(), heroes.end(), [&](const auto& h) { return h.get() == &actor; });
}

void rememberParty(Actor& actor) {
  auto r = std::make_shared<RaisedFromParty>();
  r->isPlayerCharacter = actor.isPlayerCharacter();
  r->aiOnly = actor.aiOnly;
  r->targetNPC = actor.ai && actor.ai->targetNPC;
  r->threshold = actor.threshold;
  // A clone, so that the resistances added by the raising do not reach the remembered ones.
  r->resistances = actor.resistances.clone();
  actor.raisedFromParty = r;
}

void reassembleBones(Actor& actor) {
  actor.dead = false;
  actor.killed = false;
  actor.threshold = SKELETON_THRESHOLD;
  // Lifts hit points that are too low and leaves higher ones alone.
  actor.hp = std::max(actor.hp, actor.maxHP * HERO_DEATH_THRESHOLD);
  // Without the record heroBones answers false from here on.
  actor.raisedFromParty = nullptr;
}

void restoreFromBones(Actor& actor) {
  actor.undead = UndeadType::None;
  // Without a record the threshold and resistances stay as they are; only the undeath ends.
  if (actor.raisedFromParty) {
    actor.threshold = actor.raisedFromParty->threshold;
    actor.resistances = actor.raisedFromParty->resistances;
  }
  actor.raisedFromParty = nullptr;
}

}  // namespace actors
