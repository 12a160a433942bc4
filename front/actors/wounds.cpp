/*
 * Carries a wound from lowered hit points to lost parts and death. woundPart judges a blow whose
 * damage was already taken off, while takeDamage draws and applies the damage itself. Both pass a
 * ruined part to removeFromDamage, which marks it lost, updates actor.dead and, if the actor
 * lives, drops its items and takes connected parts along. isTargetDead is the death test they
 * share. takeDamage also calls kill, whereas woundPart only leaves actor.dead set.
 */
#include "actors/wounds.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/constants.h"
#include "actors/death.h"
#include "actors/death_condition.h"
#include "actors/death_items.h"
#include "actors/test_flags.h"
#include "core/random.h"
#include "magic/magic_mold.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace actors {

namespace {

inline constexpr double SWALLOW_DRAW = 0.9;       // a bite swallows above it
inline constexpr double HEALTH_LINE_RATIO = 0.3;  // the health line is said above it

void say(const std::string& line) { speech::speechManager().speak(line); }

// "The " before an unnamed actor's name, "" before a named one's.
std::string theOf(const Actor& a) {
  std::string the = text::definiteArticle(a);
  if (!the.empty()) the.erase(0, 1);
  return the;
}

// The actor module's words about the victim: {the}, {name}.
text::Params about(const Actor& a) { return {{"the", theOf(a)}, {"name", text::trimmedName(a)}}; }

bool lostPart(const Part& p) { return p.useless || p.severed; }

// A held or worn item falls: to the ground, off the actor, out of every
// inventory.
void letFall(Actor& actor, const std::shared_ptr<items::Item>& item) {
  DeathItems& d = deathItems();
  d.toGround(item);
  d.takeOff(actor, item);
  forgetDropped(actor, item);
}

void dropHeldAndWorn(Actor& actor, Part& part) {
  DeathItems& d = deathItems();
  // The pointer is copied, so the item stays alive even if the part's own slot is cleared while it
  // falls. Natural weapons and phantom items do not drop.
  if (auto held = part.equipped; held && !d.isNaturalWeapon(held) && !d.isPhantom(held)) {
    text::Params p = about(actor);
    p.set("item", d.name(held));
    say(text::text("actors.drops", p));
    letFall(actor, held);
  }
  if (auto worn = part.worn; worn && !d.isPhantom(worn)) letFall(actor, worn);
}

void loseFooting(Actor& actor, const Part& part) {
  if (!part.usedForBalance || actor.hasBalance(part)) return;
  // Read before the posture is overwritten, so that only an actor who was standing is said to
  // fall.
  bool standing = actor.bodyPosition == BodyPosition::Standing;
  actor.bodyPosition = BodyPosition::Sitting;
  if (standing) say(text::text("actors.fallsOver", about(actor)));
}

bool deadNow(const Actor& actor) { return isTargetDead(actor); }

void leaveSeveredPart(Actor& actor, const std::shared_ptr<Part>& part) {
  LeftItem left;
  left.name = text::text("actors.severed.name", {{"owner", actor.name()}, {"part", part->displayName()}});
  // A clone, because a limb's material is hardened below; sharing it would harden the part's own
  // material too.
  left.material = part->m ? part->m->clone() : std::make_shared<items::Material>();
  left.mass = part->mass;
  left.size = actor.size();
  left.culture = actor.race ? actor.race->monsterType() : MonsterType::Unspecified;
  left.sourcePart = part;
  if (part->type == BodyPartType::Head) {
    left.type = ItemType::SpecialHead;
    left.wearSlot = WearType::Head;
    left.pieceName = text::text("actors.severed.headPiece", {{"item", left.name}});
    left.pieceType = PieceType::Defense;
  } else if (part->type == BodyPartType::Limb) {
    left.type = ItemType::SpecialLimb;
    left.wearSlot = WearType::Hands;
    left.pieceName = text::text("actors.severed.limbPiece", {{"item", left.name}});
    left.pieceType = PieceType::Shaft;
    left.density = 1;
    left.material->hardness += 1;
    // Uses the hardness just raised: a material of 3 becomes 4 and gives a base damage of 11.
    left.baseDamage = 7 + left.material->hardness;
    left.baseAccuracy = 0.8;
  } else {
    left.type = ItemType::BodyPart;
    left.pieceName = part->displayName();
    left.corpseOwner = actor.shared_from_this();
  }
  DeathItems& d = deathItems();
  d.toGround(d.makeLeftItem(left));
}

}  // namespace

