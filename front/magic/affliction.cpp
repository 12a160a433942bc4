/*
 * Runs the common work of body afflictions: resistance, building the effect, speaking the family's
 * texts and eating parts away. The texts are found under keys built from textFamily, so a family
 * needs an entry for each key its code passes. eatParts is one period; the caller keeps the list
 * of bitten parts between periods and supplies the bite, while losing parts, death and spreading
 * are settled here through the seams.
 */
#include "magic/affliction.h"

#include <algorithm>

#include "actors/actor.h"
#include "core/random.h"
#include "magic/seams.h"
#include "speech/speech_manager.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace magic {

bool usable(const actors::Part& part) { return !part.useless && !part.severed; }

// Only addresses are compared, so a part left over from a former body is simply not found; null
// gives false.
bool inBody(const actors::Actor& actor, const actors::Part* part) {
  return part && std::any_of(actor.body.begin(), actor.body.end(), [&](const auto& p) { return p.get() == part; });
}

// textFamily keeps the pointer and not a copy, so the string must outlive the affliction, as a
// literal does.
Affliction::Affliction(const char* familyName, bool hasAdjective) : textFamily(familyName) {
  std::string base = std::string("magic.conditions.") + textFamily;
  name = text::text(base + ".name");
  if (hasAdjective) weaponAdjective = text::text(base + ".weaponAdjective");
}

bool Affliction::resisted(const actors::Actor& victim, SpellEffectType kind, const char* resists) const {
  bool yes = isResistedEffect(kind, victim);
  // The second draw happens only when the effect resistance did not hold. The comparison is
  // strict, so a generalResistance of 0 never resists here.
  if (!yes) {
    double draw = core::randomFloat(0, 1);
    yes = draw < generalResistance;
  }
  if (yes && resists) say(resists, victim);
  return yes;
}

std::shared_ptr<SpellEffect> Affliction::effectOn(const ActorPtr& victim, SpellEffectType kind, double amount,
                                                  double duration, bool announceFade) const {
  auto e = std::make_shared<SpellEffect>();
  e->id = nextSpellId();
  e->name = name;
  e->effects.set(kind, amount);
  e->duration = duration;
  if (victim) e->targets = {victim};
  e->announceFade = announceFade;
  return e;
}

std::string Affliction::line(const char* key, const actors::Actor& victim, const std::string& part) const {
  std::string the = text::definiteArticle(victim);
  if (!the.empty() && the.front() == ' ') the.erase(0, 1);
  text::Params params{{"the", the}, {"name", text::trimmedName(victim)}};
  if (!part.empty()) params.set("part", part);
  return text::text(std::string("magic.conditions.") + textFamily + "." + key, params);
}

void Affliction::say(const char* key, const actors::Actor& victim, const std::string& part) const {
  speech::speechManager().speak(line(key, victim, part));
}

void Affliction::eatParts(std::vector<PartPtr>& list, const EatingTexts& texts, const char* firstBitten,
                          const std::function<bool(actors::Actor&, actors::Part&)>& bite) {
  ActorPtr victim = target;
  if (!victim) {
    remove();
    return;
  }
  if (!victim->dead && list.empty() && !victim->body.empty()) {
    // A remembered start part may since have been lost or belong to an old body; then a random one
    // stands in. If that is unusable too, the list stays empty and the affliction ends below.
    PartPtr start = targetPart;
    if (!start || !inBody(*victim, start.get()) || !usable(*start)) start = victim->getPartFromLocation(BodyLocation::Random);
    if (start && usable(*start)) {
      if (firstBitten) say(firstBitten, *victim, start->name);
      list.push_back(start);
    }
  }
  PartPtr spreadTo;
  // The loop runs over a copy, so changes made to the list by bite or by the death handling cannot
  // invalidate it.
  const std::vector<PartPtr> listed = list;
  for (const auto& part : listed) {
    if (!part || !inBody(*victim, part.get()) || !usable(*part)) continue;
    // A part is lost only when this bite hurt it and left it at 0 hit points or fewer.
    if (!bite(*victim, *part) || part->hp > 0) continue;
    say(part->severable ? texts.severs : texts.wastes, *victim, part->name);
    seams().removeFromDamage(*victim, part, part->severable);
    if (victim->dead) {
      say(texts.dies, *victim);
      seams().kill(victim);
      onActorDeath({victim});
      break;
    }
    spreadTo = victim->getPartFromLocation(part->location);
    if (spreadTo) say(texts.spreads, *victim, spreadTo->displayName());
  }
  // Joining after the loop means the new part is first bitten in the next period; a part already
  // listed is not added twice.
  if (spreadTo && usable(*spreadTo) && std::find(list.begin(), list.end(), spreadTo) == list.end())
    list.push_back(spreadTo);
  list.erase(std::remove_if(list.begin(), list.end(),
                            [&](const PartPtr& p) { return !p || !usable(*p) || !inBody(*victim, p.get()); }),
             list.end());
  if (victim->dead || list.empty()) remove();
}

}  // namespace magic
