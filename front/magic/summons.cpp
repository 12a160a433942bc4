// Summon Animal and Summon Bones: allies called to the caster's side and
// linked to it as its summons.
#include <algorithm>

#include "actors/actor.h"
#include "actors/monster_template.h"
#include "actors/player.h"
#include "actors/remains.h"
#include "actors/undeath.h"
#include "combat/ai.h"
#include "combat/combatant.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "items/inventory.h"
#include "items/item.h"
#include "magic/magic_deps.h"
#include "magic/seams.h"
#include "magic/skeleton_refusal.h"
#include "magic/skill_levels.h"
#include "magic/spell_cues.h"
#include "magic/summons.h"
#include "magic/utility_spells.h"
#include "speech/speech_manager.h"
#include "text/text.h"

namespace magic {
namespace {

// Strips blanks only, not tabs. "  Bones " has its first letter at 2 and its last at 6, so five
// characters are kept. A name of blanks alone must be caught, as substr from npos would throw.
std::string trimmed(std::string n) {
  const auto first = n.find_first_not_of(' ');
  const auto last = n.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : n.substr(first, last - first + 1);
}

// Compares pointers, so it finds this very actor and not one that merely looks the same.
bool listed(const ActorList& list, const ActorPtr& a) { return std::find(list.begin(), list.end(), a) != list.end(); }

// Must run before placeInBattle, which reads the summoned actor's targetNPC to choose its side. If
// either has no AI, the setting is left alone.
void takeCallerSide(actors::Actor& summoned, const actors::Actor& caster) {
  if (summoned.ai && caster.ai) summoned.ai->targetNPC = caster.ai->targetNPC;
  summoned.aiOnly = true;
}

// The corpse may be among the player's items or lying at the location, so both are tried. Each
// dependency is checked for being wired before it is called.
void removeCorpse(const ItemPtr& corpse) {
  MagicDeps& deps = magicDeps();
  if (deps.getPlayer.wired() && deps.playerItemRemove.wired()) deps.playerItemRemove(deps.getPlayer(), corpse);
  if (deps.getPlayerLocationInventory.wired())
    if (auto here = deps.getPlayerLocationInventory()) here->remove(*corpse);
}

}  // namespace

// Links whose actor is gone are skipped. An undead animal is left to undeadSummons, so no ally
// counts against both limits; the dead flag is not looked at, so a fallen ally still counts while
// its object exists.
ActorList animalSummons(const actors::Actor& caster) {
  ActorList out;
  for (const auto& link : caster.summonedAllies)
    if (auto a = link.lock(); a && a->race && a->race->creatureType == CreatureType::Animal && a->undead == UndeadType::None)
      out.push_back(a);
  return out;
}

ActorList undeadSummons(const actors::Actor& caster) {
  ActorList out;
  for (const auto& link : caster.summonedAllies)
    if (auto a = link.lock(); a && a->undead != UndeadType::None) out.push_back(a);
  return out;
}

bool MagicSummonAnimal::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  return !who || static_cast<int32_t>(animalSummons(*who).size()) >= who->maxAnimalSummons;
}