bool isTargetDead(const Actor& actor) {
  // Being exactly at the line counts as dead: with maxHP 20 and a threshold of 0.3, 6 hit points
  // are too few.
  if (actor.hp <= actor.maxHP * actor.threshold) return true;
  if (actor.body.empty()) return true;
  if (std::all_of(actor.body.begin(), actor.body.end(), [](const auto& p) { return !p || lostPart(*p); }))
    return true;
  return std::any_of(actor.body.begin(), actor.body.end(), [](const auto& p) { return p && p->fatal && p->useless; });
}

bool mayTakeDamage(const Actor& actor) { return !(actor.isPlayerCharacter() && testFlags().partyInvulnerable); }

void woundPart(Actor& actor, const std::shared_ptr<Part>& part, const Blow& blow, WoundWords words) {
  if (!part || part->hp > 0) return;
  const bool battle = words == WoundWords::Battle;
  auto line = [&](const char* key, bool withAttacker) {
    text::Params p;
    if (battle) {
      p.set("name", theOf(actor) + text::trimmedName(actor));
    } else {
      p = about(actor);
    }
    p.set("part", part->displayName());
    if (withAttacker) p.set("attacker", blow.attacker);
    say(text::text(std::string(battle ? "combat.wounds." : "actors.damage.") + key, p));
  };
  // Deep means the part is as far below 0 as it once stood above it: with maxHP 10, -10 is deep
  // and -9 only mangles.
  const bool deep = part->hp <= -part->maxHP;
  const bool slash = blow.attack == AttackType::Slash, crush = blow.attack == AttackType::Crush;
  bool swallowed = false, cut = false;
  if (!deep || (slash && !part->severable) || (crush && !part->rigid)) {
    line("mangled", false);
  } else if (part->rigid && crush && blow.armed) {
    part->broken = true;
    line("shattered", false);
  } else if (part->severable && slash && blow.armed) {
    cut = true;
    if (blow.naturalType == BodyWeaponType::Bite) {
      line("bittenOff", false);
      // A draw of 0.95 swallows the part, one of 0.4 spits it out.
      swallowed = core::randomFloat(0, 1) > SWALLOW_DRAW;
      line(swallowed ? "swallowed" : "spat", true);
    } else {
      line("severed", false);
    }
  }
  // A swallowed part is passed as not severed, so no item is left. The severed flag is set only
  // after this call, since removeFromDamage takes a part already marked as one whose item was left
  // before.
  removeFromDamage(actor, part, cut && !swallowed);
  if (cut) part->severed = true;  // a swallowed part is gone all the same
}

void removeFromDamage(Actor& actor, const std::shared_ptr<Part>& part, bool severed) {
  if (!part) return;
  // A part already lost (a foot gone with its leg) gives its coordination
  // and footing only once, and is left as an item only once.
  const bool wasLost = part->useless;
  // Has to be worked out before the flags change below. Phantom actors leave no item.
  const bool leaves = severed && !actor.isPhantom && !part->severed;
  part->useless = true;
  part->severed = part->severed || severed;
  if (leaves) leaveSeveredPart(actor, part);
  // A mangled limb that is cut off later still leaves its item above, but its other losses were
  // dealt with the first time.
  if (wasLost) return;
  if (part->usedForCoordination) actor.coord -= part->coordination;

  // A fatal part kills whatever hit points remain, and is recorded as the cause; for other parts
  // the general test decides.
  if (part->fatal) {
    actor.dead = true;
    deathRecord(actor).fatalPart = part;
  } else {
    actor.dead = deadNow(actor);
  }
  // For a dead actor nothing more is dropped or spoken here, and connected parts are left alone.
  if (actor.dead) return;

  if ((part->name == "Left Wing" || part->name == "Right Wing") && actor.flying) {
    actor.flying = false;
    say(text::text("actors.grounded", about(actor)));
  }
  loseFooting(actor, *part);
  dropHeldAndWorn(actor, *part);
  // Goes one step only: parts connected to these are not followed. The links are weak pointers, so
  // one whose part no longer exists is skipped.
  for (const auto& weak : part->connectedTo) {
    auto other = weak.lock();
    if (!other || other->useless) continue;
    other->useless = true;
    // What the connected part still had is lost with it: a foot with 4 hit points costs the actor
    // 4. One at or below 0 costs nothing more.
    if (other->hp > 0) actor.hp -= other->hp;
    actor.dead = deadNow(actor);
    dropHeldAndWorn(actor, *other);
    loseFooting(actor, *other);
  }
}

