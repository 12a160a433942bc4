/*
 * Records how an actor died and turns the record into a sentence. The record functions fill the
 * victim's single DeathCondition at the moment of death, including the effects then active on it.
 * describe later picks a text by the kind of death and the state of the fatal part, and keepTold
 * freezes that sentence so the objects behind it can be let go. Once told is set, later changes to
 * the other fields no longer alter the sentence.
 */
#include "actors/death_condition.h"

#include <cctype>

#include "actors/actor.h"
#include "actors/actor_deps.h"
#include "actors/death_items.h"
#include "magic/condition_mold.h"
#include "magic/magic_mold.h"
#include "magic/spell_tracker.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace actors {

namespace {

// Strips spaces only, not tabs or line breaks, so that articles and pronouns can be joined with
// exactly one space.
std::string trim(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(0, 1);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// "The goblin", "Ann".
std::string called(const Actor& a) {
  std::string the = trim(text::definiteArticle(a));
  // Without an article the bare name is used, with no leading space.
  return the.empty() ? a.name() : the + " " + a.name();
}

std::string killerPhrase(const Actor* killer) {
  if (!killer) return {};
  std::string name = killer->name();
  // A named killer whose name starts with a digit, such as "3 Rats", gets the unnamed wording. The
  // cast matters: isdigit is undefined for negative char values.
  bool digit = !name.empty() && std::isdigit(static_cast<unsigned char>(name.front()));
  return text::text(killer->named && !digit ? "actors.death.namedKiller" : "actors.death.killer", {{"name", name}});
}

std::string itemName(const std::shared_ptr<items::Item>& item) { return item ? deathItems().name(item) : std::string(); }

}  // namespace

DeathCondition& deathRecord(Actor& actor) {
  if (!actor.deathDetails) actor.deathDetails = std::make_shared<DeathCondition>();
  return *actor.deathDetails;
}

// Killer, part and weapon stay as the record already had them, and describe chooses its wording by
// the part, so a fatalPart set earlier still counts.
void recordConditionDeath(Actor& victim, const std::shared_ptr<magic::ConditionMold>& condition) {
  DeathCondition& d = deathRecord(victim);
  d.deathBy = DeathBy::Condition;
  d.fatalCondition = condition;
  d.dateDied = actorDeps().today();
  d.preconditions = DeathCondition::getPreconditions(victim);
}

void recordDeath(const std::shared_ptr<Actor>& killer, Actor& victim, const std::shared_ptr<Part>& part,
                 const std::shared_ptr<magic::AbilityMold>& spell) {
  DeathCondition& d = deathRecord(victim);
  // The cast gives null both for no spell and for an ability that is not a MagicMold; either way
  // the death counts as battle and fatalSpell is emptied.
  auto magic = std::dynamic_pointer_cast<magic::MagicMold>(spell);
  d.deathBy = magic ? DeathBy::Spell : DeathBy::Battle;
  d.killedBy = killer;
  d.fatalSpell = magic;
  // A null part keeps the one recorded before.
  if (part) d.fatalPart = part;
  d.dateDied = actorDeps().today();
  d.preconditions = DeathCondition::getPreconditions(victim);
}

std::vector<std::string> DeathCondition::getPreconditions(const Actor& victim) {
  // Conditions come first, then spells, and equal phrases are not merged. Only active effects
  // count, so this must run at the time of death, before they end.
  std::vector<std::string> out;
  for (const auto& [effect, condition] : magic::SpellTracker::conditions())
    if (effect && condition && effect->active && effect->lists(&victim) && condition->hasPrecondition &&
        !condition->precondition.empty())
      out.push_back(condition->precondition);
  for (const auto& [effect, spell] : magic::SpellTracker::spells())
    if (effect && spell && effect->active && effect->lists(&victim) && spell->hasPrecondition &&
        !spell->precondition.empty())
      out.push_back(spell->precondition);
  return out;
}

void DeathCondition::keepTold(const Actor& victim) {
  // Has to come before the resets, because describe reads the very fields they clear.
  if (!told) told = describe(victim);
  // Dropping the pointer ends this record's share in the killer's lifetime. A victim that killed
  // itself stays recorded as its own killer.
  if (killedBy.get() != &victim) killedBy = nullptr;
  weaponUsed = nullptr;
  fatalSpell = nullptr;
  fatalCondition = nullptr;
}

std::string DeathCondition::describe(const Actor& victim) {
  if (told) return *told;
  // Describing can change the record: suicide is switched on here and never off again.
  if (killedBy && killedBy.get() == &victim) suicide = true;

  std::string when = preconditions.empty()
                         ? text::text("actors.death.when")
                         : text::text("actors.death.while", {{"conditions", text::joinList(preconditions)}});
  when += " ";
  const Actor* killer = killedBy.get();
  text::Params p{{"victim", called(victim)},
                 {"when", when},
                 {"killer", killerPhrase(killer)},
                 {"his", trim(text::possessivePronoun(victim))},
                 {"him", trim(text::objectPronoun(victim))}};
  // A blow to the default target names no part: the battle sentence then says only that the victim
  // was mortally wounded.
  bool partNamed = fatalPart && !fatalPart->defaultTarget;
  if (fatalPart) p.set("part", fatalPart->displayName());

  switch (deathBy) {
    case DeathBy::Battle: {
      std::string weapon;
      // A natural weapon is worded with the killer's own possessive. With no weapon recorded the
      // parameter is set to an empty string.
      if (weaponUsed && deathItems().isNaturalWeapon(weaponUsed))
        weapon = text::text("actors.death.withBodyWeapon",
                            {{"his", killer ? trim(text::possessivePronoun(*killer)) : std::string()},
                             {"weapon", itemName(weaponUsed)}});
      else if (weaponUsed)
        weapon = text::text("actors.death.withWeapon", {{"weapon", itemName(weaponUsed)}});
      p.set("weapon", weapon);
      if (!partNamed) return text::text("actors.death.battle.mortallyWounded", p);
      // Severed is tested before broken, so a part that is both reads as severed; one that is
      // neither reads as mangled. The other kinds of death use the same order.
      const char* key = fatalPart->severed  ? "actors.death.battle.severed"
                        : fatalPart->broken ? "actors.death.battle.crushed"
                                            : "actors.death.battle.mangled";
      return text::text(key, p);
    }
    case DeathBy::Condition: {
      // A condition's own sentence is returned as it stands, with no victim, time or part filled
      // in.
      if (fatalCondition && fatalCondition->hasUniqueDeathSentence && !fatalCondition->uniqueDeathSentence.empty())
        return fatalCondition->uniqueDeathSentence;
      p.set("condition", fatalCondition ? fatalCondition->name : std::string());
      if (!fatalPart) return text::text("actors.death.condition.complications", p);
      const char* key = fatalPart->severed  ? "actors.death.condition.fellOff"
                        : fatalPart->broken ? "actors.death.condition.shattered"
                                            : "actors.death.condition.stopped";
      return text::text(key, p);
    }
    case DeathBy::Spell: {
      p.set("spell", fatalSpell ? fatalSpell->spokenName() : std::string());
      // Suicide outranks the part: even with a fatalPart recorded, the sentence speaks of the
      // suicide, by scroll or by the caster's own spell.
      if (suicide)
        return text::text(fatalSpell && fatalSpell->castFromScroll ? "actors.death.spell.suicideScroll"
                                                                   : "actors.death.spell.suicide",
                          p);
      if (!fatalPart) return text::text("actors.death.spell.blasted", p);
      const char* key = fatalPart->severed  ? "actors.death.spell.blewOff"
                        : fatalPart->broken ? "actors.death.spell.shattered"
                                            : "actors.death.spell.blastedPart";
      return text::text(key, p);
    }
    case DeathBy::None:
      break;
  }
  // Reached when no cause was recorded; the sentence is empty.
  return {};
}

}  // namespace actors
