// What each major arcana does when it is played, and when it would do
// anything at all.
#include <algorithm>

#include "abilities/tarot.h"
#include "actors/actor.h"
#include "actors/part.h"
#include "combat/battle_conditions.h"
#include "combat/encounter.h"
#include "core/random.h"
#include "magic/body_spells.h"
#include "magic/charm.h"
#include "magic/marker_conditions.h"
#include "magic/spell_tracker.h"
#include "magic/status_spells.h"
#include "magic/utility_spells.h"
#include "text/phrasing.h"
#include "text/text.h"

namespace abilities {

namespace {

// Returns a maker rather than a spell: each call builds a fresh Spell, so separate casts need not
// share one object.
template <typename Spell>
SpellMaker spellOf() {
  return [] { return std::make_shared<Spell>(); };
}

// Keeps the order of the list. Entries are dereferenced unchecked, so the list must hold no null
// pointers.
ActorList magicUsers(const ActorList& actors) {
  ActorList out;
  for (const auto& a : actors)
    if (usesMagic(*a)) out.push_back(a);
  return out;
}

// Picks whom a heal is meant for: not undead, and with a hurt part. Despite the name there is no
// test for death here; that is left to the list passed in and to castCard.
ActorList livingNotUndeadHurt(const ActorList& actors) {
  ActorList out;
  for (const auto& a : actors)
    if (a->undead == UndeadType::None && hasHurtPart(*a)) out.push_back(a);
  return out;
}

bool friendWithout(const Reading& r, SpellEffectType type) { return anyWithoutEffect(tellerFriends(r), type); }
bool enemyWithout(const Reading& r, SpellEffectType type) { return anyWithoutEffect(tellerEnemies(r), type); }
bool targetWithout(const Reading& r, SpellEffectType type) {
  // The target may be unset or may have died since it was chosen, so both are tested before the
  // effect is looked up on it.
  return r.target && !r.target->dead && !combat::effectOn(type, *r.target);
}

// A spell on every side member without its effect.
template <typename Spell, SpellEffectType Type>
void castOnSide(Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
  // Members who already have the effect are left out, so a second card of the same kind reaches
  // only those still without it.
  castCard(r, spellOf<Spell>(), withoutEffect(side, Type), card);
}

// A spell on the card's target alone.
template <typename Spell>
void castOnTarget(Reading& r, const ActorList&, const ActorPtr& target, bool, const std::string& card) {
  castCard(r, spellOf<Spell>(), {target}, card);
}

// summonedAllies holds weak links: a summon that no longer exists fails to lock and is skipped, as
// is a dead one. Of three links, one expired and one dead, the count is 1.
int32_t livingSummons(const actors::Actor& a) {
  int32_t n = 0;
  for (const auto& w : a.summonedAllies)
    if (auto s = w.lock(); s && !s->dead) ++n;
  return n;
}

// The first part in body order that is fatal, not useless and not severed, or null if there is
// none. Null sends The Death to its ordinary strike.
std::shared_ptr<actors::Part> claimablePart(const actors::Actor& a) {
  for (const auto& p : a.body)
    if (p->fatal && !p->useless && !p->severed) return p;
  return nullptr;
}

// In each row, fits tells from the reading whether the card would do anything now, and play
// carries it out. Both are plain function pointers, so the lambdas can capture nothing and
// anything that must last between cards lives in Reading. fits is not told of a reversal and asks
// about the teller's own friends or foes, while play works on the side it is handed. A missing row
// would still compile and leave null pointers at the end of the array.
const std::array<ArcanumEffect, 21> kEffects = {{
    {MajorArcana::TheMagician, "help",
     [](const Reading& r) { return anyWithoutEffect(magicUsers(tellerFriends(r)), SpellEffectType::Enlighten); },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
       // Filtered by use of magic as well as by the effect, which castOnSide does not do.
       castCard(r, spellOf<magic::MagicEnlighten>(), withoutEffect(magicUsers(side), SpellEffectType::Enlighten), card);
     }},
    {MajorArcana::TheHighPriestess, "harm",
     [](const Reading& r) { return anyWithoutEffect(magicUsers(tellerEnemies(r)), SpellEffectType::Silence); },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
       castCard(r, spellOf<magic::MagicSilence>(), withoutEffect(magicUsers(side), SpellEffectType::Silence), card);
     }},
    {MajorArcana::TheEmpress, "help",
     [](const Reading& r) { return r.teller && livingSummons(*r.teller) < r.teller->maxAnimalSummons; },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool reversed, const std::string& card) {
       ActorPtr caster = r.teller;
       // Reversed, a random member of the side does the summoning in the teller's place. The test
       // for an empty side must come first, as there would be nothing to pick; the teller then
       // stays the caster.
       if (reversed && !side.empty()) caster = *core::pick(side);
       castCard(r, spellOf<magic::MagicSummonAnimal>(), {caster}, card, caster);
     }},
    {MajorArcana::TheEmperor, "help", [](const Reading& r) { return friendWithout(r, SpellEffectType::Empower); },
     castOnSide<magic::MagicEmpower, SpellEffectType::Empower>},
    {MajorArcana::TheHierophant, "harm", [](const Reading& r) { return enemyWithout(r, SpellEffectType::Sleep); },
     castOnSide<magic::MagicSleep, SpellEffectType::Sleep>},
    {MajorArcana::TheLovers, "harm", [](const Reading& r) { return targetWithout(r, SpellEffectType::Charmed); },
     castOnTarget<magic::MagicCharm>},
    {MajorArcana::TheChariot, "help", [](const Reading& r) { return friendWithout(r, SpellEffectType::Haste); },
     castOnSide<magic::MagicHaste, SpellEffectType::Haste>},
    {MajorArcana::TheStrength, "harm", [](const Reading& r) { return enemyWithout(r, SpellEffectType::Enfeeble); },
     castOnSide<magic::MagicEnfeeble, SpellEffectType::Enfeeble>},
    {MajorArcana::TheHermit, "help", [](const Reading& r) { return friendWithout(r, SpellEffectType::Hidden); },
     [](Reading&, const ActorList& side, const ActorPtr&, bool, const std::string&) {
       // No spell is cast here: the condition is applied directly to each member not yet hidden.
       // It has to be handed to the tracker by hand, and only when apply gave one back.
       for (const auto& a : withoutEffect(side, SpellEffectType::Hidden)) {
         magic::ConditionHidden maker;
         if (auto c = maker.apply(a)) magic::spellTracker().trackCondition(c);
       }
     }},
    {MajorArcana::TheWheelOfFortune, "help", [](const Reading& r) { return !r.wheelTurned; },
     [](Reading& r, const ActorList&, const ActorPtr&, bool reversed, const std::string&) {
       // The reversal is handled before the wheelTurned test, so a reversed wheel ends the reading
       // even after an upright one has added cards.
       if (reversed) {
         Technique::speak("magic.abilities.drawCard.wheelStops");
         r.remaining = 0;
         return;
       }
       // An upright wheel adds cards once per reading. Without this flag, wheels drawn from the
       // added cards could go on lengthening the same reading.
       if (r.wheelTurned) return;
       r.wheelTurned = true;
       Technique::speak("magic.abilities.drawCard.wheelTurns", {{"count", TAROT_TUNING.wheelCards}});
       // Added to what is left, not set: with 1 card remaining and wheelCards at 2, 3 remain.
       r.remaining += TAROT_TUNING.wheelCards;
     }},
    {MajorArcana::TheJustice, "harm", [](const Reading& r) { return targetWithout(r, SpellEffectType::Paralyze); },
     castOnTarget<magic::MagicParalyze>},
    {MajorArcana::TheHangedMan, "harm", [](const Reading& r) { return enemyWithout(r, SpellEffectType::Web); },
     castOnSide<magic::MagicWeb, SpellEffectType::Web>},
    {MajorArcana::TheDeath, "harm", [](const Reading&) { return true; },
     [](Reading& r, const ActorList& side, const ActorPtr& target, bool reversed, const std::string& card) {
       if (reversed) {
         ActorPtr healthiest;
         for (const auto& a : side)
           if (!healthiest || a->healthRatio() > healthiest->healthRatio()) healthiest = a;
         if (healthiest) cardStrike(r, {healthiest}, TAROT_TUNING.death, card);
         return;
       }
       // Only the upright card needs the chosen target; the reversed branch above works from the
       // side alone.
       if (!target || target->dead) return;
       auto part = claimablePart(*target);
       bool mighty = target->challenge == ChallengeType::Boss || target->challenge == ChallengeType::MajorEncounter;
       // healthRatio grows with wounds, so this asks for a badly hurt target, not a healthy one. A
       // fatal part at 5 of 20 hit points gives 0.75, which passes the 0.5 of deathSlays. Bosses
       // and major encounters are never claimed, and without a claimable part, an encounter or a
       // teller the card falls through to the strike below.
       if (!mighty && part && target->healthRatio() >= TAROT_TUNING.deathSlays && r.e && r.teller) {
         Technique::speak("magic.abilities.drawCard.deathClaims", {{"target", text::trimmedName(*target)}});
         auto spell = std::make_shared<magic::MagicMold>(MagicType::Nothing, r.teller);
         spell->name = text::text("magic.abilities.drawCard.power", {{"card", card}});
         combat::MagicAttackAttributes m;
         m.caster = r.teller;
         m.targets = {target};
         // Both ends are equal, so the roll cannot vary: a part with 20 maxHP is dealt a base of
         // 200. The blow is aimed at that part's location and cannot miss.
         m.damageRange = {10 * part->maxHP, 10 * part->maxHP};
         m.spell = spell;
         m.location = part->location;
         m.cantMiss = true;
         m.power = 1;
         r.e->magicAttack(m);
         return;
       }
       cardStrike(r, {target}, TAROT_TUNING.death, card);
     }},
    {MajorArcana::TheTemperance, "help",
     [](const Reading& r) {
       // One friend who lacks the effect and can be healed is enough to make the card worth
       // playing; the play then covers every side member without the effect, hurt or not.
       for (const auto& a : withoutEffect(tellerFriends(r), SpellEffectType::Regeneration))
         if (canBeHealed(*a)) return true;
       return false;
     },
     castOnSide<magic::MagicRegeneration, SpellEffectType::Regeneration>},
    {MajorArcana::TheDevil, "harm", [](const Reading& r) { return targetWithout(r, SpellEffectType::Curse); },
     castOnTarget<magic::MagicCurse>},
    {MajorArcana::TheTower, "harm", [](const Reading&) { return true; },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
       cardStrike(r, side, TAROT_TUNING.tower, card);
     }},
    {MajorArcana::TheStar, "help",
     [](const Reading& r) {
       // A friend must be more than one ability point short, or be a magic user below half mana.
       // With a maximum of 5, having 4 points does not count but 3 does.
       for (const auto& a : tellerFriends(r))
         if (a->abilityPoints < a->abilityPointsMax - 1 || (usesMagic(*a) && a->mp < a->maxMP / 2)) return true;
       return false;
     },
     [](Reading&, const ActorList& side, const ActorPtr&, bool, const std::string&) {
       for (const auto& a : side) {
         // Both gains are capped at the maximum. With maxMP 50 and mp 45, the fifth added would
         // make 55, so mp stops at 50. Every member of the side gains, including those who did not
         // make the card fit.
         a->abilityPoints = std::min(a->abilityPointsMax, a->abilityPoints + 1);
         a->mp = std::min(a->maxMP, a->mp + TAROT_TUNING.starMana * a->maxMP);
         Technique::speak("magic.abilities.drawCard.starRenews", {{"name", text::trimmedName(*a)}});
       }
     }},
    {MajorArcana::TheMoon, "harm", [](const Reading& r) { return enemyWithout(r, SpellEffectType::Confusion); },
     castOnSide<magic::MagicConfusion, SpellEffectType::Confusion>},
    {MajorArcana::TheSun, "help",
     [](const Reading& r) {
       auto friends = tellerFriends(r);
       return std::any_of(friends.begin(), friends.end(), [](const auto& a) { return canBeHealed(*a); });
     },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
       castCard(r, spellOf<magic::MagicHeal>(), livingNotUndeadHurt(side), card);
     }},
    {MajorArcana::TheJudgement, "harm",
     [](const Reading& r) {
       auto foes = tellerEnemies(r);
       return std::any_of(foes.begin(), foes.end(), [](const auto& a) { return a->undead != UndeadType::None; });
     },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool, const std::string& card) {
       ActorList undead;
       for (const auto& a : side)
         if (a->undead != UndeadType::None) undead.push_back(a);
       // fits looked for undead among the foes, but the side played on may hold none, for instance
       // when it is not the foes. The card then only speaks its line.
       if (undead.empty()) return Technique::speak("magic.abilities.drawCard.judgementSpares");
       cardStrike(r, undead, TAROT_TUNING.judgement, card, Element::Holy);
     }},
    {MajorArcana::TheWorld, "help", [](const Reading&) { return true; },
     [](Reading& r, const ActorList& side, const ActorPtr&, bool reversed, const std::string& card) {
       castCard(r, spellOf<magic::MagicHeal>(), livingNotUndeadHurt(side), card);
       // The heal goes to the side handed in, but the strike chooses its own targets: the foes
       // when upright, the teller's friends when reversed. A worldShare of 0.5 turns the tower's
       // range of 4 to 16 into 2 to 8.
       cardStrike(r, reversed ? tellerFriends(r) : tellerEnemies(r), TAROT_TUNING.tower, card, Element::None,
                  TAROT_TUNING.worldShare);
     }},
}};

}  // namespace

const std::array<ArcanumEffect, 21> MAJOR_ARCANA_EFFECTS = kEffects;

// Built from kEffects, so the keys cannot drift from the table's order. kEffects has to stay
// defined above this, since objects in one source file are initialised in order of definition.
const std::array<MajorArcana, 21> MAJOR_ARCANA_KEYS = [] {
  std::array<MajorArcana, 21> keys{};
  for (size_t i = 0; i < keys.size(); ++i) keys[i] = kEffects[i].card;
  return keys;
}();

// The pointer leads into the static table, so it stays valid and must not be deleted. A card
// without a row, such as The Fool, gives null, which callers have to expect.
const ArcanumEffect* arcanumEffect(MajorArcana card) {
  for (const auto& e : MAJOR_ARCANA_EFFECTS)
    if (e.card == card) return &e;
  return nullptr;
}

}  // namespace abilities