bool takeDamage(const std::shared_ptr<Actor>& actor, const DamageAttributes& attributes) {
  if (!actor || !mayTakeDamage(*actor)) return false;
  const auto& spell = attributes.spell;
  double factor = 1;
  if (spell && spell->element != Element::None) {
    try {
      // The value multiplies the damage, so 0.5 halves it and 2 doubles it.
      factor = actor->resistances.getElementResistance(spell->element);
    } catch (const std::exception&) {
      factor = 1;  // no entry: no resistance
    }
  }
  // A range given by the caller wins over the spell's; with neither, the default range is used.
  core::FloatRange range = attributes.damage.value_or(spell && spell->damageRange ? *spell->damageRange
                                                                                  : core::FloatRange());
  // Drawn once, before the loop, so that each part hit takes the same amount.
  double damage = range.getRandom() * factor;
  ActorDeps& deps = actorDeps();
  if (actor->sounds.struck.hasCue()) deps.enqueueSound(*actor->sounds.struck.nextCue(), 1000, actor->sizePitch());

  BodyLocation at = attributes.location;
  if (at != BodyLocation::Random) {
    double keep = core::randomFloat(0, 1);
    // The aim holds only when the draw is at or below AIMED_FATAL_PENALTY; otherwise the place is
    // left to chance.
    if (keep > AIMED_FATAL_PENALTY) at = BodyLocation::Random;
  }
  Body hit;
  if (spell && spell->affectsAllMatchingPartsAtLocation) {
    for (const auto& p : actor->body)
      if (p && !p->severed && p->checkFlag(at)) hit.push_back(p);
  } else if (attributes.partDamaged && !attributes.randomPart) {
    hit.push_back(attributes.partDamaged);
  } else {
    hit.push_back(actor->getPartFromLocation(at));
  }

  for (const auto& part : hit) {
    if (damage > 0) {
      if (!part->defaultTarget) say(part->displayName());
      say(text::text("actors.damage.amount", {{"damage", deps.getDamage(damage)}}));
    }
    // The actor loses no more than the part had left, so this must come before the part is
    // lowered. With 4 left and 10 damage, the actor loses 4 and the part falls to -6.
    actor->hp -= std::min(damage, std::max(0.0, part->hp));
    part->hp -= damage;
    actor->dead = deadNow(*actor);
    if (!actor->dead && part->hp <= 0) {
      if (part->hp > -part->maxHP || !part->severable) {
        text::Params p = about(*actor);
        p.set("part", part->displayName());
        say(text::text("actors.damage.mangled", p));
      }
      removeFromDamage(*actor, part, false);
    }
    // A separate test, not an else, because removeFromDamage may have just set the flag. The loop
    // ends at the part that killed, so the death is recorded once.
    if (actor->dead) {
      deps.setDeathDetails(attributes.attacker, actor, part, spell, nullptr);
      if (attributes.attacker) deps.addScore(*attributes.attacker, *actor);
      deps.enqueueSound(actor->deathCue(), 0, actor->sizePitch());
      break;
    }
  }
  if (!actor->dead && actor->healthRatio() > HEALTH_LINE_RATIO) say(actor->healthCondition());
  deps.playSounds();
  // Comes last, when the death details and score are recorded and the queued sounds, the death cue
  // among them, have been sent to play.
  if (actor->dead) kill(actor);
  return actor->dead;
}

}  // namespace actors