// The refusals all come before the payment and the cue, so a call that fails leaves the caster's
// magic points as they were.
CastResult MagicSummonAnimal::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  // Once set, the scroll flag stays set on this spell object, even if later attributes lack it.
  castFromScroll = castFromScroll || a.castFromScroll;
  encounter = a.encounter;
  const bool battling = a.encounter && a.encounter->active;
  if (castFromScroll) {
    if (!battling) return {false, text::text("magic.nothingHappens")};
  } else {
    CastResult can = castOn(a.target);
    if (!can.spellCast) return can;
  }
  auto who = caster.lock();
  if (!who) return {false, text::text("magic.nothingHappens")};
  if (static_cast<int32_t>(animalSummons(*who).size()) >= who->maxAnimalSummons)
    return {false, text::text("magic.spells.summonAnimal.tooMany", {{"name", who->name()}})};
  // The animal joins a battle; without one there is nowhere to call it.
  if (!battling) return {false, text::text("magic.nothingHappens")};
  double r = core::randomFloat();
  const std::vector<MonsterType> species = speciesForChange(r, true);
  // With data where no animal qualifies nothing answers the call.
  if (species.empty()) return {false, text::text("magic.nothingHappens")};
  // The species list is known to be non-empty here, which the random pick below also relies on.
  if (!castFromScroll) who->mp -= mpCost;
  playSpellCue(soundCue, soundDelay);
  const int32_t power = spellSkillLevel(who.get(), spellRow(name).skill, scrollLevel);
  auto tmpl = magicDeps().monsterTemplate(*core::pick(species));
  ActorPtr animal = magicDeps().newActor(*tmpl, false);
  takeCallerSide(*animal, *who);
  // A named animal gives its first name, an unnamed one its race, and one without a race whatever
  // name() returns. This has to be read before firstName_ is overwritten.
  const std::string own = animal->named ? animal->firstName() : (animal->race ? animal->race->name : animal->name());
  animal->firstName_ = text::text("magic.spells.summonAnimal.summonedName", {{"name", own}});
  animal->lastName.clear();
  animal->named = true;
  // At power 1 the skill terms cancel and 0.3 of the hit points remain. With a
  // skillImprovementPercentage of 0.05, power 3 gives 0.3 - 0.05 + 0.15 = 0.4, so 50 becomes 20.
  animal->setNewHpMaximum(animal->maxHP * (0.3 - skillImprovementPercentage + skillImprovementPercentage * power));
  // The same formula from a base of 0.5: power 1 halves the damage of the natural weapons.
  const double bite = 0.5 - skillImprovementPercentage + skillImprovementPercentage * power;
  for (const auto& w : animal->bodyWeapons)
    if (w) w->setBaseDamage(w->baseDamage() * bite);
  // The side is read from the encounter's own list, so an animal called by a foe joins the foes.
  const bool hero = listed(a.encounter->heroes, who);
  animal->setIsPlayerCharacter(who->isPlayerCharacter());
  // The link is kept at both ends and is weak at both, so it keeps neither actor alive.
  animal->summonedBy = who;
  who->summonedAllies.push_back(animal);
  animal->isPhantom = true;
  a.encounter->addCombatant(magicDeps().newCombatant(animal, 0, animal->name()), hero, false);
  speech::speechManager().speak(text::text("magic.spells.summonAnimal.joins", {{"name", animal->name()}}));
  return {true, ""};
}

bool MagicSummonSkeleton::filter(const ItemPtr& item) const { return item && item->type == ItemType::Corpse; }

// Lists the usable corpses at the player's location, highest experience level first. Without a
// location there are none.
std::vector<ItemPtr> MagicSummonSkeleton::candidates() const {
  std::vector<std::pair<int32_t, ItemPtr>> ranked;
  auto who = caster.lock();
  MagicDeps& deps = magicDeps();
  auto here = deps.getPlayerLocationInventory.wired() ? deps.getPlayerLocationInventory() : nullptr;
  if (!here) return {};
  for (const auto& item : here->items) {
    if (!filter(item)) continue;
    ActorPtr body = deps.corpseCreature(item);
    if (!body) continue;
    // Heroes' bones are judged by the refusal rules, other bodies by turnIntoUndead, called here
    // with true for its last argument where cast passes false to turn the body.
    const bool fit = actors::heroBones(*body)
                         ? !skeletonRefusal(*body, who && who->isPlayerCharacter()).has_value()
                         : seams().turnIntoUndead(*body, UndeadType::Skeleton, true);
    if (fit) ranked.push_back({body->experienceLevel, item});
  }
  // Stable, so equal levels keep the order of the location: levels 3, 7, 7 become 7, 7, 3 with the
  // sevens as they lay.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  std::vector<ItemPtr> out;
  for (auto& entry : ranked) out.push_back(entry.second);
  return out;
}

bool MagicSummonSkeleton::shouldNotBeUsed(combat::Encounter* context) {
  if (checkStandardSpellFailures(context)) return true;
  auto who = caster.lock();
  // A caster that was itself summoned, with its summoner still there, does not raise others.
  if (!who || who->summonedBy.lock()) return true;
  auto found = candidates();
  if (found.empty() || static_cast<int32_t>(undeadSummons(*who).size()) >= who->maxUndeadSummons) return true;
  // Keeps the highest-level corpse for cast, which uses it when the caster is run by the AI.
  preferredCorpse = found.front();
  return false;
}

