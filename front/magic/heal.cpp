// Heal: bones set first, then an amount shared over the healthy parts of
// the whole body or of one location, projectiles drawn out.
#include <algorithm>
#include <cmath>

#include "actors/actor.h"
#include "combat/encounter.h"
#include "content/text_names.h"
#include "core/random.h"
#include "items/item.h"
#include "magic/body_spells.h"
#include "magic/seams.h"
#include "magic/magic_deps.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

void say(const std::string& key, const text::Params& values) { speech::speechManager().speak(text::text(key, values)); }

std::string trimmedName(const actors::Actor& a) {
  std::string n = a.name();
  const auto first = n.find_first_not_of(' ');
  const auto last = n.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : n.substr(first, last - first + 1);
}

// A part without a parent, or whose parent no longer exists, counts as usable, so the root of a
// body can be mended.
bool parentUsable(const actors::Part& part) {
  auto parent = part.parent.lock();
  return !parent || !parent->useless;
}

void growCoordination(actors::Actor& actor, const actors::Part& part) {
  if (part.usedForCoordination) actor.coord = std::min(actor.maxCoord, actor.coord + part.coordination);
}

// The actor's hit points are derived from its parts, so this has to run after every change to a
// part's hp.
void sumHitPoints(actors::Actor& actor) {
  double total = 0;
  for (const auto& p : actor.body) total += p->hp;
  actor.hp = total;
}

}  // namespace

BodyLocation MagicHeal::resolveLocation(const CastTarget& target, BodyLocation aim) {
  // No aim heals the whole body; only a random aim seeks the worst part.
  if (aim != BodyLocation::Random) return aim;
  const auto* pointed = std::get_if<ActorPtr>(&target);
  if (!pointed || !*pointed) return BodyLocation::None;
  auto worst = (*pointed)->getWorstPart();
  if (!worst) return BodyLocation::None;
  const auto& body = (*pointed)->body;
  // The worst part counts only if it belongs to this body and has a definite location. Otherwise
  // the answer is None, which heal takes as the whole body.
  if (std::find(body.begin(), body.end(), worst) == body.end()) return BodyLocation::None;
  if (worst->location == BodyLocation::None || worst->location == BodyLocation::Random) return BodyLocation::None;
  return worst->location;
}

// Makes every broken part that is still attached whole again, before heal picks its parts, since
// broken ones get no share there.
void MagicHeal::setBones(const ActorPtr& actor) {
  for (const auto& part : actor->body) {
    if (!part->broken || part->severed) continue;
    part->broken = false;
    // A part under a useless parent stays useless for now and is mended later through that parent.
    // It needs some hit points by then, because mend turns away a part at zero.
    part->hp = std::max(part->hp, 1.0);
    say("magic.spells.heal.bonesReformed", {{"name", trimmedName(*actor)}, {"part", part->displayName()}});
    if (parentUsable(*part)) {
      if (part->useless) {
        part->useless = false;
        growCoordination(*actor, *part);
      }
      for (const auto& connected : part->connectedTo)
        if (auto c = connected.lock()) mend(actor, c, true);
    }
  }
  sumHitPoints(*actor);
}

// Brings a useless part back into use and goes on to the parts connected to it. The flag is
// cleared before the recursion, so no part is visited twice and loops in the connections end. Only
// a part mended directly gives back coordination; those reached by cascading do not.
void MagicHeal::mend(const ActorPtr& actor, const std::shared_ptr<actors::Part>& part, bool cascading) {
  if (!part || !part->useless || part->severed || part->broken || part->hp <= 0 || !parentUsable(*part)) return;
  part->useless = false;
  if (!cascading) growCoordination(*actor, *part);
  say("magic.partMended", {{"part", part->displayName()}});
  for (const auto& connected : part->connectedTo)
    if (auto c = connected.lock()) mend(actor, c, true);
}

void MagicHeal::healParts(const ActorPtr& actor, const actors::Body& parts, double amount) {
  for (const auto& p : parts) {
    p->hp = std::min(p->maxHP, p->hp + amount);
    // A useless part still at or below zero after its share is lifted to 1, or mend would refuse
    // it.
    if (p->useless && p->hp <= 0) p->hp = 1;
  }
  // Mending waits until all parts have their hit points, so a parent mended early can cascade to a
  // child that stands later in the list.
  for (const auto& p : parts) mend(actor, p, false);
  sumHitPoints(*actor);
  actor->refreshStandingCapability();
}