CastResult MagicSummonSkeleton::cast(const CastAttributes& a) {
  if (a.caster) caster = a.caster;
  castFromScroll = castFromScroll || a.castFromScroll;
  encounter = a.encounter;
  auto who = caster.lock();
  ItemPtr corpse = preferredCorpse;
  // The remembered corpse serves only AI-run casters. A caster under the player's control, or one
  // with nothing remembered, must point at a corpse, and any old choice is dropped.
  if (!corpse || (who && who->isPlayerCharacter() && !who->aiOnly)) {
    preferredCorpse.reset();
    const auto* pointed = std::get_if<ItemPtr>(&a.target);
    corpse = pointed && filter(*pointed) ? *pointed : nullptr;
    if (!corpse) return {false, text::text("magic.spells.summonSkeleton.wrongTarget")};
  }
  if (!who) return {false, text::text("magic.spells.summonSkeleton.wrongTarget")};
  if (static_cast<int32_t>(undeadSummons(*who).size()) >= who->maxUndeadSummons)
    return {false, text::text("magic.spells.summonSkeleton.tooMany", {{"name", who->name()}})};
  // Copied now because the closing message still needs the name after the corpse has been removed.
  const std::string corpseName = trimmed(corpse->name());
  // Remains with no owner can carry a recorded refusal, which is answered without asking for the
  // body at all.
  if (corpse->corpseOwner == nullptr && corpse->remains && corpse->remains->refusal)
    return {false, skeletonRefusalText(*corpse->remains->refusal, corpseName)};
  ActorPtr body = magicDeps().corpseCreature(corpse);
  if (!body) return {false, text::text("magic.spells.summonSkeleton.tooBattered", {{"corpse", corpseName}})};
  if (auto refusal = skeletonRefusal(*body, who->isPlayerCharacter()))
    return {false, skeletonRefusalText(*refusal, corpseName)};
  if (!enoughMP()) return {false, text::text("magic.lacksPower", {{"name", who->name()}})};
  if (actors::heroBones(*body)) {
    actors::reassembleBones(*body);
  } else {
    // Done while the body still counts as a player character; the flag is cleared further down for
    // this caster.
    if (body->isPlayerCharacter() && !who->isPlayerCharacter()) actors::rememberParty(*body);
    seams().turnIntoUndead(*body, UndeadType::Skeleton, false);
  }
  if (!castFromScroll) who->mp -= mpCost;
  playSpellCues({{"WetHit", 300}, {"EvilRise", 300}});
  // The better of skill and scroll level counts. Rank 5 lowers the threshold by 0.2 and multiplies
  // natural weapon damage by 1.2.
  const int32_t rank = std::max(skillLevel(*who, spellRow(name).skill), scrollLevel);
  body->threshold -= 0.04 * rank;
  for (const auto& w : body->bodyWeapons)
    if (w) w->setBaseDamage(w->baseDamage() * (1 + 0.04 * rank));
  MagicDeps& deps = magicDeps();
  if (who->isPlayerCharacter()) {
    // The membership test keeps a hero who is already in the party from being listed twice.
    if (deps.getPlayer.wired())
      if (auto player = deps.getPlayer(); player && !listed(player->hero, body)) player->hero.push_back(body);
    body->setIsPlayerCharacter(true);
  } else {
    body->setIsPlayerCharacter(false);
  }
  takeCallerSide(*body, *who);
  body->forcedAI = false;
  if (a.encounter && a.encounter->active) placeInBattle(*a.encounter, body, who);
  removeCorpse(corpse);
  body->summonedBy = who;
  who->summonedAllies.push_back(body);
  speech::speechManager().speak(text::text("magic.spells.summonSkeleton.rises", {{"corpse", corpseName}}));
  preferredCorpse.reset();
  return {true, ""};
}

// Puts the body on the right side of a running battle, whether or not it already has a place
// there. A body on a side its caster is not on changes over, and one listed otherwise stays. A
// body on neither list follows its AI's targetNPC, or the caster's side if it has no AI.
void MagicSummonSkeleton::placeInBattle(combat::Encounter& e, const ActorPtr& body, const ActorPtr& who) {
  const bool withHeroes = listed(e.heroes, body), withFoes = listed(e.foes, body);
  const bool casterHero = listed(e.heroes, who);
  bool friendly = body->ai ? body->ai->targetNPC : casterHero;
  if (withFoes && !listed(e.foes, who))
    friendly = true;
  else if (withHeroes && !listed(e.heroes, who))
    friendly = false;
  else if (withHeroes || withFoes)
    friendly = withHeroes;
  // Both sides are searched, since a body that fell in this battle may still have its entry on
  // either.
  std::shared_ptr<combat::Combatant> entry;
  for (const auto* side : {&e.friendlyCombatants, &e.enemyCombatants})
    for (const auto& c : *side)
      if (c && c->fighter == body) entry = c;
  if (!entry) {
    e.addCombatant(magicDeps().newCombatant(body, 0, body->name()), friendly, false);
    return;
  }
  const bool nowFriendly = listed(e.heroes, body);
  // The same entry is moved, not replaced, so what it holds goes with it. It must leave the old
  // side first, or it would stand on both.
  if (nowFriendly != friendly) {
    e.removeCombatant(entry, nowFriendly);
    e.addCombatant(entry, friendly, false);
  }
  // Refreshed because the body's name may have changed when it was raised; a new entry above
  // receives the current name directly.
  entry->battleName = body->name();
}

}  // namespace magic