void MagicHeal::ripOutProjectiles(const ActorPtr& actor) const {
  // Looks before acting, so that nothing is spoken for a body without projectiles.
  bool any = false;
  for (const auto& p : actor->body)
    if (!p->severed && !p->struckBY.empty()) any = true;
  if (!any) return;
  std::vector<ItemPtr> drawn;
  for (const auto& p : actor->body) {
    if (p->severed || p->struckBY.empty()) continue;
    // Broken and phantom items vanish with the clear below; only the others are kept for the
    // inventory at the party's location.
    for (const auto& item : p->struckBY)
      if (item && !item->isBroken && !item->isPhantom) drawn.push_back(item);
    p->struckBY.clear();
  }
  auto who = caster.lock();
  say("magic.spells.heal.ripsProjectiles", {{"caster", who ? who->name() : std::string()}, {"name", trimmedName(*actor)}});
  if (drawn.empty() || !magicDeps().getPlayerLocationInventory.wired()) return;
  auto here = magicDeps().getPlayerLocationInventory();
  for (const auto& item : drawn) seams().inventoryAdd(here, item);
}

// An undead target gets a message and nothing else. For others the bones come first, then the
// shared healing, and the projectiles last.
void MagicHeal::heal(const ActorPtr& actor, BodyLocation aimedAt) {
  BodyLocation place = aimedAt;
  if (actor->undead != UndeadType::None) {
    say("magic.spells.heal.undead", {{"name", trimmedName(*actor)}});
    return;
  }
  setBones(actor);
  auto who = caster.lock();
  int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  // At power 2 the total lies between 6 and 9. Spread over three parts, each gets 2 to 3 points.
  double amount = core::randomFloat(0 + 3.0 * power, 3 + 3.0 * power);
  actors::Body parts;
  for (const auto& p : actor->body)
    if (!p->severed && !p->broken && (place == BodyLocation::None || p->checkFlag(place))) parts.push_back(p);
  // When the aimed location has no attached part, the whole body is healed instead, and place is
  // reset so that the message names no part.
  if (parts.empty() && place != BodyLocation::None) {
    for (const auto& p : actor->body)
      if (!p->severed && !p->broken) parts.push_back(p);
    place = BodyLocation::None;
  }
  // setBones has left no attached part broken, so this happens only when there is no attached part
  // at all.
  if (parts.empty()) return;
  double share = amount / static_cast<double>(parts.size());
  healParts(actor, parts, share);
  playSpellCue(soundCue, soundDelay);
  ripOutProjectiles(actor);
  // The message gives the share of one part, rounded down, not the total. At power 1 the total is
  // at most 6, so over 12 parts each gets no more than 0.5 and the target is only said to be
  // slightly better.
  const auto points = static_cast<int32_t>(std::floor(share));
  if (place == BodyLocation::None) {
    if (points == 0)
      say("magic.spells.heal.slightlyBetter", {{"name", actor->name()}});
    else
      say("magic.spells.heal.healed", {{"name", actor->name()}, {"points", points}});
    return;
  }
  // The message names the parent of the last part that has one; if none has a parent, the last
  // part itself.
  std::shared_ptr<actors::Part> named = parts.back();
  for (const auto& p : parts)
    if (auto parent = p->parent.lock()) named = parent;
  const std::string partName = named->displayName();
  if (points == 0)
    say("magic.spells.heal.partSlightlyBetter", {{"name", trimmedName(*actor)}, {"part", partName}});
  else
    say("magic.spells.heal.partHealed", {{"name", trimmedName(*actor)}, {"part", partName}, {"points", points}});
}

// A scroll needs only a target: castOn is not asked and no magic points are taken. Otherwise each
// refusal returns before the cost is paid.
CastResult MagicHeal::cast(const CastAttributes& a) {
  ActorPtr target = beginCast(a);
  BodyLocation at = resolveLocation(a.target, a.location);
  if (castFromScroll) {
    if (!target) return {false, text::text("magic.nothingHappens")};
    targets = target;
    heal(target, at);
    return {true, ""};
  }
  if (!target) return {false, text::text("magic.objectTypeMismatch")};
  CastResult can = castOn(a.target);
  if (!can.spellCast) return can;
  at = resolveLocation(a.target, a.location);
  // Paid before heal runs, so a target that heal turns away as undead costs the points as well.
  if (auto who = caster.lock()) who->mp -= mpCost;
  targets = target;
  heal(target, at);
  return {true, ""};
}

// True means the spell is not to be used. Before the one false return, preferredTarget is set, so
// a caller that gets false has a target ready.
bool MagicHeal::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  if (!context || !who) return true;
  ActorList candidates;
  for (const auto& a : context->getMyFriendsList(*who))
    if (a && !a->dead && a->undead == UndeadType::None && a->healthRatio() > 0.3) candidates.push_back(a);
  if (candidates.empty()) return true;
  preferredTarget = *core::pick(candidates);
  return false;
}

}  // namespace magic
